// The friends screen's tab of requests and challenges.
#include <algorithm>

#include "client/menus/amigos_ui.h"
#include "client/menus/contact_widgets.h"
#include "client/ui-toolkit/text/textos.h"

namespace kvr {
namespace {

// Carries its action ready-made, so the row that draws it can return a click without knowing what
// kind of request it belongs to.
struct RowButton {
    std::string control;
    std::string caption;
    AcaoAmigos action;
};

// Control names begin with the prefix and end with the id.
std::vector<RowButton> AnswerButtons(const std::string& prefix, const std::string& id,
                                     TipoAcaoAmigos accept, TipoAcaoAmigos decline) {
    // Accepting comes first because PedidosLinha draws the button at index 0 as the primary one.
    // The id in the control name tells apart the buttons of different rows.
    return {{prefix + "-accept-" + id, L("ACEITAR", "ACCEPT"), {accept, id}},
            {prefix + "-decline-" + id, L("RECUSAR", "DECLINE"), {decline, id}}};
}

bool PedidosBotao(const Rect& rect, const RowButton& button, bool primary, bool enabled) {
    return deck::Button(rect, button.control, button.caption,
                        {.primary = primary,
                         .enabled = enabled,
                         .caption = {.size = {28, 20}, .face = Face::Bold, .margin = 10},
                         .highlight = Vec2(10, 4),
                         .dimming = Dimming::Strict(primary ? 0.45f : 1)});
}

void DrawProfileCard(const Rect& card, const api::PublicPlayer& player) {
    if (const std::optional<Rect> art = ProfileCardArt(card, player)) {
        IndustrialGlyph::Draw(*art, Glyph::Silhouette, {0.34f, 0.36f, 0.32f});
    }
    // Goes over the picture and under the words, so the order of these draws matters.
    IndustrialGlyph::Draw(card.Inset(8), Glyph::ReadingShade, {0.04f, 0.045f, 0.04f, 0.8f});

    const ProfileCardWords& type = ProfileCard;
    const auto line = [&](float y, float height) {
        return card.At(type.inset, y, card.width - 2 * type.inset, height);
    };
    const float top = 0.1f * card.height;
    deck::NameLabel(line(top, 62), player.codename, type.codename, {.face = Face::Bold});
    ContatoTexto(line(top + 68, 42), "#" + player.shortCode, type.code, Face::Bold, DeckArt::Amber);
    ContatoPresenca(line(top + 126, 42), player, type.presence);
    // Sits at 58% of the card but never closer than 192 below the top line, which clears the
    // presence text. A card of 600 puts it at 348, while one of 300 puts it at 222 instead of 174.
    ContactRecord(line(std::max(top + 192, 0.58f * card.height), 46), player, type.record);
}

}  // namespace

// One shape for incoming requests, challenges and outgoing requests. A row without buttons is one
// that only waits, and the player may be absent.
struct AmigosUI::RequestRow {
    std::optional<api::PublicPlayer> player;
    std::string state;
    std::vector<RowButton> buttons;  // the first is the primary one
};

AcaoAmigos AmigosUI::DesenharPedidosAprovados(const Rect& body) {
    // Takes 52% of what is left after the 20-unit gap: a body of 1020 gives a list of 520 and a
    // profile of 480.
    const Rect list = body.At(0, 0, (body.width - 20) * 0.52f, body.height);
    AcaoAmigos action = PedidosLista(list);
    // Reads selecionado after the list has handled its clicks, and falls back to busca when nobody
    // is selected.
    PedidosPerfil(body.Inset(list.width + 20, 0, 0, 0), selecionado ? selecionado : busca);
    return action;
}

std::vector<AmigosUI::RequestRow> AmigosUI::RequestRows() const {
    using enum TipoAcaoAmigos;
    std::vector<RequestRow> rows;
    // Without data the list is simply empty, so PedidosLista shows the same message as for no
    // requests.
    if (!Dados) return rows;
    for (const api::FriendRequest& request : Dados->incoming) {
        rows.push_back({request.player, L("SOLICITAÇÃO RECEBIDA", "INCOMING REQUEST"),
                        AnswerButtons("social-request", request.requestId, AceitarSolicitacao,
                                      RecusarSolicitacao)});
    }
    for (const api::Challenge& challenge : Dados->challenges) {
        const std::string& id = challenge.challengeId;
        // Either side can enter a challenge once it has a match and is being prepared. A pending
        // one is listed only for the player who didn't host it, and a challenge in any other state
        // gets no row.
        if (challenge.match && challenge.status == "preparing") {
            const RowButton enter{
                "social-challenge-enter-" + id, L("ENTRAR", "ENTER"), {EntrarDesafio, id}};
            rows.push_back(
                {challenge.otherPlayer, L("DESAFIO PRONTO", "CHALLENGE READY"), {enter}});
        } else if (!challenge.isHost && challenge.status == "pending") {
            rows.push_back({challenge.otherPlayer,
                            challenge.laboratory
                                ? L("DESAFIO / LABORATÓRIO", "CHALLENGE / LABORATORY")
                                : L("DESAFIO / COMPETITIVO", "CHALLENGE / COMPETITIVE"),
                            AnswerButtons("social-challenge", id, AceitarDesafio, RecusarDesafio)});
        }
    }
    for (const api::FriendRequest& request : Dados->outgoing) {
        // Nothing can be answered here, so the empty button list also lets the text use the full
        // width.
        rows.push_back({request.player, L("AGUARDANDO RESPOSTA", "WAITING FOR RESPONSE"), {}});
    }
    return rows;
}

AcaoAmigos AmigosUI::PedidosLista(const Rect& column) {
    const std::vector<RequestRow> rows = RequestRows();
    // Aims at four rows in view, within limits: a column of 650 gives 126, one of 400 gives 80
    // rather than 63.5, and anything above 714 gives 142.
    const float rowHeight = Clamp((column.height - 146) / 4, 80, 142);
    const float pitch = rowHeight + 8;
    const Rect content =
        surface.Deck.Scroll(column, scroll, rows.size() * pitch + 24, "social-requests",
                            {.title = L("PEDIDOS E DESAFIOS", "REQUESTS AND CHALLENGES")});
    AcaoAmigos chosen;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Rect rect = content.At(0, i * pitch + 8, content.width, rowHeight);
        // A default AcaoAmigos means no click. The loop goes on after a click, because the
        // remaining rows must still be drawn and the scroll closed; if two rows answered, the
        // later would win.
        if (AcaoAmigos action = PedidosLinha(rect, rows[i]); action != AcaoAmigos{})
            chosen = action;
    }
    if (rows.empty()) {
        DrawEmptyList(content,
                      L("Não há solicitações pendentes.", "There are no pending requests."));
    }
    surface.Deck.EndScroll();
    return chosen;
}

