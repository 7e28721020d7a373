/*
 * Draws the result of a local match and returns the choice made in its action bar. One static
 * ScreenState holds the result page, and each pass loads the match's figures into it again, so
 * Desenhar can be called with nothing but the match and the reward. What the player has set on the
 * page survives from pass to pass until PageFor sees another match or Reset replaces the state.
 */
#include "client/match-ui/results/resultado_ui.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "client/match-ui/results/result_header.h"
#include "client/match-ui/results/result_page.h"
#include "client/ui-toolkit/text/textos.h"
#include "sim/engine/match.h"

namespace kvr {
namespace {

// Rows start at 60 with and without headings, so they stay put when the tab changes.
constexpr result::TeamMetrics Metrics{
    .headingsTop = 40,
    .kdaRowsTop = 60,
    .rowsTop = 60,
    .portraitWidth = 148,
    .emblemLeft = 172,
    .emblemSize = {38, 44},
    .nameLeft = 224,
    .nameShare = 0.28f,
    .nameMaxWidth = 230,
    .nameTop = 18,
    .nameHeight = 44,
    .nameSize = 32,
    .laneTop = 62,
    .laneHeight = 34,
    .laneSize = 24,
    .dataMargin = 16,
    .badgeSize = {27, 23},
    .badgeTextSize = 17,
};

// Tells one finished match from the next, which may well be built at the same address.
struct Source {
    int seed = 0;
    // A tick of -1 marks a state that has shown no match yet, so the first match counts as new.
    int lastTick = -1;
    int side = 0;

    bool operator==(const Source&) const = default;
};

struct ScreenState {
    result::Page page{Metrics, MatchBuildReadoutUI::KdaTab};
    Source source;
};

ScreenState& State() {
    static ScreenState state;
    return state;
}

// Ten heroes are few enough to read again in every pass.
result::Page& PageFor(const Match& match, int side, int ticksPerSecond) {
    ScreenState& state = State();
    // The figures are loaded before the check below, so StartOver runs on a page that already
    // holds the new match.
    state.page.Load(ResultFigures::Of(match, side, ticksPerSecond),
                    MatchBuildReadoutUI::Local(match, side, side, true));
    const Source source{match.Seed, match.Tick, side};
    // exchange stores the new source and hands back the old one, so StartOver runs once per change
    // and not in every pass. A change of side alone also counts.
    if (std::exchange(state.source, source) != source) state.page.StartOver();
    return state.page;
}

// 1500 becomes "+1500", -300 keeps its own sign and 0 has none.
std::string Diferenca(int value) {
    return fmt::format("{}{}", value > 0 ? "+" : "", value);
}

result::Reading ReadingOf(const ResultFigures& figures) {
    // A missing economy figure is shown as 0.
    return {.columns = {{{result::Versus(figures.kills), "resultado.abates"},
                         {Diferenca(figures.economy.value_or(0)), "resultado.economia"},
                         {result::Versus(figures.structures), "resultado.estruturas"}}},
            .text = Leitura(figures),
            .rewardHeight = 100};
}

void DrawHeader(const Rect& area) {
    const Rect title = area.At(24, 0, std::min(area.width * 0.36f, 440.0f), 58);
    deck::Plate(title);
    deck::Label(title.Inset(28, 0), result::GameTitle, 26, {.face = Face::Bold});

    const Rect status = area.At(area.width - 380, 0, 380, 58);
    deck::Plate(status);
    deck::Label(status, Textos::T("resultado.encerrado"), 27,
                {.face = Face::Bold, .align = Align::MiddleCenter});
}

void DrawVerdict(const Rect& block, const result::Page& page) {
    deck::Plate(block);
    result::Outcome(block.At(18, 3, block.width - 36, 120), page.Verdict(), {104, 50},
                    page.Figures().won);
    deck::Label(block.At(18, 123, block.width - 36, 38), page.Summary(), 28,
                {.color = DeckArt::Muted});
}

}  // namespace

EscolhaDeResultado ResultadoUI::Desenhar(const Match& match, int lado, MatchRewards recompensa,
                                         bool temRecompensa, int ticksPorSegundo) {
    // The default choice stands for no choice while the art loads.
    if (!DeckArt::Ready()) return {};
    result::Page& page = PageFor(match, lado, ticksPorSegundo);
    const DeckFrame frame;
    gui::BlockBeneath();

    const Rect area = result::FitPage(frame);
    const Rect panels = area.Inset(12, 68, 12, 170);
    // Of 1000 units the left panel takes 380, and the right one starts at 396 and keeps 604.
    const Rect left = panels.At(0, 0, panels.width * 0.38f, panels.height);
    const Rect right = panels.Inset(left.width + 16, 0, 0, 0);
    const Rect verdict = left.At(18, 18, left.width - 36, 174);
    // The verdict block ends at 192 within the left panel, so this plate begins 16 below it.
    const Rect readingPlate = left.Inset(18, 208, 18, 18);
    const Rect team = right.Inset(22, 18);

    DrawHeader(area);
    deck::Plate(left);
    deck::Plate(right);
    DrawVerdict(verdict, page);

    result::Reading reading = ReadingOf(page.Figures());
    // The reward stays unset without temRecompensa, whatever recompensa holds.
    if (temRecompensa) reading.reward = recompensa;
    deck::Plate(readingPlate);
    page.DrawReading(readingPlate.Inset(24, 18), reading);

    // The tabs take the right 55% of the line whose left 44% holds DrawTeam's title. They come
    // first so that a click already counts for the rows below.
    page.DrawTabs(team.At(team.width * 0.45f, 0, team.width * 0.55f, 38), 4, 18);
    page.DrawTeam(team);
    return page.DrawActions({area.x, panels.Bottom() + 12, area.width, 126},
                            "local-result-action-");
}

bool ResultadoUI::ContratoDisponivel() {
    return result::ContratoDisponivel();
}

void ResultadoUI::Reset() {
    // Also forgets the source, so the next match starts over even if it is the same one.
    State() = {};
}

}  // namespace kvr
