// The friends screen's state and frame, and its contacts and search tabs.
#include "client/menus/amigos_ui.h"

#include <algorithm>

#include "base/scope_exit.h"
#include "base/text.h"
#include "client/menus/contact_widgets.h"
#include "client/ui-toolkit/command-deck/deck_frame.h"
#include "client/ui-toolkit/text/textos.h"
#include "contract/conta.h"

namespace kvr {
namespace {

// Serves both as the field's limit and as the exact length a code must have before it can be sent.
constexpr int ShortCodeLength = 6;

// Picks between a measure for a short column and one for a tall column, or a layout for each of
// them and for the short column of a narrow window, the tight one.
struct ByHeight {
    // A column of 549 is compact and one of 550 is roomy. Tight also needs a narrow window, so a
    // tall column is never tight.
    explicit ByHeight(const Rect& column)
        : compact(column.height < 550), tight(compact && DeckFrame::Narrow()) {}

    template <class T>
    T operator()(T whenCompact, T whenRoomy) const {
        return compact ? whenCompact : whenRoomy;
    }

    // Returns a reference to one of its arguments, so a caller that keeps the result must pass
    // objects that outlive it, as the layout constants do.
    template <class T>
    const T& operator()(const T& whenTight, const T& whenCompact, const T& whenRoomy) const {
        return tight ? whenTight : compact ? whenCompact : whenRoomy;
    }

    // Must stay declared before tight: members are initialised in this order, and tight is worked
    // out from compact.
    bool compact;
    bool tight;
};

// The search form, from the top of its page.
struct SearchFormLayout {
    float height = 0;
    float introHeight = 0;
    int introSize = 0;
    float nameTop = 0;  // of each field's title
    float codeTop = 0;
    float boxGap = 0;  // from a field's title to its box
    float boxHeight = 0;
    bool countBeside = false;  // each field's count stands beside its title, else below its box
    // The two count positions are read only when countBeside is false.
    float nameCountTop = 0;
    float codeCountTop = 0;
    float submitTop = 0;
    float submitHeight = 0;
};
// The values depend on each other. Here the name's box runs from 130 to 200, its count from 204 to
// 232, the code's title starts at 238, its box ends at 350, and the button ends at 482 within a
// height of 484.
constexpr SearchFormLayout RoomySearch{484, 60, 28, 88, 238, 42, 70, false, 204, 352, 406, 76};
// The button ends at 400, exactly the content height, so a higher field or button needs a larger
// height too.
constexpr SearchFormLayout CompactSearch{400, 52, 25, 64, 204, 40, 62, false, 170, 310, 348, 52};
// The description takes two lines in the tight column, and each field's count stands beside its
// title, so that the button keeps the height of a field.
constexpr SearchFormLayout TightSearch{400, 64, 25, 72, 188, 38, 62, true, 0, 0, 306, 66};

// The rows of a profile's actions: a friend's three below the upper row, a stranger's one report.
struct ProfileActionsLayout {
    float upperTop = 0;
    float upperHeight = 0;
    float lowerTop = 0;
    float lowerHeight = 0;
    float reportTop = 0;  // a little lower than a friend's row, but in the tight column
};
// The upper row ends at 386 and the lower one at 468, inside the 484 that ContatoPerfil gives a
// roomy profile. The space above belongs to the summary and the heading of the actions.
constexpr ProfileActionsLayout RoomyActions{310, 76, 398, 70, 398};
constexpr ProfileActionsLayout CompactActions{266, 64, 340, 60, 342};
// The tight column keeps the lower row off the panel's foot.
constexpr ProfileActionsLayout TightActions{266, 60, 334, 56, 334};

void DrawContactRow(const Rect& row, const api::PublicPlayer& player, bool selected) {
    deck::Plate(row, {.ochre = selected, .coreExposure = selected ? 0.34f : 1});
    ContatoIdentidade(row.At(12, 12, 112, 112), player.codename);
    deck::NameLabel(row.At(144, 14, row.width - 160, 56), player.codename, {34, 24},
                    {.face = Face::Bold});
    ContatoPresenca(row.At(144, 70, row.width - 158, 44), player, {24, 18});
}

void DrawProfileSummary(const Rect& page, const api::PublicPlayer& player, ByHeight by) {
    // The picture shrinks with a narrow page: at 600 wide the side is 174, while at 800 it stops
    // at 180 or goes up to 214, by the column's height. The explicit float is needed because by
    // returns an int here.
    const float side = std::min<float>(by(180, 214), 0.29f * page.width);
    ContatoIdentidade(page.At(0, 20, side, side), player.codename);

    const Rect words = page.Inset(side + 24, 0, 0, 0);
    const auto line = [&](float y, float height) { return words.At(0, y, words.width, height); };
    const TextSize small(by(23, 26), 20);
    deck::NameLabel(line(12, by(48, 56)), player.codename, {by(42, 50), 30}, {.face = Face::Bold});
    ContatoTexto(line(by(60, 70), by(34, 40)), "#" + player.shortCode, {by(27, 31), 23}, Face::Bold,
                 DeckArt::Amber);
    ContatoPresenca(line(by(98, 112), by(32, 38)), player, small);
    ContactRecord(line(by(132, 156), by(30, 34)), player, small);
}

// Nobody can find the player without this code, and it shows nowhere else.
void DrawOwnIdentity(const Rect& plate, const std::optional<api::PublicPlayer>& self) {
    deck::Plate(plate);
    // The plate is drawn even before the player's own data has come, so the footer keeps its
    // shape.
    if (!self) return;
    const Rect words = plate.Inset(28, 12);
    ContatoTexto(words.At(0, 0, words.width, 28), L("SUA IDENTIDADE", "YOUR IDENTITY"), 20,
                 Face::Body, DeckArt::Muted);
    deck::NameLabel(
        words.Inset(0, 28, 0, 0), self->codename, {28, 22},
        {.face = Face::Bold, .color = DeckArt::Amber, .suffix = "  #" + self->shortCode});
}

// The two rows of buttons under a player's profile.
struct ProfileActions {
    // Held by reference, so the player must outlive this object; ContatoPerfil uses both within
    // one call.
    const api::PublicPlayer& player;
    bool enabled = true;
    // Stays at its default, which means no action, unless one of the buttons below is clicked.
    AcaoAmigos chosen;