AcaoAmigos AmigosUI::PedidosLinha(const Rect& rect, const RequestRow& row) {
    const std::string codename = row.player ? row.player->codename : "";
    const float height = rect.height;
    // Width kept for the buttons. The text and the profile's click area both stop short of it.
    const float actions = row.buttons.empty() ? 0 : 0.43f * rect.width;
    deck::Plate(rect);
    ContatoIdentidade(rect.At(8, 8, height - 16, height - 16), codename);

    const Rect words = rect.Inset(height + 6, 0, actions + 20, 0);
    deck::NameLabel(words.At(0, 12, words.width, 0.42f * height), codename, {32, 22},
                    {.face = Face::Bold});
    ContatoTexto(words.At(0, 0.48f * height, words.width, 0.43f * height), row.state, {23, 18},
                 Face::Bold, DeckArt::Muted);
    // Ends 6 units before the first button, so a click on a button doesn't also select the player.
    // A row without a player has no profile to select.
    if (row.player && DeckControls::Select(rect.Inset(0, 0, actions + 16, 0),
                                           "social-request-profile-" + row.player->accountId)) {
        Select(*row.player);
    }

    constexpr float Gap = 10;
    AcaoAmigos chosen;
    for (std::size_t i = 0; i < row.buttons.size(); ++i) {
        // Shares the width out among the buttons. In a row of 1000, actions is 430: two buttons
        // are 210 wide at 560 and 780, a single one is 430 wide at 560, and both cases end at 990.
        const float pitch = (actions + Gap) / row.buttons.size();
        const Rect place =
            rect.At(rect.width - actions - Gap + i * pitch, 12, pitch - Gap, height - 24);
        // Ocupado disables the answers only; a profile can still be selected meanwhile.
        if (PedidosBotao(place, row.buttons[i], i == 0, !Ocupado)) chosen = row.buttons[i].action;
    }
    return chosen;
}

void AmigosUI::PedidosPerfil(const Rect& column, const std::optional<api::PublicPlayer>& player) {
    // The floor of 1 keeps the content height positive in a column of 90 or less. The position is
    // kept in scrollPerfil, apart from the list's.
    const Rect card = surface.Deck.Scroll(column, scrollPerfil, std::max(1.0f, column.height - 90),
                                          "social-profile", {.title = L("PERFIL", "PROFILE")});
    if (player) {
        DrawProfileCard(card, *player);
    } else {
        deck::Paragraph(card.Inset(16),
                        L("Escolha uma identidade para ver seu perfil.",
                          "Choose an identity to view their profile."),
                        28);
    }
    surface.Deck.EndScroll();
}

}  // namespace kvr
