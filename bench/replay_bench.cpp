// That a streamed match costs no more at its end than in its first minute. The argument is the
// minute; every minute repeats the same segment, so that only the length of the past differs.
#include <algorithm>
#include <cstdlib>
#include <ctime>

#include <benchmark/benchmark.h>

#include "client/match-ui/hud/replay_hud.h"
#include "client/match-ui/replay/replay_playback.h"
#include "client/ui-toolkit/text/ui_scale.h"
#include "platform/app/app.h"
#include "platform/gui/gui.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "server/match_recording.h"

namespace kvr {
namespace {

constexpr int TicksPerMinute = 60 * Match::TicksPerSecond;
constexpr int SegmentsPerMinute = TicksPerMinute / server::SegmentTicks;
constexpr int LastMinute = PlayoutTickLimit / TicksPerMinute;

// Unlike the wall clock, this does not run while other work has the processor.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// A stretch of a real match in which somebody is killed.
const Replay& BusySegment() {
    static const Replay busy = [] {
        const std::vector<Replay> all = server::RecordMatch({.Seed = 7}, TeamSide::Team1);
        return *std::find_if(all.begin() + std::ssize(all) / 2, all.end() - 1, [](const Replay& s) {
            return std::ranges::count(s.Eventos, ReplayEventoTipo::Abate, &ReplayEvento::Tipo) > 0;
        });
    }();
    return busy;
}

Replay SegmentNumber(int number) {
    Replay segment = BusySegment();
    const int shift = (number + 1) * server::SegmentTicks - segment.DuracaoTiques;
    segment.DuracaoTiques += shift;
    for (ReplayQuadro& frame : segment.Quadros) frame.Tique += shift;
    for (ReplayEvento& event : segment.Eventos) event.Tique += shift;
    return segment;
}

ReplayPlayback Streamed(int segments) {
    ReplayPlayback playback(SegmentNumber(0), false);
    for (int i = 1; i < segments; ++i) playback.Append(SegmentNumber(i));
    playback.SeekToEndForQa();
    return playback;
}

// The time is the minute's median. A list that doubles makes one slow call, which `worstUs` shows.
void AppendSegment(benchmark::State& state) {
    const int first = 1 + (static_cast<int>(state.range()) - 1) * SegmentsPerMinute;
    for (auto _ : state) {
        ReplayPlayback playback = Streamed(first);
        std::vector<double> seconds;
        for (int i = first; i < first + SegmentsPerMinute; ++i) {
            Replay segment = SegmentNumber(i);
            const double start = ThreadSeconds();
            playback.Append(std::move(segment));
            seconds.push_back(ThreadSeconds() - start);
        }
        std::ranges::sort(seconds);
        state.SetIterationTime(seconds[seconds.size() / 2]);
        state.counters["worstUs"] = seconds.back() * 1e6;
    }
}
BENCHMARK(AppendSegment)
    ->Arg(1)
    ->Arg(LastMinute)
    ->Iterations(20)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void ReviewSeek(benchmark::State& state) {
    constexpr int Stride = 7919;
    ReplayPlayback playback = Streamed(LastMinute * SegmentsPerMinute);
    for (auto _ : state) playback.TryReview((playback.Tick() + Stride) % PlayoutTickLimit);
}
BENCHMARK(ReviewSeek)->Unit(benchmark::kMicrosecond);

class TimedHud : public Component {
public:
    TimedHud(const ReplayPlayback& playback, double& seconds)
        : playback(playback), seconds(seconds) {}

    void OnGui() override {
        const double start = ThreadSeconds();
        UIScale::Aplicar();
        selected = ReplayHudUI::Desenhar(nullptr, &playback, TeamSide::Team1, selected, false);
        seconds = ThreadSeconds() - start;
    }

private:
    const ReplayPlayback& playback;
    double& seconds;
    int selected = -1;
};

// Times the display's own pass, which the cost of presenting the window would otherwise hide.
void HudFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    App::Open();
    const ReplayPlayback playback = Streamed(static_cast<int>(state.range()) * SegmentsPerMinute);
    double seconds = 0;
    Scene::Create("Hud").Add<TimedHud>(playback, seconds);
    App::Step();
    for (auto _ : state) {
        App::Step();
        state.SetIterationTime(seconds);
    }
    App::Reset();
}
BENCHMARK(HudFrame)
    ->Arg(1)
    ->Arg(LastMinute)
    ->Iterations(200)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kvr
