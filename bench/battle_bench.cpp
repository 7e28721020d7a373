// What the 3D battle costs at 1280 x 720: a fight of all ten heroes, and building the battlefield.
#include <algorithm>
#include <cstdlib>

#include <benchmark/benchmark.h>

#include "client/presentation/bridge/sim_bridge.h"
#include "client/presentation/bridge/view_bridge.h"
#include "client/presentation/world/battlefield.h"
#include "platform/app/app.h"
#include "platform/app/time.h"
#include "platform/render/scene_renderer.h"
#include "platform/scene/scene.h"
#include "sim/engine/match.h"

namespace kvr {
namespace {

constexpr int Seed = 77001;

// By then the minion waves have met in the middle of the map.
constexpr int FightTick = 2000;

// Nobody dies or gets away, so the fight lasts as long as the benchmark.
class Brawl : public Component {
public:
    void Awake() override {
        while (match.Tick < FightTick) match.Step();
        stage.BuildEnvironment(match);
        stage.BuildCamera();
        stage.ApplyView(match.Map(), TeamSide::Team1);
        stage.mirrorCam->FocusFree(SimBridge::ToWorld(center));
        bridge.Show({.match = &match, .mirrorCam = stage.mirrorCam, .worldFog = stage.worldFog});
    }

    void Update() override {
        frame = {};
        int slot = 0;
        for (Unit* hero : match.Heroes()) {
            hero->Hp = hero->MaxHp;
            const SimVec2 post = SimVec2::FromInts(slot % 5 * 2 - 4, slot < 5 ? -2 : 2);
            if (!Within(hero->Pos, center, Fix::FromInt(7))) hero->Pos = center + post;
            ++slot;
        }
        match.Step();
        bridge.SyncViews(true);
        bridge.RenderViews(1);
    }

    void LateUpdate() override { Scene::Create("Timer").Add<Finish>(*this); }

    double updateMs = 0;

private:
    // Being the newest component, it stops the watch after all the others, just before the drawing.
    struct Finish : Component {
        explicit Finish(Brawl& brawl) : brawl(brawl) {}
        void LateUpdate() override {
            brawl.updateMs = brawl.frame.Milliseconds();
            Object().Destroy();
        }
        Brawl& brawl;
    };

    Stopwatch frame;
    const SimVec2 center = SimVec2::FromInts(72, 72);
    Match match{Match::TicksPerSecond, Seed};
    Battlefield stage;
    ViewBridge bridge;
};

// "ownMs" is the frame without the graphics driver: the simulation, the views and the batching.
void TenHeroFightFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    App::Open();
    Time::UseVirtual(1.0 / Match::TicksPerSecond);
    const Brawl& brawl = Scene::Create("Brawl").Add<Brawl>();
    for (int frame = 0; frame < 30; ++frame) App::Step();

    RenderStats most;
    double ownMs = 0;
    for (auto _ : state) {
        App::Step();
        const RenderStats stats = SceneRenderer::Stats();
        ownMs += brawl.updateMs + stats.prepareMilliseconds;
        most.drawCalls = std::max(most.drawCalls, stats.drawCalls);
        most.triangles = std::max(most.triangles, stats.triangles);
    }
    state.counters["maxDrawCalls"] = most.drawCalls;
    state.counters["maxTriangles"] = most.triangles;
    state.counters["ownMs"] = {ownMs, benchmark::Counter::kAvgIterations};
    App::Reset();
    Time::UseReal();
}
BENCHMARK(TenHeroFightFrame)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

void BuildBattlefield(benchmark::State& state) {
    const Match match(Match::TicksPerSecond, Seed);
    Battlefield stage;
    for (auto _ : state) {
        stage.BuildEnvironment(match);
        Scene::FreeDestroyed();
    }
    App::Reset();
}
BENCHMARK(BuildBattlefield)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kvr
