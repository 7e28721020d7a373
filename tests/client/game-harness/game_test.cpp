/*
 * Starts the whole game inside the test process, steps it frame by frame and plays matches against
 * a server. LaunchGame first tears down the game before it, since state outlives a single launch;
 * the Await methods then step until the game has got where the test needs it.
 */
#include "tests/client/game-harness/game_test.h"

#include <array>
#include <cstdlib>

#include <fmt/core.h>

#include "client/core/stores/conta_local_store.h"
#include "client/core/stores/privacy_store.h"
#include "client/match-ui/hud/match_hud.h"
#include "client/match-ui/hud/replay_hud.h"
#include "client/match-ui/hud/review_bar.h"
#include "client/match-ui/results/replay_resultado_ui.h"
#include "client/match-ui/results/resultado_remoto_ui.h"
#include "client/match-ui/results/resultado_ui.h"
#include "platform/app/app.h"
#include "platform/app/process.h"
#include "platform/app/time.h"
#include "platform/io/http.h"
#include "platform/scene/scene.h"

namespace kvr::test {
namespace {

// Virtual time stands still while the server works, so this bound is of real time.
constexpr double ServerPatienceSeconds = 300;

bool StepWhileServerWorks(const std::function<bool()>& done) {
    const Stopwatch waited;
    while (!done() && waited.Seconds() < ServerPatienceSeconds) App::Step();
    // Asked once more, so running out of time gives false.
    return done();
}

// The HUD and result classes need a Reset of their own besides App::Reset, or the next game would
// start with their old state.
void EndGame() {
    Scene::NotifyQuit();
    App::Reset();
    RestartStores();
    MatchHudUI::Reset();
    ReplayHudUI::Reset();
    ReplayReviewUI::Reset();
    ReplayResultadoUI::Reset();
    ResultadoRemotoUI::Reset();
    ResultadoUI::Reset();
}

}  // namespace

MatchDriver& LaunchGame() {
    EndGame();
    App::SetSceneDrawing(false);
    setenv("LANGUAGE", "pt", 1);  // the language of a device that has not chosen one
    MatchDriver& driver = Bootstrap::Launch();
    App::Step();
    return driver;
}

GameTest::GameTest() {
    UseServer(server.Url());
    // The server may play a whole match before it answers.
    Http::SetVirtualTimePatience(ServerPatienceSeconds);
}

void GameTest::Launch() {
    driver = LaunchGame();
}

void GameTest::LaunchToLobby() {
    // Both are stored first and outlast the restart of the stores inside Launch, so the game
    // starts with them.
    PrivacyStore::Accept(PrivacyStore::AdultBand);
    ContaLocalStore::ConcluirOnboarding();
    Launch();
    AwaitFlows();
}

void GameTest::LaunchUnpainted() {
    LaunchToLobby();
    App::SetPictureDrawing(Process::Environment("KVR_SHOTS").has_value());
}

void GameTest::UseDevice(std::string_view name) {
    // The old game ends under its own folder; the second restart, after setenv, makes the stores
    // read the new one.
    EndGame();
    setenv("KVR_DATA_DIR", fmt::format("{}/{}", dataFolder.Path(), name).c_str(), 1);
    RestartStores();
}

void GameTest::UseServer(const std::string& url) {
    setenv("KVR_SERVER_URL", url.c_str(), 1);
}

void GameTest::AwaitSurface(std::string_view name) {
    // A failure or an idle game ends the wait too, so the assertion reports the wrong surface at
    // once instead of after 300 seconds.
    const auto settled = [&] {
        return Surface() == name || Game().EntryOverlay().Etapa() == EtapaEntradaPartida::Falha ||
               !Game().HasRunningFlow();
    };
    StepWhileServerWorks(settled);
    Step();
    ASSERT_EQ(Surface(), name);
}

void GameTest::AwaitFlows() {
    ASSERT_TRUE(StepUntil([&] { return !Game().HasRunningFlow(); }));
    Step();
}

void GameTest::AwaitResult() {
    // A fatal assertion leaves just the function it is in, so it has to be passed on here.
    ASSERT_NO_FATAL_FAILURE(AwaitSurface("replay"));
    const auto over = [&] {
        return Game().Reward() || Game().EmMenu() || !Game().ResultFailure().empty();
    };
    StepWhileServerWorks(over);
    ASSERT_TRUE(Game().Reward()) << "The match ended on \"" << Surface() << "\" without a reward.";
    Step();
}

void GameTest::PlayMatch(ModoPartida modo) {
    // Indexed by the value of ModoPartida, so the order must match the enum; at() throws on a
    // value beyond it.
    constexpr std::array Options = {"mode-option-Treino", "mode-option-Casual",
                                    "mode-option-Ranqueada"};
    Click("lobby-primary");
    Click(Options.at(static_cast<std::size_t>(modo)));
    Click("mode-confirm");
    AwaitResult();
}

void GameTest::ShotWithScene(std::string_view name) {
    // LaunchGame turned the scene off; the step makes a frame with it before the shot is taken.
    App::SetSceneDrawing(true);
    Step();
    Shot(name);
    App::SetSceneDrawing(false);
}

}  // namespace kvr::test
