// The lobby, and the onboarding that takes its place on a first run.
#include "client/core/stores/configuracoes_jogo.h"
#include "client/core/stores/conta_local_store.h"
#include "client/menus/lobby_command_deck_ui.h"
#include "client/menus/onboarding_ui.h"
#include "platform/app/screen.h"
#include "platform/gui/gui.h"
#include "tests/client/menus/menu_test.h"

namespace kvr {
namespace {

using namespace testing;
using enum LobbyMenuAction;

// The drawing function given to ShowChoices reads the fixture's members on each pass, so a test
// may change them after ShowLobby and the next frame follows.
class Lobby : public test::MenuTest {
protected:
    const std::vector<LobbyMenuAction>& ShowLobby() {
        return ShowChoices([this] {
            gui::SetEnabled(guiEnabled);
            // The texts are kept as keys and looked up on each pass, because ExpectFitsEveryWindow
            // switches language between frames; a text looked up once would stay in the first
            // language.
            state.PrimaryLabel = Textos::T(primaryKey);
            state.SupportText = Textos::T(supportKey);
            return LobbyCommandDeckUI::Draw(state);
        });
    }

    static void ClickEverything() {
        // The tests compare the actions in the order of these clicks. With the profile ready,
        // eight clicks give seven actions: one control has none to give.
        for (const char* control :
             {"lobby-primary", "lobby-account", "lobby-settings", "lobby-nav-0", "lobby-nav-1",
              "lobby-nav-2", "lobby-nav-3", "lobby-nav-4"}) {
            Click(control);
        }
    }

    LobbyCommandDeckUI::State state{
        .Codename = "Ferrugem 07", .Initials = "F0", .Level = 12, .ProfileAvailable = true};
    const char* primaryKey = "menu.buscar";
    const char* supportKey = "menu.automatico";
    bool guiEnabled = true;
};

TEST_F(Lobby, EachControlGivesItsOwnAction) {
    const auto& actions = ShowLobby();
    ExpectFitsEveryWindow("lobby-ready");
    ClickEverything();
    EXPECT_THAT(actions,
                ElementsAre(Primary, Account, Settings, Squad, Operators, Season, Friends));
}

TEST_F(Lobby, OnlyWhatNeedsNoProfileWorksWhileSynchronising) {
    state.Synchronizing = true;
    state.ProfileAvailable = false;
    primaryKey = "menu.sincronizandoPerfil";
    supportKey = "menu.baixandoEquipe";
    const auto& actions = ShowLobby();
    ExpectFitsEveryWindow("lobby-syncing");
    ClickEverything();
    // The second round is clicked with the whole interface disabled and must add nothing, so the
    // four actions below all come from the first.
    guiEnabled = false;
    ClickEverything();
    EXPECT_THAT(actions, ElementsAre(Account, Settings, Season, Friends));
}

TEST_F(Lobby, LongTextsFit) {
    state.Codename = "WWWWWWWWWWWWWWWWWW";
    primaryKey = "menu.retornar";
    supportKey = "menu.partidaAtiva";
    ShowLobby();
    ExpectFitsEveryWindow("lobby-active");
    // The screen shortens the name itself and ends it with an ellipsis, so a long name does not
    // count as a cut label in the check above.
    EXPECT_TRUE(Shows("W…"));
}

TEST_F(Lobby, RecordsItsLayoutInPixelsAndAvoidsANotch) {
    ConfiguracoesJogo::InMemory().Interface = TamanhoDaInterface::Compacta;
    // Leaves out 100 pixels on the left and 40 of the window's 720 in height. The last two
    // expectations place those 40 at the top: the navigation must start right of 100 and the
    // identity below 40.
    Screen::OverrideSafeArea({100, 0, 1180, 680});
    ShowLobby();
    // The layout is recorded by drawing, so the lobby has to be shown before it is read.
    const LobbyCommandDeckUI::Layout& layout = LobbyCommandDeckUI::LastLayout().value();
    EXPECT_EQ(layout.PrimaryRect, RectOf("lobby-primary"));
    EXPECT_EQ(layout.NavRects[4], RectOf("lobby-nav-4"));
    // The compact size brings in the 0.9: 0.9 * 720 / 941 is about 0.689. The settings button
    // below is expected without that factor, at 116 * 720 / 941, or about 88.8 pixels high.
    EXPECT_NEAR(layout.PhysicalScale, 0.9 * 720 / 941, 0.001);
    EXPECT_NEAR(layout.SettingsRect.height, 116.0 * 720 / 941, 0.01);
    EXPECT_GT(layout.NavRects[0].x, 100);
    EXPECT_GT(layout.IdentityRect.y, 40);
}

using Onboarding = test::MenuTest;

TEST_F(Onboarding, OffersThreeWaysOnAndRecordsNothingItself) {
    using enum AcaoDeOnboarding;
    const auto& actions = ShowChoices(OnboardingUI::Desenhar);
    ExpectFitsEveryWindow("onboarding");
    EXPECT_TRUE(Shows(ContaLocalStore::Atual().Codinome));
    for (const char* control : {"onboarding-play", "onboarding-squad", "onboarding-lobby"}) {
        Click(control);
    }
    EXPECT_THAT(actions, ElementsAre(Jogar, VerEquipe, IrAoLobby));
    // All three ways on have been clicked and the store still asks for onboarding: the screen only
    // reports the choice, and recording it is left to whoever receives the action.
    EXPECT_TRUE(ContaLocalStore::PrecisaOnboarding());
}

// A narrow window sets the operator's picture beside the text panel rather than under it, where
// the panel would slice the figure.
TEST_F(Onboarding, TheFigureStandsBesideThePanelInNarrowWindows) {
    ShowChoices(OnboardingUI::Desenhar);
    test::ForEachNarrowSetting([] {
        Step();
        const gui::FrameRecord& frame = gui::LastFrame();
        const Rect window(0, 0, Screen::Width(), Screen::Height());
        // The backdrop covers the window; the figure is the first picture after it, and the text
        // panel the first plate after the figure.
        const auto figure = std::ranges::find_if(frame.panels, [&](const gui::PanelRecord& panel) {
            return panel.kind == gui::PanelRecord::Kind::Picture &&
                   panel.rect.width < 0.9f * window.width;
        });
        // Must come before the next search, which starts from the figure. It leaves only this
        // lambda, so the remaining settings are still tried. In a window 960 wide, pictures of 864
        // pixels or more are passed over as backdrop.
        ASSERT_NE(figure, frame.panels.end());
        const auto panel = std::find_if(figure, frame.panels.end(), [](const auto& plate) {
            return plate.kind == gui::PanelRecord::Kind::Plate;
        });
        ASSERT_NE(panel, frame.panels.end());
        EXPECT_FALSE(figure->rect.Overlaps(panel->rect));
        // Keeps the figure from clearing the panel merely by shrinking: at a width of 960 it must
        // be wider than 192 pixels.
        EXPECT_GT(figure->rect.width, 0.2f * window.width);
    });
}

}  // namespace
}  // namespace kvr
