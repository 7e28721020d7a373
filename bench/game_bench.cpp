// The whole game as a player meets it: the launch, the menus, the way into a match, the memory.
#include <atomic>
#include <cstdlib>
#include <fstream>

#include <benchmark/benchmark.h>

#include "client/core/driver/match_driver.h"
#include "client/core/stores/conta_local_store.h"
#include "client/core/stores/privacy_store.h"
#include "platform/app/app.h"
#include "platform/app/screen.h"
#include "platform/app/time.h"
#include "platform/io/preferences.h"
#include "server/game_server.h"
#include "tests/support/server_process.h"

namespace kvr {
namespace {

// A returning player's game on a throw-away data folder, drawn up to its first frame.
class RunningGame {
public:
    explicit RunningGame(const std::string& serverUrl = "") {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("KVR_DATA_DIR", data.Path().c_str(), 1);
        setenv("KVR_SERVER_URL", serverUrl.c_str(), 1);
        unsetenv("DBUS_SESSION_BUS_ADDRESS");  // keeps out of the developer's keyring
        Preferences::Reset();
        PrivacyStore::Accept(PrivacyStore::AdultBand);
        ContaLocalStore::ConcluirOnboarding();
        Screen::SetResolution(1280, 720);
        App::Open();
        driver = &Bootstrap::Launch();
        App::Step();
    }

    ~RunningGame() {
        App::Reset();
        Time::UseReal();
    }

    MatchDriver* operator->() const { return driver; }
    MatchDriver& operator*() const { return *driver; }

    void StepWhile(const std::function<bool()>& waiting) const {
        do {
            App::Step();
        } while (waiting() && driver->HasRunningFlow());
    }

    void AwaitFlows() const {
        StepWhile([] { return true; });
    }

private:
    test::TemporaryFolder data;
    MatchDriver* driver = nullptr;
};

// Run it alone: whatever ran before has already opened the window and loaded the art.
void LaunchToFirstMenuFrame(benchmark::State& state) {
    for (auto _ : state) const RunningGame game;
}
BENCHMARK(LaunchToFirstMenuFrame)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// The time is that of a whole frame; `unpaintedMs` is the same frame without vertices or pixels.
void MenuFrame(benchmark::State& state, void (*open)(MatchDriver&)) {
    constexpr int UnpaintedFrames = 200;
    const RunningGame game;
    open(*game);
    App::Step();
    for (auto _ : state) App::Step();

    App::SetPictureDrawing(false);
    const Stopwatch unpainted;
    for (int i = 0; i < UnpaintedFrames; ++i) App::Step();
    state.counters["unpaintedMs"] = unpainted.Milliseconds() / UnpaintedFrames;
}

template <void (MatchDriver::*Hook)()>
void Open(MatchDriver& driver) {
    (driver.*Hook)();
}

template <int Tab>
void OpenEditor(MatchDriver& driver) {
    driver.AbrirEditorParaCaptura("Top");
    driver.AbaDoEditorParaCaptura(Tab);
}

void TimeWholeFrames(benchmark::internal::Benchmark* frames) {
    frames->Iterations(60)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(MenuFrame, lobby, [](MatchDriver&) {})->Apply(TimeWholeFrames);
BENCHMARK_CAPTURE(MenuFrame, squad, Open<&MatchDriver::AbrirEquipeParaCaptura>)
    ->Apply(TimeWholeFrames);
BENCHMARK_CAPTURE(MenuFrame, catalogue, Open<&MatchDriver::AbrirCatalogoParaCaptura>)
    ->Apply(TimeWholeFrames);
BENCHMARK_CAPTURE(MenuFrame, season, Open<&MatchDriver::AbrirTemporadaParaCaptura>)
    ->Apply(TimeWholeFrames);
BENCHMARK_CAPTURE(MenuFrame, friends, Open<&MatchDriver::AbrirAmigosParaCaptura>)
    ->Apply(TimeWholeFrames);
BENCHMARK_CAPTURE(MenuFrame, settings, Open<&MatchDriver::AbrirConfiguracoesParaCaptura>)
    ->Apply(TimeWholeFrames);
BENCHMARK_CAPTURE(MenuFrame, editorOperator, OpenEditor<0>)->Apply(TimeWholeFrames);
BENCHMARK_CAPTURE(MenuFrame, editorModules, OpenEditor<1>)->Apply(TimeWholeFrames);
BENCHMARK_CAPTURE(MenuFrame, editorEquipment, OpenEditor<2>)->Apply(TimeWholeFrames);

void TrainingConfirmedToFirstBattleFrame(benchmark::State& state) {
    const test::ServerProcess server;
    const RunningGame game(server.Url());
    game.AwaitFlows();
    for (auto _ : state) {
        game->ConfirmarBusca(ModoPartida::Treino);
        game.StepWhile([&] { return game->UltimaSuperficieRenderizadaParaQA() != "replay"; });
    }
    if (!game->Playback()) state.SkipWithError("The match never began.");
}
BENCHMARK(TrainingConfirmedToFirstBattleFrame)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != "VmRSS:";) continue;
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

// Whole matches in virtual time, a few of whose frames are drawn. The server must share that clock,
// so it runs in this process and its memory counts too. Run it alone.
void MemoryOverTenMatches(benchmark::State& state) {
    constexpr int FramesForAPicture = 100;
    std::atomic<std::int64_t> now = Time::UnixMilliseconds();
    const test::TemporaryFolder serverData;
    const server::GameServer server(
        {.dataFolder = serverData.Path(), .port = 0, .botWaitMs = 0, .clock = [&] {
             return now.load();
         }});
    const RunningGame game(server.Url());
    Time::UseVirtual(0.1);
    game.AwaitFlows();
    for (auto _ : state) {
        game->ConfirmarBusca(ModoPartida::Casual);
        while (!game->Reward() && (game->HasRunningFlow() || !game->EmMenu())) {
            App::SetPictureDrawing(Time::Frame() % FramesForAPicture == 0);
            now = Time::UnixMilliseconds();
            App::Step();
        }
        if (!game->Reward()) return state.SkipWithError("A match ended without its reward.");
        game->VoltarAoLobby();
        App::Step();
        state.counters.try_emplace("firstMB", ResidentMegabytes());
        state.counters["lastMB"] = ResidentMegabytes();
    }
}
BENCHMARK(MemoryOverTenMatches)->Iterations(10)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace kvr
