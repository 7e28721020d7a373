// What a crowded menu costs, and the text fitting that screens repeat in every pass.
#include <cstdlib>

#include <benchmark/benchmark.h>

#include "client/ui-toolkit/command-deck/deck_controls.h"
#include "platform/app/app.h"
#include "platform/gui/painter.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"

namespace kvr {
namespace {

// Three scroll panels of rows with buttons over a page plate: the window is covered four times.
class CrowdedMenu : public Component {
public:
    // Begin comes before any drawing call, and the scroll area opened for a column is closed
    // before the next one opens.
    void OnGui() override {
        const DeckFrame frame;
        kit.Begin(frame);
        const Rect page = frame.SafeArea().Inset(16);
        kit.Quiet(page);
        for (int column = 0; column < 3; ++column) {
            // The columns start at 12, 554 and 1096, so each leaves a gap of 10 before the next
            // and the last one ends at 1628.
            const Rect area = page.At(12 + column * 542, 12, 532, page.height - 24);
            // The 2400 must follow the row count: 24 rows at a pitch of 100, the last ending at
            // 2392. One offset serves the three panels.
            const Rect list = kit.Scroll(area, scroll, 2400, "list", {.title = "OPERADORES"});
            for (int i = 0; i < 24; ++i) DrawRow(list.At(0, i * 100, list.width, 92), i == 2);
            kit.EndScroll();
        }
    }

private:
    void DrawRow(const Rect& row, bool selected) {
        kit.Plate(row, selected);
        kit.Label(row.At(24, 8, 380, 42), "Lâmina de Aço Temperado do Operador", {36, 22});
        kit.Label(row.At(24, 50, 380, 32), "Ataque · tier 3 · 2.800 créditos", 24);
        kit.Button(row.At(row.width - 84, 12, 70, 68), "add", "+");
    }

    DeckControls kit;
    Vec2 scroll{0};
};

void CrowdedMenuFrame(benchmark::State& state) {
    // Has to come before App::Open. The final 0 leaves a driver that is already set in the
    // environment alone.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    App::Open();
    Scene::Create("Menu").Add<CrowdedMenu>();
    // The first frame runs outside the loop, so its one-time work is not timed.
    App::Step();
    for (auto _ : state) App::Step();
    state.counters["drawCalls"] = gui::Painter::Stats().drawCalls;
    App::Reset();
}
BENCHMARK(CrowdedMenuFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void FitLabelThroughTwentySizes(benchmark::State& state) {
    for (auto _ : state) {
        // DoNotOptimize keeps the compiler from dropping a call whose result nobody reads.
        benchmark::DoNotOptimize(deck::FittedStyle("BUSCAR PRIMEIRA PARTIDA", {10, 40}, {42, 22}));
    }
}
BENCHMARK(FitLabelThroughTwentySizes)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kvr
