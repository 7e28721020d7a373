/*
 * Drives the friends screen with made-up social snapshots and checks the actions it returns, the
 * texts it shows and how its panels are laid out. The fixture opens the screen, Receive hands it a
 * snapshot and steps a frame, and the clicks that follow add to one list of actions, compared in
 * click order. The last three tests measure the layout in narrow windows.
 */
#include "client/core/stores/configuracoes_jogo.h"
#include "client/menus/amigos_ui.h"
#include "client/menus/contact_widgets.h"
#include "platform/app/screen.h"
#include "tests/client/menus/menu_test.h"

namespace kvr {
namespace {

using namespace testing;
using enum TipoAcaoAmigos;

api::PublicPlayer Player(std::string id, std::string codename, std::string presence = "available",
                         bool isFriend = false) {
    // Five letters and a one-digit id make a code of six characters, the full length that the
    // search asks for. The id also ends the names of the contact's controls.
    return {.accountId = id,
            .codename = codename,
            .shortCode = "A7K2Q" + id,
            .accountLevel = 18,
            .division = "Diamante III",
            .peakRating = 1774,
            .presence = presence,
            .isFriend = isFriend};
}

api::Social Contacts() {
    // Awkward on purpose: a name of 90 wide letters, one with line breaks, a control character and
    // a byte that is not valid UTF-8, and an empty one. One presence is empty too.
    return {.self = Player("0", "Ferro Velho"),
            .friends = {Player("1", "Turno Noturno", "available", /*isFriend=*/true),
                        Player("2", std::string(90, 'W'), "building", /*isFriend=*/true),
                        Player("3", "Órbita\nSul\n\x01\xFF", "", /*isFriend=*/true),
                        Player("4", "", "in_match", /*isFriend=*/true)}};
}

class FriendsScreen : public test::MenuTest {
protected:
    FriendsScreen() { screen.Abrir(); }

    void Receive(api::Social social) {
        screen.Receber(std::move(social));
        // Steps a frame so that the next click or look at the labels meets the new snapshot.
        Step();
    }

