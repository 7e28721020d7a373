/*
 * Draws the account screen: identity and avatar at the left, the codename's editing at the right,
 * statistics below. The codename is edited in rascunho and reaches the store only through
 * SaveCodename. The avatar's outcome lives behind avatar, which the picker's callbacks share, so
 * an answer may come between frames. The messages are not stored but worked out on each draw from
 * these states. Abrir has to run first, as it loads the draft and clears the outcomes of an
 * earlier visit.
 */
#include "client/menus/conta_ui.h"

#include <algorithm>

#include "base/scope_exit.h"
#include "base/text.h"
#include "client/core/stores/avatar_file_picker.h"
#include "client/core/stores/conta_local_store.h"
#include "client/core/stores/privacy_store.h"
#include "client/core/stores/progression_system.h"
#include "client/menus/initials.h"
#include "client/ui-toolkit/command-deck/deck_frame.h"
#include "client/ui-toolkit/text/textos.h"

namespace kvr {
namespace {

// A column's content leaves this much of its view's width to the right.
constexpr float ColumnGutter = 12;

// Opens a scroll view over the area, and returns its content's local rectangle.
Rect BeginColumn(const Rect& area, Vec2& position, float height, std::string_view name) {
    const Rect content(0, 0, area.width - ColumnGutter, height);
    position = gui::BeginScrollView(area, position, content, {.name = name});
    return content;
}

// A column that holds more than it shows, as a narrow window or an enlarged interface leaves it,
// says so with a bar in its plate's right margin, which also drags it.
void DrawScrollCue(const Rect& column, float contentHeight, Vec2& position, std::string_view name) {
    const Rect bar = column.At(column.width - 34, 22, 24, column.height - 44);
    // The bar is as high as the view, since both callers inset their columns by 22 at top and
    // bottom. It is drawn after the content, so dragging it moves the column on the next frame.
    position.y = deck::ScrollBar(bar, bar.height, contentHeight, position.y, name);
}

void DrawHeading(const Rect& page, std::string_view title, int size, std::string_view hint) {
    deck::Label(page.At(0, 0, page.width, 46), title, {size, 28}, {.face = Face::Display});
    // Two short lines, which end where whatever follows starts; a window narrower than 16:9 lifts
    // them a little closer to the title.
    constexpr float HintBottom = 108;
    constexpr float WideHintTop = 54;
    constexpr float NarrowHintTop = 50;
    const float hintTop = DeckFrame::Narrow() ? NarrowHintTop : WideHintTop;
    deck::WrappedLabel(page.At(0, hintTop, page.width, HintBottom - hintTop), hint, {27, 17},
                       {.color = DeckArt::Muted, .align = Align::UpperLeft});
}

void DrawIdentity(const Rect& page) {
    const std::string& codename = ContaLocalStore::Atual().Codinome;
    // A page of 500 gets a picture of 215 and leaves 249 beside it; from about 535 on, the picture
    // stays at 230.
    const float side = std::min(230.0f, 0.43f * page.width);
    const Rect frame = page.At(0, 108, side, side);
    const Rect picture = frame.Inset(12);
    deck::Plate(frame, {.ochre = true});
    deck::Plate(picture);
    if (AvatarLocalStore::TemAvatar()) {
        DeckArt::Fit(picture, AvatarLocalStore::Textura());
    } else {
        deck::Label(picture.Inset(12), AccountInitials(codename), {102, 48},
                    {.face = Face::Bold, .align = Align::MiddleCenter});
    }

    const Rect facts = page.Inset(side + 36, 0, 0, 0);
    const auto line = [&](float y, float height) { return facts.At(0, y, facts.width, height); };
    const LabelStyle caption{.color = DeckArt::Muted};
    const LabelStyle value{.face = Face::Bold, .overflow = Overflow::Ellipsis};
    deck::Label(line(116, 34), L("ID LOCAL", "LOCAL ID"), 24, caption);
    deck::Label(line(156, 46), ContaLocalStore::IdCurto(), {36, 28}, value);
    deck::Rule(line(210, 1.5f));
    // A column that a narrow window leaves too thin for the caption takes it on two lines, from
    // higher up.
    struct Band {
        float top = 0;
        float height = 0;
    };
    constexpr Band OneLineCaption{238, 34};
    constexpr Band TwoLineCaption{216, 60};
    const std::string current = L("CODINOME ATUAL", "CURRENT CODENAME");
    // The caption is measured at 16, the smallest size it may shrink to, so two lines are taken
    // only when one is impossible. Either band lies between the rule at 210 and the codename at
    // 280: one ends at 272, the other at 276.
    const Band band =
        gui::TextWidth(current, DeckArt::Type(16)) <= facts.width ? OneLineCaption : TwoLineCaption;
    deck::Label(line(band.top, band.height), current, {23, 16},
                {.color = DeckArt::Muted, .overflow = Overflow::Wrap});
    // The column that a narrow window leaves shrinks the codename rather than cut it inside the
    // word.
    constexpr int WideCodenameType = 32;
    const int smallest = DeckFrame::Narrow() ? SmallestDeckType : WideCodenameType;
    deck::Label(line(280, 46), codename, {WideCodenameType, smallest}, value);
}

void Outline(const Rect& rect, Color color) {
    gui::Fill(rect.At(0, 0, rect.width, 1), color);
    gui::Fill(rect.At(0, rect.height - 1, rect.width, 1), color);
    gui::Fill(rect.At(0, 0, 1, rect.height), color);
    gui::Fill(rect.At(rect.width - 1, 0, 1, rect.height), color);
}

bool SaveButton(const Rect& rect, bool enabled) {
    // Centres a caption of at most 560 and keeps at least 24 free at each side: a button of 800
    // gets margins of 120, one of 500 gets 24.
    const float margin = (rect.width - std::min(rect.width - 48, 560.0f)) / 2;
    return deck::Button(
        rect, "account-save", Textos::T("conta.salvar"),
        {.primary = true,
         .enabled = enabled,
         .caption = {
             .size = {42, 28}, .glyph = Glyph::Save, .markSize = 54, .gap = 22, .margin = margin}});
}

void DrawStatistics(const Rect& footer) {
    struct Statistic {
        Glyph glyph;
        std::string label;
        int value;
    };
    const AccountStats stats = ProgressionSystem::GetStats();
    const Statistic statistics[] = {
        {Glyph::Rank, L("NÍVEL DA CONTA", "ACCOUNT LEVEL"), stats.AccountLevel},
        {Glyph::Trophy, ToUpper(Textos::T("menu.vitorias")), stats.TotalWins},
        {Glyph::Blades, ToUpper(Textos::T("menu.partidas")), stats.MatchesPlayed},
    };

    Rect cell = footer.At(0, 0, footer.width / 3, footer.height);
    for (const Statistic& statistic : statistics) {
        if (cell.x > footer.x) deck::Rule(cell.At(0, 26, 1.5f, cell.height - 52));
        IndustrialGlyph::Draw(cell.At(58, 40, 64, 64), statistic.glyph, DeckArt::Ink);
        const float width = cell.width - 164;
        deck::Label(cell.At(152, 20, width, 36), statistic.label, {26, 20},
                    {.color = DeckArt::Muted});
        deck::Label(cell.At(152, 62, width, 60), std::to_string(statistic.value), {44, 28},
                    {.face = Face::Bold});
        cell.x += cell.width;
    }
}

std::string AvatarProblemText(ProblemaDeAvatar problem) {
    using enum ProblemaDeAvatar;
    switch (problem) {
        case ArquivoAusente:
            return L("A imagem não pôde ser lida.", "The image could not be read.");
        case ArquivoMuitoGrande:
            return L("Use PNG/JPEG de até 5 MB.", "Use a PNG/JPEG up to 5 MB.");
        case TipoNaoSuportado:
        case DecodificacaoFalhou:
            return L("O arquivo precisa ser PNG ou JPEG válido.",
                     "The file must be a valid PNG or JPEG.");
        case DimensoesInvalidas:
            return L("Use imagem entre 32 e 2048 px, com até 4 MP.",
                     "Use an image from 32 to 2048 px, up to 4 MP.");
        case GravacaoFalhou:
            return L("Não foi possível salvar o avatar neste aparelho.",
                     "The avatar could not be saved on this device.");
        // With no problem to report, the line states the limits instead, so the player can see
        // them before choosing an image.
        case Nenhum: break;
    }
    return L("PNG/JPEG • até 5 MB • 32–2048 px", "PNG/JPEG • up to 5 MB • 32–2048 px");
}

// The editing column's parts of one size in every window.
constexpr float HelpTop = 238;
constexpr float SaveHeight = 108;
constexpr float PrivacyHeight = 96;

// Where the editing column's parts begin, and all that it holds.
struct EditingLayout {
    float save = 302;
    float status = 442;
    float privacy = 530;
    float height = 660;
};

EditingLayout LayOutEditing(float width) {
    if (!DeckFrame::Narrow()) return {};
    // A narrow window closes the gaps beneath the help, which may wrap there, so that more of the
    // column shows; the status line keeps the room of the longest it can say.
    constexpr float UnderHelp = 10;
    constexpr float UnderSave = 12;
    constexpr float UnderStatus = 8;
    EditingLayout layout;
    // The text is measured with the width and the sizes, 26 for the help and 25 for the status,
    // that DrawEditingColumn draws it with. If they drifted apart, the parts would overlap or
    // leave holes.
    const float help = deck::ParagraphHeight(width, Textos::T("conta.codinomeAjuda"), 26);
    // Help 80 high moves the button to 238 + 80 + 10 = 328; help of 40 would give 288, so the
    // button stays at 302.
    layout.save = std::max(layout.save, HelpTop + help + UnderHelp);
    // Room is kept for the tallest message that MensagemDoEstado can return, shown or not, so the
    // privacy button does not jump while the player types. A new message there needs its key here.
    float status = 0;
    for (const char* key :
         {"conta.salvo", "conta.erroCurto", "conta.erroLongo", "conta.erroCaractere"}) {
        status = std::max(status, deck::ParagraphHeight(width, Textos::T(key), 25));
    }
    layout.status = layout.save + SaveHeight + UnderSave;
    layout.privacy = layout.status + status + UnderStatus;
    layout.height = layout.privacy + PrivacyHeight;
    return layout;
}

}  // namespace

void ContaUI::Abrir() {
    Aberto = true;
    rascunho = ContaLocalStore::Atual().Codinome;
    problema = ProblemaDeCodinome::Nenhum;
    salvo = false;
    *avatar = {};
    // Taking the present status as already shown keeps the first draw from scrolling the avatar's
    // column to its end. The outcome above is emptied in place and not replaced, so a picker that
    // is still open goes on writing to the same object.
    shownAvatarStatus = CurrentAvatarStatus();
}

ContaUI::AvatarStatus ContaUI::CurrentAvatarStatus() const {
    return {.outcome = *avatar,
            .picking = AvatarFilePicker::EmAndamento(),
            .hasAvatar = AvatarLocalStore::TemAvatar()};
}

bool ContaUI::Desenhar() {
    if (!Aberto || !surface.Ready()) return false;
    const GuiScope scope;
    IndustrialPanelMaterials::AccountReferenceStyle = true;
    // Declared after scope and before Begin, so surface.End runs once everything is drawn, and
    // before scope is destroyed.
    const ScopeExit end([this] { surface.End(); });
    // The answer is kept until the end, so the screen is still drawn whole in the frame in which
    // the player goes back.
    const bool back = surface.Begin({.title = Textos::T("conta.titulo"),
                                     .subtitle = Textos::T("conta.convidada"),
                                     .backId = "account-back",
                                     .approvedFront = true});

    const Rect& content = surface.Content;
    const Rect identity = content.At(0, 0, 0.426f * content.width, content.height);
    DrawIdentityColumn(identity);
    DrawEditingColumn(content.Inset(identity.width + 24, 0, 0, 0));
    DrawStatistics(surface.Footer);
    return back;
}

void ContaUI::DrawIdentityColumn(const Rect& column) {
    const bool hasAvatar = AvatarLocalStore::TemAvatar();
    const bool picking = AvatarFilePicker::EmAndamento();
    // The note under the buttons wraps in the thin column of a window narrower than 16:9, and the
    // column grows there to hold it whole; one that holds it all ends under it, so that its bar
    // shows only when more lies below.
    const float noteTop = hasAvatar ? 530 : 440;
    float height = hasAvatar ? 640 : 500;
    const Rect area = column.Inset(32, 22);
    const bool narrow = DeckFrame::Narrow();
    if (narrow) {
        const float note = deck::ParagraphHeight(area.width - ColumnGutter, MensagemAvatar(), 24);
        constexpr float UnderNote = 12;
        const float end = noteTop + note;
        const float view = area.height;
        // With an avatar and a note 60 high, the content ends at 590. A view of 620 gives a height
        // of 602 and one of 595 gives 595, neither with anything to scroll; a view of 500 gives
        // 640, which scrolls.
        height = end <= view ? std::min(end + UnderNote, view) : std::max(height, end + UnderNote);
    }
    // The status line is the column's last, and an answer may also make the column longer.
    if (const AvatarStatus status = CurrentAvatarStatus(); status != shownAvatarStatus) {
        shownAvatarStatus = status;
        // Asks for the very end of the column, and does so before BeginColumn, so that this frame
        // already uses the new position.
        scrollIdentidade.y = height;
    }
    deck::Plate(column);
    const Rect page = BeginColumn(area, scrollIdentidade, height, "account-identity");
    DrawHeading(
        page, Textos::T("conta.local"), 38,
        L("Conta convidada com progressão salva no servidor. Avatar somente neste aparelho.",
          "Guest account with server-saved progress. Avatar stored only on this device."));
    DrawIdentity(page);

    const Rect choose = page.At(0, 344, page.width, 82);
    const std::string chooseCaption =
        hasAvatar ? L("TROCAR IMAGEM", "CHANGE IMAGE") : L("ESCOLHER IMAGEM", "CHOOSE IMAGE");
    const bool choosable = AvatarFilePicker::Disponivel() && !picking;
    // Both branches give the button the same name, so it is one control whichever layout is in
    // use.
    if (narrow) {
        // The thin column leaves no room between a glyph at the left and a centred caption: the
        // two stand together in the middle.
        if (deck::Button(
                choose, "account-avatar-choose", chooseCaption,
                {.enabled = choosable,
                 .caption = {.size = {28, 24}, .glyph = Glyph::Picture, .markSize = 42}})) {
            EscolherAvatar();
        }
    } else {
        if (DeckControls::Button(choose, "account-avatar-choose", chooseCaption,
                                 {.enabled = choosable})) {
            EscolherAvatar();
        }
        IndustrialGlyph::Draw(choose.At(32, 18, 42, 42), Glyph::Picture, DeckArt::Ink);
    }

    if (hasAvatar &&
        DeckControls::Button(page.At(0, 440, page.width, 76), "account-avatar-remove",
                             L("REMOVER AVATAR", "REMOVE AVATAR"), {.enabled = !picking})) {
        *avatar = {};
        // The result goes into avatarSalvo just as after an import: true with no avatar left is
        // what MensagemAvatar reads as removed.
        avatar->avatarSalvo = AvatarLocalStore::Remover(avatar->problemaAvatar);
    }
    deck::Paragraph(page.Moved(0, noteTop), MensagemAvatar(), 24, {.color = DeckArt::Muted});
    // The view is closed first because the bar is placed in the column's coordinates and must not
    // scroll with the content.
    gui::EndScrollView();
    DrawScrollCue(column, height, scrollIdentidade, "account-identity-bar");
}

void ContaUI::DrawEditingColumn(const Rect& column) {
    deck::Plate(column);
    const Rect area = column.Inset(30, 22);
    const EditingLayout layout = LayOutEditing(area.width - ColumnGutter);
    const Rect page = BeginColumn(area, scrollEdicao, layout.height, "account-editing");
    DrawHeading(page, Textos::T("conta.codinome"), 42,
                PrivacyStore::IsAdult()
                    ? L("Este é o nome que outros jogadores verão.",
                        "This is the name other players will see.")
                    : L("Seu nome neste aparelho. O perfil social está desativado.",
                        "Your name on this device. The social profile is disabled."));
    DrawCodenameField(page.At(0, 122, page.width, 96));
    deck::Paragraph(page.Moved(0, HelpTop), Textos::T("conta.codinomeAjuda"), 26,
                    {.color = DeckArt::Muted});

    // DrawCodenameField has just updated the draft, so the check sees this frame's text. Comparing
    // the normalised draft keeps the button off when saving would change nothing.
    const bool savable =
        ContaRules::ValidarCodinome(rascunho) == ProblemaDeCodinome::Nenhum &&
        ContaRules::NormalizarCodinome(rascunho) != ContaLocalStore::Atual().Codinome;
    if (SaveButton(page.At(0, layout.save, page.width, SaveHeight), savable)) SaveCodename();
    // Asked after the save, so that its outcome shows in the same frame.
    if (const std::string status = MensagemDoEstado(); !status.empty()) {
        deck::Paragraph(page.Moved(0, layout.status), status, 25, {.color = DeckArt::Amber});
    }

    if (DeckControls::Button(page.At(0, layout.privacy, page.width, PrivacyHeight),
                             "account-privacy",
                             L("PRIVACIDADE E EXCLUIR CONTA", "PRIVACY AND DELETE ACCOUNT"))) {
        AbrirPrivacidade = true;
    }
    gui::EndScrollView();
    DrawScrollCue(column, layout.height, scrollEdicao, "account-editing-bar");
}

void ContaUI::DrawCodenameField(const Rect& field) {
    deck::Plate(field, {.tint = {0.35f, 0.35f, 0.35f}});
    Outline(field.Inset(5), {0.53f, 0.54f, 0.52f});

    gui::TextStyle type = DeckArt::Type(38, {.face = Face::Bold, .align = Align::MiddleLeft});
    type.padding = {.left = 24, .right = 12, .top = 8, .bottom = 8};
    // The draft itself is left alone until the comparison below, which needs the text as it was.
    // The 70 at the right is kept clear for the cross.
    std::string edited =
        gui::TextField(field.Inset(0, 0, 70, 0), rascunho, ContaRules::CodinomeMaximo, type,
                       {.name = "conta.codinome"});

    const Rect clear = field.At(field.width - 64, 20, 52, 52);
    IndustrialGlyph::Draw(clear, Glyph::Cross, DeckArt::Muted);
    if (gui::Button(clear, {.name = "account-clear", .enabled = !edited.empty()})) edited.clear();

    // An unchanged text keeps the last save's message on view; the first edit drops it, and the
    // draft is then judged as it stands.
    if (edited == rascunho) return;
    rascunho = std::move(edited);
    salvo = false;
    problema = ProblemaDeCodinome::Nenhum;
}

void ContaUI::SaveCodename() {
    problema = ContaLocalStore::Renomear(rascunho);
    salvo = problema == ProblemaDeCodinome::Nenhum;
    // Once set, it stays set through later failures, unlike salvo, which tells only of the last
    // attempt.
    salvouAgora |= salvo;
    // The draft takes what the store holds now, after a refusal too, while problema keeps the
    // reason for MensagemDoEstado.
    rascunho = ContaLocalStore::Atual().Codinome;
}

void ContaUI::EscolherAvatar() {
    *avatar = {};
    // The callbacks hold their own copy of avatar and not this, so a late answer does not reach
    // into the screen object. A chosen file is imported at once and its result recorded; the
    // second callback just empties the outcome.
    AvatarFilePicker::TentarEscolher(
        [outcome = avatar](const std::string& path) {
            outcome->avatarSalvo = AvatarLocalStore::TentarImportar(path, outcome->problemaAvatar);
        },
        [outcome = avatar] { *outcome = {}; },
        [outcome = avatar](const std::string& error) {
            *outcome = error == "too_large"
                           ? AvatarOutcome{.problemaAvatar = ProblemaDeAvatar::ArquivoMuitoGrande}
                           : AvatarOutcome{.falhaDoSeletor = error};
        });
}

std::string ContaUI::MensagemAvatar() const {
    // Comes first because EscolherAvatar has emptied the outcome by then, which would otherwise
    // read as if nothing had been asked.
    if (AvatarFilePicker::EmAndamento()) {
        return L("Aguardando a escolha da imagem…", "Waiting for image selection…");
    }
    if (!AvatarFilePicker::Disponivel()) {
        return L("Upload não disponível nesta plataforma.",
                 "Upload is not available on this platform.");
    }
    // The picker's own error text is tested but not shown. A file refused as too large does not
    // end here: EscolherAvatar records it as a problem, so it gets the same words as an import's.
    if (!avatar->falhaDoSeletor.empty()) {
        return L("Não foi possível abrir o seletor de imagens.",
                 "The image picker could not be opened.");
    }
    // Covers both a failed import and no attempt yet; AvatarProblemText tells them apart.
    if (!avatar->avatarSalvo) return AvatarProblemText(avatar->problemaAvatar);
    return AvatarLocalStore::TemAvatar()
               ? L("Avatar salvo neste aparelho.", "Avatar saved on this device.")
               : L("Avatar removido.", "Avatar removed.");
}

std::string ContaUI::MensagemDoEstado() const {
    using enum ProblemaDeCodinome;
    if (salvo) return Textos::T("conta.salvo");
    // A refusal from the last save goes before the check of the draft. SaveCodename has by then
    // put the stored name back, so if that name is valid the check alone would find nothing wrong,
    // and the player would not learn why the save failed.
    switch (problema != Nenhum ? problema : ContaRules::ValidarCodinome(rascunho)) {
        case Curto: return Textos::T("conta.erroCurto");
        case Longo: return Textos::T("conta.erroLongo");
        case CaractereInvalido: return Textos::T("conta.erroCaractere");
        case Nenhum: break;
    }
    return {};
}

}  // namespace kvr
