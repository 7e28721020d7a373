/*
 * Draws the result screen of a streamed match anew on each call and returns what the player picked
 * in it. One static state holds the page and the source it was loaded from, and PageFor reloads
 * the page when the playback's serial or revision, the side or the language differs. Desenhar then
 * places the header, the reading on the left, the squad on the right and the actions below,
 * stopping early if the review button is clicked.
 */
#include "client/match-ui/results/replay_resultado_ui.h"

#include "client/match-ui/replay/replay_playback.h"
#include "client/match-ui/results/result_header.h"
#include "client/match-ui/results/result_page.h"
#include "client/ui-toolkit/text/textos.h"

namespace kvr {
namespace {

constexpr result::TeamMetrics Metrics{
    .headingsTop = 112,
    .kdaRowsTop = 130,
    .rowsTop = 116,
    .portraitWidth = 112,
    .emblemLeft = 140,
    .emblemSize = {30, 36},
    .nameLeft = 184,
    .nameShare = 0.22f,
    .nameMaxWidth = 190,
    .nameTop = 8,
    .nameHeight = 36,
    .nameSize = 29,
    .laneTop = 43,
    .laneHeight = 26,
    .laneSize = 21,
    .dataMargin = 8,
    .scoreBesideBuild = true,
    .kdaFromReadout = true,
    .badgeSize = {23, 20},
    .badgeTextSize = SmallestDeckType,
};

// What the page's figures and texts were made from.
struct Source {
    std::uint64_t serial = 0;
    int revision = 0;
    int side = 0;
    Textos::Idioma language{};

    // Compares all the fields, so a field added here also causes a reload when it changes.
    bool operator==(const Source&) const = default;
};

struct ScreenState {
    result::Page page{Metrics, MatchBuildReadoutUI::ItemsTab};
    Source source;
};

ScreenState& State() {
    static ScreenState state;
    return state;
}

result::Page& PageFor(const ReplayPlayback& playback, int side) {
    ScreenState& state = State();
    const Source source{playback.Serial(), playback.Revision(), side, Textos::Atual()};
    if (source != state.source) {
        state.page.Load(ResultFigures::Of(playback, side),
                        MatchBuildReadoutUI::Replay(playback, side, side, true));
        // This has to follow Load, because it selects from the new figures. A new revision of the
        // same match keeps the player's selection.
        if (source.serial != state.source.serial) state.page.StartOver();
        state.source = source;
    }
    return state.page;
}

result::Reading ReadingOf(const ResultFigures& figures) {
    return {.columns = {{{result::Versus(figures.kills), "resultado.abates"},
                         {result::Versus(figures.structures), "resultado.estruturas"},
                         {result::Versus(figures.objectives), "resultado.objetivos"}}},
            .text = Textos::T("resultado.interpretation") + '\n' + Leitura(figures),
            .rewardHeight = 120};
}

// The button gets an empty caption; the glyph and the text are drawn over it afterwards.
bool ReviewButton(const Rect& rect) {
    const bool clicked = DeckArt::Button(rect, "replay-review", "");
    IndustrialGlyph::Draw(rect.At(16, 10, 32, 32), Glyph::Play, DeckArt::Ink);
    deck::Label(rect.At(58, 0, 253, 52), Textos::T("resultado.rever"), 24,
                {.face = Face::Bold, .align = Align::MiddleCenter});
    return clicked;
}

}  // namespace

EscolhaDeResultado ReplayResultadoUI::Desenhar(const ReplayPlayback& playback, int side,
                                               MatchRewards reward, bool hasReward,
                                               std::string_view erroResultado,
                                               const std::function<void()>& tentarResultado) {
    if (!DeckArt::Ready()) return {};
    result::Page& page = PageFor(playback, side);
    const DeckFrame frame;
    gui::BlockBeneath();

    const Rect area = result::FitPage(frame);
    // The top inset of 164 clears the 158-high status plate. Of the 156 at the bottom, the actions
    // take a gap of 12 and a height of 112, which leaves 32 free.
    const Rect panels = area.Inset(0, 164, 0, 156);
    const Rect left = panels.At(0, 0, panels.width * 0.35f, panels.height);
    // With panels 1000 wide, the left plate takes 350 and the right one starts at 366.
    const Rect right = panels.Inset(left.width + 16, 0, 0, 0);
    const Rect team = right.Inset(18, 14);

    result::Outcome(result::Header(area, page.Summary()), page.Verdict(), {70, 34},
                    page.Figures().won, {.face = Face::Bold});
    deck::Plate(left);
    deck::Plate(right);

    result::Reading reading = ReadingOf(page.Figures());
    if (hasReward) reading.reward = reward;
    reading.failure = erroResultado;
    // Calling an empty std::function throws, so it is tested before the call.
    if (page.DrawReading(left.Inset(26, 20), reading) && tentarResultado) tentarResultado();

    // Until the stream is complete the button is not even drawn.
    if (playback.StreamComplete() && ReviewButton(team.At(team.width - 325, 0, 325, 52))) {
        return {AcaoDeResultado::ReverPartida};
    }
    page.DrawTabs(team.At(0, 62, team.width, 48), 6, 24);
    page.DrawTeam(team);
    return page.DrawActions(panels.At(0, panels.height + 12, panels.width, 112),
                            "replay-result-action-");
}

void ReplayResultadoUI::Reset() {
    // Replaces the page and its source together, so the remembered source never describes figures
    // that are gone.
    State() = {};
}

}  // namespace kvr