    void Challenge(const Rect& rect, bool laboratory) {
        const std::string mode =
            laboratory ? L("LABORATÓRIO", "LABORATORY") : L("COMPETITIVO", "COMPETITIVE");
        // The two challenges differ in control name, glyph and second caption, and the flag
        // travels on in the action so that the receiver can tell them apart.
        if (ContatoAcao(rect, laboratory ? "social-challenge-lab" : "social-challenge-competitive",
                        L("DESAFIAR", "CHALLENGE"),
                        {.glyph = laboratory ? Glyph::Blades : Glyph::Trophy,
                         .primary = true,
                         .enabled = enabled,
                         .subCaption = mode})) {
            chosen = {TipoAcaoAmigos::Desafiar, player.accountId, laboratory};
        }
    }

    void Secondary(const Rect& rect, std::string_view control, std::string_view caption,
                   Glyph glyph, TipoAcaoAmigos kind) {
        if (ContatoAcao(rect, control, caption, {.glyph = glyph, .enabled = enabled})) {
            chosen = {kind, player.accountId};
        }
    }

    void Report(const Rect& rect) {
        Secondary(rect, "social-report", L("DENUNCIAR", "REPORT"), Glyph::Disc,
                  TipoAcaoAmigos::Denunciar);
    }

    void ForFriend(const Rect& upper, const Rect& lower) {
        // 616 units give two halves of 300, the second at 316.
        const Rect half = upper.At(0, 0, (upper.width - 16) / 2, upper.height);
        Challenge(half, /*laboratory=*/true);
        Challenge(half.Moved(half.width + 16, 0), /*laboratory=*/false);

        // Three buttons and two gaps of 12: 624 units give 200 each, at 0, 212 and 424.
        const Rect third = lower.At(0, 0, (lower.width - 24) / 3, lower.height);
        Secondary(third, "social-remove", L("REMOVER CONTATO", "REMOVE CONTACT"),
                  Glyph::RemovePerson, TipoAcaoAmigos::Remover);
        Secondary(third.Moved(third.width + 12, 0), "social-block", L("BLOQUEAR", "BLOCK"),
                  Glyph::Prohibited, TipoAcaoAmigos::Bloquear);
        Report(third.Moved(2 * (third.width + 12), 0));
    }

