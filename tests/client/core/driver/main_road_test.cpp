// The real game against the real server, worked through its controls.

#include "client/ui-toolkit/text/textos.h"
#include "platform/app/screen.h"
#include "platform/scene/scene.h"
#include "tests/client/game-harness/game_test.h"

namespace kvr::test {
namespace {

using MainRoad = GameTest;

int Fragments() {
    return ProgressionSystem::GetStats().Fragments;
}

// The share of the middle of the picture that is not nearly black.
float LitShare() {
    // Samples every fourth pixel of the central fifth each way, judging by green alone. A 1280×720
    // picture gives x from 512 to 768 and y from 288 to 432: 64 by 36, or 2304 samples.
    const Image picture = Screen::ReadPixels();
    int lit = 0;
    int sampled = 0;
    for (int y = picture.height * 2 / 5; y < picture.height * 3 / 5; y += 4) {
        for (int x = picture.width * 2 / 5; x < picture.width * 3 / 5; x += 4, ++sampled) {
            lit += picture.At(x, y).g > 32;
        }
    }
    return static_cast<float>(lit) / static_cast<float>(sampled);
}

// Follows one player from consent to a paid match and through two restarts. Waits are wrapped in
// ASSERT_NO_FATAL_FAILURE because a fatal failure inside a helper returns from the helper only,
// and the test would go on clicking on the wrong screen.
TEST_F(MainRoad, ANewPlayerPlaysAMatchAndKeepsTheReward) {
    Launch();
    ASSERT_EQ(Surface(), "privacidade");
    Shot("road-1-consent");
    for (const char* control :
         {"privacy-scroll-next", "privacy-age-adult", "privacy-agree", "privacy-start"}) {
        Click(control);
    }
    ASSERT_NO_FATAL_FAILURE(AwaitSurface("onboarding"));
    Shot("road-2-onboarding");
    // Taken before the match so that the reward is checked as a difference, not against a fixed
    // balance.
    const int before = Fragments();

    Click("onboarding-play");
    Shot("road-3-modes");
    Click("mode-confirm");
    Shot("road-4-search");
    ASSERT_NO_FATAL_FAILURE(AwaitSurface("replay"));
    ShotWithScene("road-5-battle");
    EXPECT_GT(LitShare(), 0.5f) << "The battlefield does not show.";

    ASSERT_NO_FATAL_FAILURE(AwaitResult());
    ShotWithScene("road-6-result");
    // Safe to dereference only after AwaitResult has passed.
    const int earned = Game().Reward()->Fragments;
    EXPECT_GT(earned, 0);
    EXPECT_EQ(Fragments(), before + earned);

    // First with no server to ask, then with one that has itself restarted.
    UseServer("");
    Launch();
    // Nothing but the device's own copy can supply the balance here.
    EXPECT_EQ(Fragments(), before + earned);

    server.Restart();
    UseServer(server.Url());
    Launch();
    // The synchronisation has to end before the balance is read, or a reward lost or paid again by
    // it would go unseen.
    AwaitFlows();
    Shot("road-7-lobby");
    EXPECT_EQ(Surface(), "lobby");
    EXPECT_TRUE(Shows(Textos::T("menu.buscar")));
    EXPECT_EQ(Fragments(), before + earned);
}

TEST_F(MainRoad, AFinishedMatchIsReviewedAndLeft) {
    LaunchToLobby();
    ASSERT_NO_FATAL_FAILURE(PlayMatch());
    // The reference is good only while the match is loaded; the second Escape below unloads it,
    // and `playback` is not read after that.
    const ReplayPlayback& playback = *Game().Playback();
    const int fragments = Fragments();

    Click("replay-review");
    const int firstMoment = playback.Tick();
    StepSeconds(1);
    EXPECT_EQ(playback.Tick(), firstMoment) << "A review starts paused.";
    ShotWithScene("road-review");
    Click("review-play");
    StepSeconds(1);
    // One second of play is 30 ticks, give or take a few for frame timing.
    EXPECT_NEAR(playback.Tick(), firstMoment + 30, 3);
    Click("review-next");
    Click("review-previous");
    EXPECT_EQ(playback.Tick(), firstMoment);

    // The first Escape ends the review and the second leaves for the lobby. The unchanged balance
    // shows that reviewing pays nothing.
    PressKey(Key::Escape);
    EXPECT_TRUE(playback.Finished());
    PressKey(Key::Escape);
    EXPECT_EQ(Surface(), "lobby");
    EXPECT_EQ(Game().LoadedMatch(), nullptr);
    EXPECT_EQ(Fragments(), fragments);
}

TEST_F(MainRoad, TheSquadReturnsToACollapsedMatchInsteadOfStartingAnother) {
    LaunchToLobby();
    Click("lobby-primary");
    Click("mode-confirm");
    ASSERT_NO_FATAL_FAILURE(AwaitSurface("replay"));
    // The serial tells one playback from another: equal serials at the end mean that the collapsed
    // match came back, and that no second one took its place.
    const std::uint64_t watched = Game().Playback()->Serial();

    Click("match-menu");
    Click("match-menu-leave");
    ShotWithScene("road-leave");
    Click("leave-confirm");
    EXPECT_TRUE(Shows(Textos::T("menu.retornar")));

    Game().TratarAcaoDoLobby(LobbyMenuAction::Squad);
    Step();
    Click("squad-find-match");
    EXPECT_EQ(Surface(), "replay");
    EXPECT_EQ(Game().Playback()->Serial(), watched);
}

TEST_F(MainRoad, ATapOnTheMinimapFreesTheCameraUnlessItIsHiddenOrCovered) {
    LaunchToLobby();
    Game().IniciarPartida(7);
    StepSeconds(2);
    const MirrorCamera& camera = *Scene::Find<MirrorCamera>();
    // Measured while the minimap is showing, because later taps go to the same point when it is
    // hidden.
    const Vec2 minimap = RectOf("hud-minimap").Center();
    // Pushes raw input at a position instead of clicking a control by name, so whatever lies on
    // top there receives the tap.
    const auto tap = [&] {
        Input::Push({.kind = InputEvent::Kind::Press, .position = minimap});
        ReleaseAt(minimap);
    };

    // Two taps must do nothing: one under the leave dialog that Escape opened, one with the HUD
    // switched off. The last tap, with the HUD back, proves that the point was right all along.
    PressKey(Key::Escape);
    tap();
    Click("leave-stay");
    Click("match-menu");
    Click("match-menu-hud");
    tap();
    EXPECT_TRUE(camera.FollowingHero());

    Click("match-menu");
    Click("match-menu-hud");
    tap();
    EXPECT_FALSE(camera.FollowingHero());
}

TEST_F(MainRoad, TheBackKeyClosesOneScreenAndSparesWhatPrivacyCovers) {
    LaunchToLobby();
    Click("lobby-primary");
    Click("mode-option-Treino");
    Click("mode-training-edit");
    Click("squad-edit");
    EXPECT_EQ(Surface(), "editor");
    EXPECT_TRUE(ProgressionSystem::TrainingRosterEnabled);
    // Four presses for three screens: the second "lobby" checks that a further press stays there.
    for (const char* beneath : {"equipe", "modos", "lobby", "lobby"}) {
        PressKey(Key::Escape);
        EXPECT_EQ(Surface(), beneath);
    }
    EXPECT_FALSE(ProgressionSystem::TrainingRosterEnabled);

    Click("lobby-account");
    Click("account-privacy");
    AwaitFlows();
    // Escape leaves the privacy screen as it is; only its own back button returns to the account.
    PressKey(Key::Escape);
    EXPECT_EQ(Surface(), "privacidade");
    Click("privacy-back");
    EXPECT_EQ(Surface(), "conta");
}

}  // namespace
}  // namespace kvr::test
