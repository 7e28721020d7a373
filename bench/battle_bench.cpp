// What the 3D battle costs: a frame of a ten-hero fight, and setting a battlefield up.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include <benchmark/benchmark.h>

#include "client/match-ui/hud/replay_hud.h"
#include "client/ui-toolkit/text/ui_scale.h"
#include "platform/app/app.h"
#include "platform/app/screen.h"
#include "platform/app/time.h"
#include "platform/app/window.h"
#include "platform/audio/audio_mixer.h"
#include "platform/render/scene_renderer.h"
#include "platform/scene/scene.h"
#include "tests/client/battle-harness/battle_viewer.h"

namespace kvr {
namespace {

constexpr int FightSeconds = 20;
constexpr int FramesPerSecond = 30;
constexpr int WarmUpFrames = 30;  // models load and shaders compile
constexpr int FightFrames = FightSeconds * FramesPerSecond - WarmUpFrames;

test::BattleViewer& OpenViewer() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Screen::SetResolution(1280, 720);
    App::Open();
    Time::UseVirtual(1.0 / FramesPerSecond);
    return test::BattleViewer::Create();
}

test::BattleViewer& OpenFight() {
    test::BattleViewer& viewer = OpenViewer();
    viewer.Watch(test::TeamFight::Record(FightSeconds));
    viewer.battlefield.mirrorCam->FocusFree(Vec3(viewer.match->Map().Size.ToDouble() / 2));
    for (int i = 0; i < WarmUpFrames; ++i) App::Step();
    return viewer;
}

void CloseViewer() {
    App::Reset();
    Time::UseReal();
}

// A frame without its picture, and the milliseconds that it took.
double UpdateScene() {
    const Stopwatch work;
    Scene::FreeDestroyed();
    Time::BeginFrame();
    AudioMixer::Advance(Time::UnscaledDelta());
    Scene::Update();
    Scene::Animate();
    Scene::LateUpdate();
    return work.Milliseconds();
}

// The time is that of a whole frame, drawing included. `ownMs` leaves the graphics driver out: it
// is the updates of the scene plus the renderer's culling, skinning and batching.
void TenHeroFightFrame(benchmark::State& state) {
    OpenFight();
    RenderStats peak;
    std::vector<double> ownMilliseconds;
    for (auto _ : state) {
        const double update = UpdateScene();
        window::BeginFrame();
        SceneRenderer::DrawFrame();
        window::Present();  // waits until the picture is finished
        const RenderStats frame = SceneRenderer::Stats();
        ownMilliseconds.push_back(update + frame.prepareMilliseconds);
        peak.drawCalls = std::max(peak.drawCalls, frame.drawCalls);
        peak.triangles = std::max(peak.triangles, frame.triangles);
    }
    std::ranges::sort(ownMilliseconds);
    state.counters["ownMsMedian"] = ownMilliseconds[ownMilliseconds.size() / 2];
    state.counters["ownMsP95"] = ownMilliseconds[ownMilliseconds.size() * 95 / 100];
    state.counters["peakDrawCalls"] = peak.drawCalls;
    state.counters["peakTriangles"] = peak.triangles;
    CloseViewer();
}
BENCHMARK(TenHeroFightFrame)
    ->Iterations(FightFrames)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

class HudOverViewer : public Component {
public:
    explicit HudOverViewer(const test::BattleViewer& viewer) : viewer(viewer) {}

    void OnGui() override {
        UIScale::Aplicar();
        selected = ReplayHudUI::Desenhar(viewer.match.get(), &*viewer.playback, TeamSide::Team1,
                                         selected, false);
    }

private:
    const test::BattleViewer& viewer;
    int selected = -1;
};

// The same fight through the real frame loop, under its heads-up display.
void TenHeroFightWithHudFrame(benchmark::State& state) {
    test::BattleViewer& viewer = OpenFight();
    Scene::Create("Hud").Add<HudOverViewer>(viewer);
    App::Step();
    for (auto _ : state) App::Step();
    CloseViewer();
}
BENCHMARK(TenHeroFightWithHudFrame)
    ->Iterations(FightFrames)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// From the first segment to a view for every unit: the match, the scenery and the models.
void BattlefieldSetUp(benchmark::State& state) {
    test::BattleViewer& viewer = OpenViewer();
    App::SetSceneDrawing(false);
    const Replay replay = test::TeamFight::Record(1);
    for (auto _ : state) {
        viewer.Watch(replay);
        App::Step();
    }
    CloseViewer();
}
BENCHMARK(BattlefieldSetUp)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kvr