    void ForStranger(const Rect& upper, const Rect& lower, bool searching) {
        if (ContatoAcao(upper, "social-add", L("ENVIAR SOLICITAÇÃO", "SEND REQUEST"),
                        {.glyph = Glyph::AddPerson,
                         .primary = true,
                         .enabled = enabled,
                         .strict = searching})) {
            // A request carries the codename and the short code on two lines, the form the search
            // also sends, where the other actions carry the account id.
            chosen = {TipoAcaoAmigos::Adicionar, player.codename + "\n" + player.shortCode};
        }
        Report(lower);
    }
};

}  // namespace

// Opens on the friends tab with no selection and already busy, so the caller is expected to start
// a load. Dados and the typed search text are left as they were, so earlier contacts can show
// meanwhile.
void AmigosUI::Abrir() {
    Aberto = true;
    aba = Aba::Amigos;
    selecionado.reset();
    busca.reset();
    Processando();
}

// Marks a request as under way. Ocupado then holds back the refresh, search and profile buttons
// until Receber, ReceberBusca or Falhar clears it.
void AmigosUI::Processando() {
    Erro.clear();
    Ocupado = true;
}

void AmigosUI::Receber(api::Social dados) {
    Dados = std::move(dados);
    Erro.clear();
    Ocupado = false;
    if (!selecionado) return;
    // The selection is a copy, so it is looked up again by account id to pick up new details.
    // Someone no longer among the friends is deselected, and outside the search tab Desenhar then
    // falls back to the first friend.
    const auto same =
        std::ranges::find(Dados->friends, selecionado->accountId, &api::PublicPlayer::accountId);
    selecionado = same == Dados->friends.end() ? std::nullopt : std::optional(*same);
}

void AmigosUI::ReceberBusca(api::PublicPlayer jogador) {
    // Assignment runs from right to left: the player is moved into busca, and selecionado gets a
    // copy of that.
    selecionado = busca = std::move(jogador);
    Erro.clear();
    Ocupado = false;
}

void AmigosUI::Falhar(std::string erro) {
    // Dados stays untouched, so a failed refresh leaves the earlier contacts on screen with the
    // error in the footer.
    Erro = std::move(erro);
    Ocupado = false;
}

// Stores a copy, so the selection outlives the list that player comes from. The profile's scroll
// goes back to the top because the old position belonged to someone else.
void AmigosUI::Select(const api::PublicPlayer& player) {
    selecionado = player;
    busca.reset();
    scrollPerfil = {};
}

AcaoAmigos AmigosUI::Desenhar() {
    if (!Aberto || !surface.Ready()) return {};
    const GuiScope scope;
    IndustrialPanelMaterials::AccountReferenceStyle = true;
    // Set up before Begin so that End runs on every way out, including the early returns for back
    // and refresh.
    const ScopeExit end([this] { surface.End(); });
    // A true result means the back button was used, and nothing more is drawn in this pass.
    if (surface.Begin({.title = L("REDE DE CONTATOS", "CONTACT NETWORK"),
                       .backId = "social-back",
                       .approvedFront = true,
                       .compactSocialHeader = true})) {
        return {TipoAcaoAmigos::Voltar};
    }
    const Rect& content = surface.Content;
    // Navigation comes before the rest because it may change aba, which the footer, the default
    // selection and the body all read.
    if (DrawNavigation(content.At(0, 0, content.width, 100))) return {TipoAcaoAmigos::Atualizar};
    DrawFooter(surface.Footer);

    // Gives the friends and requests tabs someone to show. The search tab is left alone, as its
    // profile comes from busca.
    if (aba != Aba::Buscar && !selecionado && Dados && !Dados->friends.empty()) {
        selecionado = Dados->friends.front();
    }
    const Rect body = content.Inset(0, 116, 0, 0);
    return aba == Aba::Solicitacoes ? DesenharPedidosAprovados(body)
                                    : DesenharContatosAprovados(body);
}

// True when the player asks for a refresh.
bool AmigosUI::DrawNavigation(const Rect& bar) {
    deck::Plate(bar);
    // The 76 is a margin of 20 on each side and three gaps of 12. A bar of 1076 gives buttons of
    // 250 at 20, 282, 544 and 806.
    const float width = (bar.width - 76) / 4;
    const auto button = [&](int index, std::string_view caption, const ContactButton& style) {
        const Rect rect = bar.At(20 + index * (width + 12), 9, width, 82);
        const std::string control = "social-nav-" + std::to_string(index);
        // On the friends tab the whole bar uses action buttons with glyphs; the other tabs use
        // plain deck tabs, which ignore the glyph.
        if (aba == Aba::Amigos) return ContatoAcao(rect, control, caption, style);
        return deck::Tab(rect, control, caption, style.primary,
                         {.enabled = style.enabled,
                          .caption = {.size = 31, .face = Face::Bold, .margin = 20},
                          .dimming = Dimming::FadedInk()});
    };
    const auto tab = [&](Aba target, std::string_view caption, Glyph glyph) {
        // The enum value is also the place in the bar and part of the control's name, so the three
        // tabs must keep the values 0 to 2, and 3 belongs to refresh.
        if (!button(static_cast<int>(target), caption,
                    {.glyph = glyph, .primary = aba == target})) {
            return;
        }
        aba = target;
        // The contact list and the search form share this scroll position, so one tab's offset
        // must not carry over to the next. A click on the current tab also returns it to the top.
        scroll = {};
    };
    tab(Aba::Amigos, L("AMIGOS", "FRIENDS"), Glyph::Squad);
    tab(Aba::Solicitacoes, L("PEDIDOS", "REQUESTS"), Glyph::AddPerson);
    tab(Aba::Buscar, L("BUSCAR", "SEARCH"), Glyph::Magnifier);
    // Nothing changes here on a click; Desenhar turns the result into an action for its caller.
    return button(3, L("ATUALIZAR", "REFRESH"), {.glyph = Glyph::Retry, .enabled = !Ocupado});
}

void AmigosUI::DrawFooter(const Rect& footer) const {
    // Being busy takes precedence over an error, and an error over the standing hint.
    const std::string status = Ocupado        ? L("SINCRONIZANDO RELAÇÕES", "SYNCING CONNECTIONS")
                               : Erro.empty() ? L("Contatos e desafios da sua conta.",
                                                  "Your account contacts and challenges.")
                                              : Erro;
    // The requests tab gives the whole footer to the status and leaves out the player's identity.
    if (aba == Aba::Solicitacoes) return ContatoTexto(footer.Inset(28, 0), status, {26, 22});

    // At 1000 wide the status plate takes 574 and the identity starts at 586, a gap of 12.
    const Rect left = footer.At(0, 0, 0.58f * footer.width - 6, footer.height);
    deck::Plate(left);
    DrawOwnIdentity(footer.Inset(left.width + 12, 0, 0, 0), Dados ? Dados->self : std::nullopt);
    deck::SignDisc(left.At(28, left.height / 2 - 22, 44, 44), "i", 34);
    ContatoTexto(left.Inset(96, 0, 18, 0), status, {26, 20});
}

void AmigosUI::DrawEmptyList(const Rect& content, std::string_view idleText) const {
    const std::string busyText =
        L("Atualizando contatos e desafios.", "Updating contacts and challenges.");
    // While a request runs, the list does not claim to be empty, since contacts may be on their
    // way.
    deck::Paragraph(content.Inset(16), Ocupado ? busyText : idleText, 28);
}

AcaoAmigos AmigosUI::DesenharContatosAprovados(const Rect& body) {
    const bool searching = aba == Aba::Buscar;
    // Of 1020 units the list gets 400 and the profile 600; the search form gets 420, leaving 580.
    const Rect left = body.At(0, 0, (body.width - 20) * (searching ? 0.42f : 0.40f), body.height);
    const Rect right = body.Inset(left.width + 20, 0, 0, 0);
    if (!searching) {
        // The list goes first so that a click in it already decides which profile is drawn beside
        // it.
        DrawContactList(left);
        return ContatoPerfil(right, selecionado);
    }
    const AcaoAmigos search = BuscaFormularioAprovado(left);
    // A submitted search wins and the profile is not drawn in that pass, so at most one action is
    // returned.
    return search.Tipo != TipoAcaoAmigos::Nenhuma ? search : ContatoPerfil(right, busca);
}

void AmigosUI::DrawContactList(const Rect& column) {
    constexpr float Pitch = 152;
    // Before any data has come the count is zero, and the loop below never touches Dados.
    const std::size_t count = Dados ? Dados->friends.size() : 0;
    // Rows are 140 high at a pitch of 152, with 12 above the first. Three contacts give a content
    // height of 480, and the last row ends at 456.
    const Rect content = surface.Deck.Scroll(column, scroll, count * Pitch + 24, "social-friends",
                                             {.title = L("CONTATOS", "CONTACTS")});
    for (std::size_t i = 0; i < count; ++i) {
        const api::PublicPlayer& player = Dados->friends[i];
        const Rect row = content.At(0, i * Pitch + 12, content.width, 140);
        // Compared by account id because the selection is a copy and not the list's own entry.
        DrawContactRow(row, player, selecionado && selecionado->accountId == player.accountId);
        if (DeckControls::Select(row, "social-contact-" + player.accountId)) Select(player);
    }
    if (count == 0) {
        DrawEmptyList(content,
                      L("Nenhum contato ainda. Use codinome e código para encontrar alguém.",
                        "No contacts yet. Use codename and code to find someone."));
    }
    surface.Deck.EndScroll();
}

AcaoAmigos AmigosUI::BuscaFormularioAprovado(const Rect& column) {
    const ByHeight by(column);
    const SearchFormLayout& at = by(TightSearch, CompactSearch, RoomySearch);
    const Rect page = surface.Deck
                          .Scroll(column, scroll, at.height, "social-search",
                                  {.title = L("IDENTIDADE EXATA", "EXACT IDENTITY"),
                                   .paging = false,
                                   .titleFont = 32})
                          .Inset(16, 0);
    const auto line = [&](float y, float height) { return page.At(0, y, page.width, height); };
    // Draws title, box and count, and returns the text as edited in this pass. The count uses that
    // text and not the old value, so it keeps up with typing.
    const auto field = [&](float top, float countTop, std::string_view title,
                           std::string_view value, int limit, std::string_view control) {
        constexpr float CountWidth = 64;
        // When the count stands beside the title, the title stops 72 short of the right edge: 64
        // for the count and 8 between them.
        ContatoTexto(at.countBeside ? line(top, 32).Inset(0, 0, CountWidth + 8, 0) : line(top, 32),
                     title, {26, 22}, Face::Bold);
        const Rect box = line(top + at.boxGap, at.boxHeight);
        std::string edited = surface.Field(box, value, limit, control);
        const Rect count = at.countBeside ? line(top, 32).Inset(page.width - CountWidth, 0, 0, 0)
                                          : line(countTop, 28);
        // Counted in UTF-16 units, not bytes: "João" counts as 4, though it takes 5 bytes in
        // UTF-8.
        deck::Label(count, Format("{0}/{1}", Utf16Length(edited), limit), 22,
                    {.color = DeckArt::Muted, .align = Align::MiddleRight});
        return edited;
    };

    ContatoTexto(line(0, at.introHeight),
                 L("Informe codinome e código. Não existe catálogo público.",
                   "Enter codename and code. There is no public directory."),
                 {at.introSize, 23});
    buscaNome = field(at.nameTop, at.nameCountTop, L("CODINOME", "CODENAME"), buscaNome,
                      ContaRules::CodinomeMaximo, "amigos.codinome");
    // The stored code is turned to upper case in every pass, so lower-case typing shows and is
    // sent in capitals.
    buscaCodigo =
        ToUpper(field(at.codeTop, at.codeCountTop, L("CÓDIGO DE 6 CARACTERES", "6-CHARACTER CODE"),
                      buscaCodigo, ShortCodeLength, "amigos.codigo"));

    // Only these copies are trimmed; the fields keep their spaces while the player types. "AB12C "
    // fills the field with 6 units but trims to 5, so the button stays disabled.
    const std::string codename = Trim(buscaNome);
    const std::string code = Trim(buscaCodigo);
    const bool complete =
        Utf16Length(codename) >= ContaRules::CodinomeMinimo && Utf16Length(code) == ShortCodeLength;
    const bool submitted =
        ContatoAcao(line(at.submitTop, at.submitHeight), "social-search-submit",
                    Ocupado ? L("BUSCANDO", "SEARCHING") : L("LOCALIZAR PERFIL", "FIND PROFILE"),
                    {.glyph = Glyph::Magnifier,
                     .primary = true,
                     .enabled = complete && !Ocupado,
                     .strict = true});
    surface.Deck.EndScroll();
    // Returns only after EndScroll, which must close the scroll area whether or not the form was
    // sent.
    if (!submitted) return {};
    return {TipoAcaoAmigos::Buscar, codename + "\n" + code};
}

// Draws the profile of a selected contact or a search result and returns the action chosen there.
// Whether the player is a friend decides which actions appear, not the tab, so a friend found by
// search gets the friend's buttons.
AcaoAmigos AmigosUI::ContatoPerfil(const Rect& column,
                                   const std::optional<api::PublicPlayer>& player) {
    const ByHeight by(column);
    const bool searching = aba == Aba::Buscar;
    const Rect page = surface.Deck
                          .Scroll(column, scrollPerfil, player ? by(400, 484) : 180,
                                  "social-profile", {.title = L("PERFIL", "PROFILE")})
                          .Inset(16, 0);
    // Closes the scroll area on each of the returns below.
    const ScopeExit end([this] { surface.Deck.EndScroll(); });
    if (!player) {
        deck::Paragraph(page.Moved(0, 12),
                        searching ? L("Localize um perfil por codinome e código.",
                                      "Find a profile by codename and code.")
                                  : L("Escolha um contato para ver presença, patente e ações.",
                                      "Choose a contact to view presence, rank and actions."),
                        30);
        return {};
    }
    DrawProfileSummary(page, *player, by);
    // The player's own profile ends with the summary, since none of the actions can apply to
    // oneself.
    if (player->isSelf) return {};

    const auto line = [&](float y, float height) { return page.At(0, y, page.width, height); };
    // The heading under this rule ends at 263 in a compact column and at 305 in a roomy one, just
    // above the upper row at 266 or 310, so these numbers move together with the action layouts.
    const float rule = by(232, 270);
    deck::Rule(line(rule, 2), {0.4f, 0.42f, 0.38f});
    ContatoTexto(line(rule + 5, by(26, 30)), L("AÇÕES", "ACTIONS"), {by(22, 24), 20}, Face::Body,
                 DeckArt::Muted);

    const ProfileActionsLayout& at = by(TightActions, CompactActions, RoomyActions);
    const Rect upper = line(at.upperTop, at.upperHeight);
    // The buttons are disabled while a request is under way, so a second action cannot start on
    // top of it.
    ProfileActions actions{.player = *player, .enabled = !Ocupado};
    if (player->isFriend) {
        actions.ForFriend(upper, line(at.lowerTop, at.lowerHeight));
    } else {
        // The report button has its own top but borrows the height of a friend's lower row.
        actions.ForStranger(upper, line(at.reportTop, at.lowerHeight), searching);
    }
    return actions.chosen;
}

}  // namespace kvr
