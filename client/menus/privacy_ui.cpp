// The texts are in Portuguese alone, as are the documents that they refer to.
#include "client/menus/privacy_ui.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "base/scope_exit.h"
#include "base/text.h"
#include "client/core/api/server_address.h"
#include "platform/app/app.h"
#include "platform/app/process.h"

namespace kvr {
namespace {

// The two heights are what the scroll area is told its content measures. They have to reach past
// the last row: the delete button ends at 940 + 96 = 1036, within 1100. A row added further down
// needs a larger height, or it cannot be scrolled to.
constexpr float ConsentHeight = 820;
constexpr float AccountHeight = 1100;
constexpr float RowHeight = 88;
constexpr float TallRowHeight = 96;

Rect Row(float y, float width, float height = RowHeight) {
    return {0, y, width, height};
}

// Clear of the panel's rim, and in line with its title.
Rect TextRow(float y, float width, float height = 0) {
    // The height may stay 0 for a paragraph, which is laid out from the top and the width; a label
    // needs a real one.
    return Row(y, width, height).Inset(8, 0);
}

Rect LeftHalf(float y, float width) {
    return {0, y, 0.48f * width, RowHeight};
}

// The halves leave 4% between them: at a width of 1000, one runs from 0 to 480 and the other from
// 520 to 1000.
Rect RightHalf(float y, float width) {
    return LeftHalf(y, width).Moved(0.52f * width, 0);
}

void DrawDeleted(float width) {
    deck::Label(TextRow(0, width, 64), "CONTA EXCLUÍDA", 44, {.face = Face::Bold});
    const float advice = deck::Paragraph(
        TextRow(96, width),
        "Os dados ativos foram apagados. Feche o jogo. Na próxima abertura você poderá criar uma "
        "nova conta, se quiser.",
        30);
    // Placed from the height that the advice took, so the button stays 24 below the text however
    // it wraps.
    const Rect quit = Row(96 + advice + 24, width, TallRowHeight);
    if (DeckControls::Button(quit, "privacy-quit", "FECHAR JOGO")) {
        App::Quit();
    }
}

}  // namespace

// The order matters. Deleted wins over everything else, and a pending device wipe leads to the
// account page even when consent is no longer stored, because the button that finishes the wipe is
// there.
PrivacyUI::Page PrivacyUI::CurrentPage() const {
    if (Deleted) return Page::Deleted;
    return PrivacyStore::Accepted() || ServerDeleted ? Page::Account : Page::Consent;
}

PrivacyUI::Action PrivacyUI::Draw() {
    if (!CommandDeckFormSurface::Ready()) return Action::None;
    const Page page = CurrentPage();
    const bool consent = page == Page::Consent;
    // In these two cases there is no screen to go back to, so the back button leaves the game and
    // is labelled accordingly.
    const bool backQuits = consent || ServerDeleted;

    // Ends the surface on the way out, after the return value has been worked out, so a return
    // added further down still closes what Begin opened.
    const ScopeExit end([this] { surface.End(); });
    // Back is disabled while a request runs, so that the screen is not left before its answer, and
    // on the deleted page, which has its own button to quit. The footer opens only when it has
    // something to show.
    const bool back = surface.Begin({.title = consent ? "ANTES DE COMEÇAR" : "PRIVACIDADE E CONTA",
                                     .subtitle = "KARVU VELLOMAR · QUESSEL",
                                     .backId = "privacy-back",
                                     .approvedFront = true,
                                     .hasFooter = consent || Busy || !Message.empty(),
                                     .backEnabled = !Busy && !Deleted,
                                     .backLabel = backQuits ? "SAIR" : "VOLTAR"});
    if (back && backQuits) App::Quit();

    Action action = DrawPage(page);
    // Replaces the page's action without losing one, because DrawPage returns None for the consent
    // page; its only action comes from the footer.
    if (consent) {
        action = DrawConsentFooter();
    } else {
        DrawFooterMessage(Message, surface.Footer.width - 64);
    }
    // Going back takes precedence over an action from the page. Where back means quitting, Close
    // is never returned.
    return back && !backQuits ? Action::Close : action;
}

PrivacyUI::Action PrivacyUI::DrawPage(Page page) {
    // The deleted page is short: at the offset of the delete button it would show nothing.
    if (std::exchange(lastPage, page) != page) scroll = {};

    surface.Deck.Quiet(surface.Content);
    const float height = page == Page::Consent ? ConsentHeight : AccountHeight;
    const Rect content =
        surface.Deck.Scroll(surface.Content.Inset(36, 24), scroll, height, "privacy-scroll",
                            {.title = "DOCUMENTOS E CONFIRMAÇÕES"});
    Action action = Action::None;
    // Of the three pages, only the account page can return an action from here.
    switch (page) {
        case Page::Consent: DrawConsent(content.width); break;
        case Page::Account: action = DrawAccount(content.width); break;
        case Page::Deleted: DrawDeleted(content.width); break;
    }
    surface.Deck.EndScroll();
    return action;
}

void PrivacyUI::DrawDocuments(float width) const {
    // Both links are disabled while a request is running, like the other controls of the account
    // page.
    const KitButton link{.enabled = !Busy};
    if (DeckControls::Button(LeftHalf(200, width), "privacy-policy", "POLÍTICA DE PRIVACIDADE",
                             link)) {
        Process::OpenUrl(WebHost() + "/privacidade");
    }
    if (DeckControls::Button(RightHalf(200, width), "privacy-terms", "TERMOS DE USO", link)) {
        Process::OpenUrl(WebHost() + "/termos");
    }
}

void PrivacyUI::DrawConsent(float width) {
    deck::Paragraph(TextRow(0, width),
                    "Idade mínima: 16 anos. Criamos uma conta convidada para salvar sua equipe e "
                    "progressão no servidor. A foto de perfil fica somente neste aparelho. Não há "
                    "anúncios nem compras com dinheiro nesta versão.",
                    30);
    DrawDocuments(width);
    deck::Paragraph(TextRow(328, width),
                    "De 16 a 17 anos, use o jogo com ciência do seu responsável. Amizades, "
                    "convites e codinomes públicos personalizados ficam desativados para essa "
                    "faixa. Informe sua faixa etária:",
                    28, {.color = DeckArt::Muted});

    // Read before the buttons are drawn, so a new choice shows on the labels from the next frame.
    // Choosing one band replaces the other, and neither can be cleared again.
    const bool minor = chosen == PrivacyStore::MinorBand;
    const bool adult = chosen == PrivacyStore::AdultBand;
    if (DeckControls::Button(LeftHalf(490, width), "privacy-age-minor",
                             minor ? "16–17 ANOS · SELECIONADO" : "TENHO 16–17 ANOS")) {
        chosen = PrivacyStore::MinorBand;
    }
    if (DeckControls::Button(RightHalf(490, width), "privacy-age-adult",
                             adult ? "18+ · SELECIONADO" : "TENHO 18 ANOS OU MAIS")) {
        chosen = PrivacyStore::AdultBand;
    }
    // Works as a checkbox: a second click withdraws the acceptance, and with it the way to
    // continue.
    if (DeckControls::Button(
            Row(620, width), "privacy-agree",
            agreed ? "TERMOS ACEITOS · POLÍTICA LIDA" : "LI A POLÍTICA E ACEITO OS TERMOS")) {
        agreed = !agreed;
    }

    // Built at the first draw and kept from then on, so that the string is not joined again in
    // each frame.
    static const std::string contact =
        "Se você tem menos de 16 anos, não prossiga. Contato: " + ContactEmail();
    deck::Paragraph(TextRow(735, width), contact, 25, {.color = DeckArt::Muted});
}

PrivacyUI::Action PrivacyUI::DrawAccount(float width) {
    deck::Paragraph(TextRow(0, width),
                    "Sua conta é convidada, sem e-mail de login. O código abaixo autoriza excluir "
                    "a conta pelo site, mesmo sem reinstalar o jogo. Guarde-o em local seguro e "
                    "não o publique.",
                    30);
    DrawDocuments(width);

    // A field, so that the code can be selected; what is typed in it is dropped.
    deck::Label(TextRow(330, width, 42), "CÓDIGO DE EXCLUSÃO", 30, {.face = Face::Bold});
    std::ignore = surface.Field(Row(400, width, 84), Code, Utf16Length(Code), "privacy-code", 28);
    // Disabled without a code, so that the clipboard is not overwritten with an empty text.
    if (DeckControls::Button(Row(520, width), "privacy-copy", "COPIAR CÓDIGO",
                             {.enabled = !Busy && !Code.empty()})) {
        Process::SetClipboard(Code);
        Message = "Código copiado. Não compartilhe.";
    }

    deck::Paragraph(TextRow(650, width),
                    "Excluir apaga conta, equipe, progressão, perfil, relações sociais e avatar "
                    "local. É permanente. Uma partida em andamento poderá ser interrompida. "
                    "Backups e registros mínimos seguem os prazos da política.",
                    28);
    // Deletion takes two steps: this button arms the one below, and a second click on it disarms
    // that again.
    if (DeckControls::Button(
            Row(815, width), "privacy-confirm",
            confirmed ? "EXCLUSÃO PERMANENTE CONFIRMADA" : "CONFIRMAR QUE QUERO APAGAR A CONTA",
            {.enabled = !Busy})) {
        confirmed = !confirmed;
    }
    // The same button and the same action serve both halves of the deletion. Once the server has
    // deleted the account, only the label changes, and the caller tells the cases apart by
    // ServerDeleted. The confirmation is held in memory alone, so after a restart it must be given
    // again before the wipe can be finished.
    const bool deleting = DeckControls::Button(
        Row(940, width, TallRowHeight), "privacy-delete",
        ServerDeleted ? "CONCLUIR LIMPEZA DESTE APARELHO" : "EXCLUIR MINHA CONTA",
        {.enabled = confirmed && !Busy});
    // Only asks for the deletion; sending the request and setting Busy is left to the caller.
    return deleting ? Action::Delete : Action::None;
}

PrivacyUI::Action PrivacyUI::DrawConsentFooter() {
    const Rect& footer = surface.Footer;
    // In a footer 1000 wide the button takes 360 and starts at 616. The message starts at 32 and
    // gets 560, so it ends at 592, which is 24 before the button.
    const float width = std::min(420.0f, 0.36f * footer.width);
    // Needs an age band, the accepted terms and no running request. This is the one place where
    // the three are checked before the consent is stored.
    const bool start = DeckControls::Button(
        footer.Inset(footer.width - width - 24, 20, 24, 20), "privacy-start", "CONTINUAR",
        {.primary = true, .enabled = agreed && !chosen.empty() && !Busy});

    // Names the first step that is missing, the age band before the terms, so the player is told
    // one thing at a time.
    DrawFooterMessage(chosen.empty() ? "Escolha sua faixa etária e aceite os termos."
                      : !agreed      ? "Leia os documentos e aceite os termos."
                                     : "Faixa etária selecionada e termos aceitos.",
                      footer.width - width - 80);
    if (!start) return Action::None;
    PrivacyStore::Accept(chosen);
    return Action::Accept;
}

// While a request runs, the waiting text takes the place of any message; the message itself is
// kept and shows again afterwards.
void PrivacyUI::DrawFooterMessage(std::string_view message, float width) const {
    deck::Paragraph(surface.Footer.At(32, 24, width, 0),
                    Busy ? "Processando. Aguarde a confirmação do servidor…" : message, 26,
                    {.color = DeckArt::Amber});
}

}  // namespace kvr