    AmigosUI screen;
    // Declared after the screen because its callback draws that screen. The reference shows the
    // actions of later clicks as well.
    const std::vector<AcaoAmigos>& actions = ShowChoices([this] { return screen.Desenhar(); });
};

TEST_F(FriendsScreen, EmptyTabsSayWhetherTheyAreLoadingOrFailed) {
    ExpectFitsEveryWindow("friends-loading");
    EXPECT_THAT(Labels(),
                IsSupersetOf({"SINCRONIZANDO RELAÇÕES", "Atualizando contatos e desafios."}));
    // Ignored while the first load is still running: of the two clicks on this control, the one
    // after the failure is the only one that gives an Atualizar below.
    Click("social-nav-3");

    // A failure does not hide the tabs. Each shows its own empty text together with the error.
    screen.Falhar("Servidor social não configurado.");
    for (const auto& [tab, text] : {std::pair("social-nav-2", "Localize um perfil"),
                                    std::pair("social-nav-1", "Não há solicitações"),
                                    std::pair("social-nav-0", "Nenhum contato ainda.")}) {
        Click(tab);
        ExpectFitsEveryWindow(std::string("friends-failed-") + tab);
        EXPECT_TRUE(Shows(text) && Shows("Servidor social não configurado.")) << tab;
    }
    Click("social-nav-3");
    Click("social-back");
    EXPECT_THAT(actions, ElementsAre(AcaoAmigos{Atualizar}, AcaoAmigos{Voltar}));
}

TEST_F(FriendsScreen, ActionsNameTheSelectedContactWhoOutlivesTheSnapshot) {
    Receive(Contacts());
    ExpectFitsEveryWindow("friends");
    // Nobody has been chosen yet, so this challenge goes to the first friend, as the id 1 below
    // shows. The true there marks a laboratory match.
    Click("social-challenge-lab");
    Click("social-contact-3");
    // The same contacts arrive again, and the actions that follow must still name contact 3.
    Receive(Contacts());
    ExpectFitsEveryWindow("friends-odd");
    const auto clickAll = [] {
        for (const char* control :
             {"social-challenge-competitive", "social-remove", "social-block", "social-report"}) {
            Click(control);
        }
    };
    clickAll();
    screen.Processando();
    ExpectFitsEveryWindow("friends-busy");
    // While a request is under way these clicks must add nothing: the list below has the four
    // actions once.
    clickAll();
    EXPECT_THAT(actions, ElementsAre(AcaoAmigos{Desafiar, "1", true}, AcaoAmigos{Desafiar, "3"},
                                     AcaoAmigos{Remover, "3"}, AcaoAmigos{Bloquear, "3"},
                                     AcaoAmigos{Denunciar, "3"}));

    api::Social without = Contacts();
    // Index 2 is contact 3, the selected one. With it gone the selection falls back to the first
    // friend, and with nobody left to the prompt.
    without.friends.erase(without.friends.begin() + 2);
    Receive(without);
    EXPECT_TRUE(Shows("#A7K2Q1"));
    Receive({});
    EXPECT_TRUE(Shows("Escolha um contato"));
}

TEST_F(FriendsScreen, ASearchNeedsAWholeIdentityAndLeadsToARequest) {
    Receive(Contacts());
    Click("social-nav-2");
    const auto typeInto = [](std::string_view field, std::string_view text) {
        Click(field);
        // End puts the cursor behind what is already there, so repeated calls add to a field
        // instead of writing into its middle.
        PressKey(Key::End);
        Type(text);
        return IsEnabled("social-search-submit");
    };
    EXPECT_FALSE(typeInto("amigos.codinome", "  Fe"));
    EXPECT_FALSE(typeInto("amigos.codigo", "a7k2q"));
    // The 9 completes the code and zz is cut off at six characters. The button stays disabled
    // because two letters are too short for a codename.
    EXPECT_FALSE(typeInto("amigos.codigo", "9zz"));
    EXPECT_TRUE(typeInto("amigos.codinome", "rro "));
    // The counter includes the spaces: two in front, Ferro and one behind make 8. The action below
    // carries the name trimmed and the code in capitals.
    EXPECT_THAT(Labels(), IsSupersetOf({"8/18", "6/6"}));
    Click("social-search-submit");

    api::PublicPlayer found = Player("9", "Ferro", "away");
    screen.ReceberBusca(found);
    ExpectFitsEveryWindow("friends-found");
    Click("social-add");
    EXPECT_THAT(actions, ElementsAre(AcaoAmigos{Buscar, "Ferro\nA7K2Q9"},
                                     AcaoAmigos{Adicionar, "Ferro\nA7K2Q9"}));
    screen.Processando();
    ExpectFitsEveryWindow("friends-searching");
    EXPECT_FALSE(IsEnabled("social-search-submit") || IsEnabled("social-add"));

    // Players who find themselves can neither add nor report that profile.
    found.isSelf = true;
    screen.ReceberBusca(found);
    Step();
    EXPECT_FALSE(Has("social-add") || Has("social-report"));
    // Choosing a contact drops the profile that was found, so coming back to the search shows its
    // prompt again.
    for (const char* control : {"social-nav-0", "social-contact-1", "social-nav-2"}) Click(control);
    EXPECT_TRUE(Shows("Localize um perfil"));
}

TEST_F(FriendsScreen, RequestsListWhatWaitsForThePlayer) {
    api::Social social = Contacts();
    // Refers into the friends list, which must not grow or shrink while this is in use; the lines
    // below fill other lists.
    const api::PublicPlayer& rival = social.friends[0];
    const api::Receipt match;
    social.outgoing = {{"out", social.friends[1]}};
    // A request may come without its player and must still be listed and declined.
    social.incoming = {{"in", Player("9", "Ferro Velho")}, {"nobody", std::nullopt}};
    // The challenges differ in host, status and whether a match is there, which together decide
    // whether one can be entered, answered or is left out.
    social.challenges = {
        {.challengeId = "sent", .otherPlayer = rival, .isHost = true, .status = "pending"},
        {.challengeId = "ready",
         .otherPlayer = rival,
         .isHost = true,
         .status = "preparing",
         .match = match},
        {.challengeId = "lab",
         .otherPlayer = rival,
         .laboratory = true,
         .status = "pending",
         .match = match},
        {.challengeId = "early", .otherPlayer = rival, .status = "preparing"},
        {.challengeId = "over", .otherPlayer = rival, .status = "declined"}};
    Receive(social);
    Click("social-nav-1");
    ExpectFitsEveryWindow("friends-requests");

    std::vector<std::string> states = Labels();
    // Keeps the headings of the entries by how they begin and drops names, buttons and all other
    // text.
    std::erase_if(states, [](const std::string& text) {
        return !text.starts_with("SOLICITAÇÃO") && !text.starts_with("DESAFIO") &&
               !text.starts_with("AGUARDANDO");
    });
    // Requests to answer come first, then the challenge to enter, the one to answer and the one
    // that waits. Eight entries were sent in, so three of them give no such heading.
    EXPECT_THAT(states,
                ElementsAre("SOLICITAÇÃO RECEBIDA", "SOLICITAÇÃO RECEBIDA", "DESAFIO PRONTO",
                            "DESAFIO / LABORATÓRIO", "AGUARDANDO RESPOSTA"));
    // The last click gives no action. It selects the sender, whose profile is then open on the
    // contacts tab with an offer to add, since the two are not friends.
    for (const char* control : {"social-request-accept-in", "social-request-decline-nobody",
                                "social-challenge-enter-ready", "social-challenge-accept-lab",
                                "social-challenge-decline-lab", "social-request-profile-9"}) {
        Click(control);
    }
    screen.Processando();
    ExpectFitsEveryWindow("friends-requests-busy");
    // Clicked again while busy: the request in appears once in the list below.
    Click("social-request-accept-in");
    EXPECT_THAT(
        actions,
        ElementsAre(AcaoAmigos{AceitarSolicitacao, "in"}, AcaoAmigos{RecusarSolicitacao, "nobody"},
                    AcaoAmigos{EntrarDesafio, "ready"}, AcaoAmigos{AceitarDesafio, "lab"},
                    AcaoAmigos{RecusarDesafio, "lab"}));
    Click("social-nav-0");
    EXPECT_TRUE(Shows("#A7K2Q9") && Has("social-add"));
}

// The profile card's silhouette stands clear of every word on the card, also where a window
// narrower than 16:9 leaves the card thin; a card too thin for both goes without it.
TEST_F(FriendsScreen, TheProfileCardsWordsStandClearOfItsSilhouette) {
    api::Social social = Contacts();
    social.friends[0].codename = "Mestre de Obras 99";
    Receive(social);
    Click("social-contact-1");
    Click("social-nav-1");
    const api::PublicPlayer& player = social.friends[0];
    test::ForEachNarrowSetting([&] {
        Step();
        // Pixels for one unit of the layout, whose height is 941 units before the interface
        // factor.
        const float scale = ConfiguracoesJogo::FatorInterface() * Screen::Height() / 941;
        const gui::FrameRecord& frame = gui::LastFrame();
        const gui::ControlRecord* view = frame.Find("social-profile");
        ASSERT_NE(view, nullptr);
        const Rect card = view->content;
        // The art is worked out in layout units and the frame records pixels, so the card is
        // divided by the scale and the result multiplied by it again.
        const std::optional<Rect> art = ProfileCardArt(
            {card.x / scale, card.y / scale, card.width / scale, card.height / scale}, player);
        // Leaves this setting alone, where the card is too thin for a silhouette; the next setting
        // still runs.
        if (!art) return;
        const Rect pixels(art->x * scale, art->y * scale, art->width * scale, art->height * scale);
        for (const gui::LabelRecord& label : frame.labels) {
            // A label names its scroll view by index among the frame's controls, which the pointer
            // difference gives for this view.
            if (label.scrollView == view - frame.controls.data() && label.ink.Overlaps(card)) {
                EXPECT_FALSE(label.ink.Overlaps(pixels)) << label.text;
            }
        }
    });
}

// A narrow window's short search column keeps the button as high as a field, and a gap between the
// description and the first field's title.
TEST_F(FriendsScreen, TheSearchButtonKeepsTheHeightOfAField) {
    Receive(Contacts());
    Click("social-nav-2");
    test::ForEachNarrowSetting([&] {
        Step();
        const Rect button = RectOf("social-search-submit");
        // Allows one pixel for rounding.
        EXPECT_GE(button.height, RectOf("amigos.codinome").height - 1);
        const auto ink = [](std::string_view text) {
            for (const gui::LabelRecord& label : gui::LastFrame().labels) {
                if (label.text == text) return label.ink;
            }
            // A missing text fails the test here, since the empty rectangle returned could pass
            // the comparison of gaps.
            ADD_FAILURE() << text;
            return Rect();
        };
        const float scale = ConfiguracoesJogo::FatorInterface() * Screen::Height() / 941;
        const Rect description = ink(L("Informe codinome e código. Não existe catálogo público.",
                                       "Enter codename and code. There is no public directory."));
        // The gap is at least 8 layout units, scaled so that it means the same in every window
        // tried.
        EXPECT_GE(ink(L("CODINOME", "CODENAME")).y - description.Bottom(), 8 * scale);
        EXPECT_THAT(test::CutByASliver("social-search"), IsEmpty());
    });
}

// In a narrow window's short profile column the lower row of actions stays off the panel's foot.
TEST_F(FriendsScreen, TheProfilesActionsStayOffThePanelsFoot) {
    Receive(Contacts());
    Click("social-contact-1");
    test::ForEachNarrowSetting([&] {
        Step();
        const float scale = ConfiguracoesJogo::FatorInterface() * Screen::Height() / 941;
        const gui::ControlRecord* view = gui::LastFrame().Find("social-profile");
        ASSERT_NE(view, nullptr);
        // The report button stands for the lower row: its foot keeps 8 layout units from the
        // panel's.
        EXPECT_GE(view->rect.Bottom() - RectOf("social-report").Bottom(), 8 * scale);
    });
}

}  // namespace
}  // namespace kvr
