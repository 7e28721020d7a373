/*
 * Draws the review screen of a replay: a bar of controls on top, both teams at the sides, and
 * details and recent events in the strip at the bottom. Draw returns the one action pressed in the
 * bar and leaves the playback to the caller. All placement comes from LayoutNow, so hit tests and
 * drawing agree while the screen size stays the same. Tabs, scrolling and the selected unit live
 * in one state shared by the panels; selecting a row in a team decides what the detail panel
 * shows.
 */
#include "client/match-ui/hud/review_bar.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "base/text.h"
#include "client/match-ui/hud/build_readout.h"
#include "client/match-ui/hud/hud_kit.h"
#include "client/match-ui/hud/intention_texts.h"
#include "client/match-ui/replay/replay_playback.h"
#include "client/match-ui/replay/replay_review.h"
#include "client/ui-toolkit/text/art_cache.h"
#include "client/ui-toolkit/text/textos.h"
#include "client/ui-toolkit/text/ui_scale.h"
#include "client/ui-toolkit/text/vocabulary.h"

namespace kvr {
namespace {

using Readout = MatchBuildReadoutUI;
using Row = Readout::Row;

constexpr int ListedEvents = 5;

struct TeamPanel {
    std::string_view titleKey;
    std::string_view control;
    int tab = 0;
    Vec2 scroll{0};
};

// It carries over from one review to the next.
struct State {
    TeamPanel own{.titleKey = "approved.build.own", .control = "review-own"};
    TeamPanel rival{.titleKey = "approved.build.rival", .control = "review-rival"};
    // Counted from 0 among the tabs of the detail panel; DrawDetails gets it shifted by ItemsTab.
    int detailTab = 0;
    // One selection for both teams, by unit id; -1 until a first row is found.
    int selected = -1;
} state;

struct Layout {
    Rect bar, own, rival, minimap, detail, events;

    // Leaves out the minimap, which Draw neither paints nor blocks. Contains is therefore false
    // over it, and callers have to test MinimapArea themselves.
    std::array<Rect, 5> Panels() const { return {bar, own, rival, detail, events}; }
};

// The bottom strip keeps to the bottom of the screen, and the teams take what is left above it.
Layout LayoutNow() {
    constexpr float StripHeight = 89;
    constexpr float TeamsTop = 49;
    const float width = UIScale::Largura();
    const float stripTop = UIScale::Altura() - 8 - StripHeight;
    const float teamWidth = std::min(width * 0.32f, 208.0f);
    // On a screen 400 high the strip starts at 303 and the teams get their full 210. At 320 high
    // it starts at 223 and they shrink to 170, keeping a gap of 4.
    const float teamHeight = std::min(210.0f, stripTop - 4 - TeamsTop);
    // The 290 taken off the detail width are 109 to its left, a gap of 4 and the 177 from the
    // events to the screen's edge. On a width of 800 it runs from 109 to 619, and the events start
    // at 623.
    return {.bar = {4, 4, width - 8, 42},
            .own = {4, TeamsTop, teamWidth, teamHeight},
            .rival = {width - teamWidth - 4, TeamsTop, teamWidth, teamHeight},
            .minimap = {4, stripTop, 101, StripHeight},
            .detail = {109, stripTop, std::max(1.0f, width - 290), StripHeight},
            .events = {width - 177, stripTop, 173, StripHeight}};
}

std::string_view LabelKey(ReplayEventoTipo type) {
    switch (type) {
        case ReplayEventoTipo::Abate: return "revisao.abate";
        case ReplayEventoTipo::Estrutura: return "revisao.estrutura";
        case ReplayEventoTipo::Morte: return "revisao.morte";
        case ReplayEventoTipo::Configuracao: return "revisao.configuracao";
        default: return "revisao.objetivo";
    }
}

std::string CaptionOf(const ReplayReview& review, const ReplayPlayback& playback) {
    const ReplayEvento* moment = review.Momento();
    // A selected moment shows its own time, not the position of the playback, which may have moved
    // on. Tick 4500 at 30 ticks a second gives 150 seconds, shown as 2 minutes and 30 seconds.
    const int seconds = (moment ? moment->Tique : playback.Tick()) / playback.TicksPerSecond();
    if (!moment) return Textos::T("revisao.operacao", seconds / 60, seconds % 60);
    // Indice counts from 0, and the player reads it from 1.
    return Textos::T("revisao.momento", review.Indice() + 1, review.Momentos().size(), seconds / 60,
                     seconds % 60, Textos::T(LabelKey(moment->Tipo)));
}

bool StepButton(const Rect& r, std::string_view control, std::string_view key, bool possible) {
    const gui::StateScope scope;
    // Can only narrow: where the surroundings are already disabled, the button stays so even if
    // the step is possible.
    gui::SetEnabled(gui::Enabled() && possible);
    return HudKit::Button(r, control, Textos::T(key));
}

ReplayReviewAction DrawBar(const Rect& bar, const ReplayReview& review,
                           const ReplayPlayback& playback, bool playing) {
    using enum ReplayReviewAction;
    const float brandWidth = bar.width * 0.21f;
    const Rect controls = bar.At(brandWidth + 7, 7, bar.width * 0.51f, 28);
    // The right edge is a screen position, not an offset within the bar. As the bar starts at 4,
    // its width less 3 ends 7 short of its right side, matching the 7 on the left; moving the bar
    // would break that.
    const Rect result =
        Rect::FromEdges(controls.Right() + 4, controls.y, bar.width - 3, controls.Bottom());
    // The offset runs from the right end of the controls to the left side of the button. Play
    // covers 141 to 58 from the end and next 54 to 4, while the caption stops at 147, clear of
    // both.
    const auto fromRight = [&](float offset, float width) {
        return controls.At(controls.width - offset, 0, width, controls.height);
    };

    HudKit::Panel(bar);
    HudKit::Label(bar.At(7, 3, brandWidth - 5, 34),
                  "KARVU VELLOMAR\n" + Textos::T("approved.review.title"),
                  HudKit::Type(10, {.face = Face::Bold, .wrap = true}));
    HudKit::Label(
        controls.At(57, -5, std::max(1.0f, controls.width - 204), 36), CaptionOf(review, playback),
        HudKit::Type(9, {.color = HudKit::Muted, .align = Align::MiddleCenter, .wrap = true}));

    // Every control is drawn in every pass; the first one pressed, in this order, is the answer.
    const bool previous = StepButton(controls.At(0, 0, 50, controls.height), "review-previous",
                                     "revisao.anterior", review.PodeAnterior());
    const bool next =
        StepButton(fromRight(54, 50), "review-next", "revisao.proximo", review.PodeProximo());
    const bool toggle = HudKit::Button(fromRight(141, 83), "review-play",
                                       Textos::T(playing ? "revisao.pausar" : "revisao.reproduzir"),
                                       MMAction::Primary);
    const bool back = HudKit::Button(result, "review-result", Textos::T("revisao.voltar"));
    if (previous) return Previous;
    if (next) return Next;
    if (toggle) return TogglePlay;
    return back ? Result : None;
}

void DrawTeam(const Rect& panel, TeamPanel& team, std::span<const Row> rows) {
    HudKit::Panel(panel);
    HudKit::Label(panel.At(8, 4, panel.width - 16, 17), Textos::T(team.titleKey), HudKit::Strong());
    // The control's name goes into that of the tabs, as in "review-own-tab", so that the two teams
    // do not share one control.
    team.tab = Readout::Tabs(panel.At(5, 23, panel.width - 10, 18),
                             fmt::format("{}-tab", team.control), team.tab, false);
    // Passes the selection in and takes back the one that holds afterwards. The rival panel is
    // drawn second and starts from what the own panel left, so a row chosen in either becomes the
    // common selection.
    state.selected = Readout::DrawRows(panel.Inset(4, 44, 4, 4), team.control, rows, team.tab,
                                       team.scroll, state.selected, false);
}

// Looks for the selected id among the own rows and then the rival's, and falls back on the first
// own row. Without own rows the fallback is null, even if the rival has some. The result points
// into the caller's rows and lasts no longer than they do.
const Row* Subject(std::span<const Row> own, std::span<const Row> rival) {
    for (const std::span<const Row> rows : {own, rival}) {
        const auto found = std::ranges::find(rows, state.selected, &Row::Id);
        if (found != rows.end()) return &*found;
    }
    return own.empty() ? nullptr : &own.front();
}

void DrawDetail(const Rect& panel, const Row* row) {
    HudKit::Panel(panel);
    if (!row) return;
    constexpr float TextLeft = 69;
    // The tabs start at 43 percent of the panel, at most 142 in, and the text ends 3 before them.
    // In a panel 510 wide the text runs from 69 to 139.
    const Rect views = panel.Inset(std::min(panel.width * 0.43f, 142.0f), 5, 6, 8);
    const Rect text = Rect::FromEdges(panel.x + TextLeft, views.y, views.x - 3, views.Bottom());

    HudKit::Portrait(panel.At(5, 5, 58, 76), ArtCache::Retrato(row->Portrait));
    HudKit::Label(text.At(0, 0, text.width, 20), NomeCurto(row->Name, "?"), HudKit::Strong(),
                  row->Name);
    // Stats come as one line with dots between them; each dot becomes a line break to fit the
    // narrow column.
    HudKit::Label(text.At(0, 20, text.width, 42),
                  ReplaceAll(row->Stats, " · ", "\n") + "\nKDA " + row->Kda, HudKit::Type(9));
    state.detailTab =
        Readout::Tabs(views.At(0, 0, views.width, 20), "review-detail-tab", state.detailTab, false);
    Readout::DrawDetails(views.Inset(0, 24, 0, 0), *row, state.detailTab + Readout::ItemsTab,
                         HudKit::Ink);
}

std::string EventText(const ReplayEvento& event, const ReplayPlayback& playback, int own) {
    if (event.Tipo == ReplayEventoTipo::Intencao) return IntencaoUI::Nome(event.Rotulo);
    // A kill by anyone outside the own team gets its own wording; the remaining events read the
    // same for both sides.
    const bool rivalKill =
        event.Tipo == ReplayEventoTipo::Abate && playback.TeamOf(event.AtorId) != own;
    return Textos::T(rivalKill ? "evento.abateRival" : LabelKey(event.Tipo));
}

void DrawEvents(const Rect& panel, const ReplayPlayback& playback, int own) {
    HudKit::Panel(panel);
    HudKit::Label(panel.At(5, 3, panel.width - 10, 14), Textos::T("approved.review.events"),
                  HudKit::Strong());
    const auto story = playback.Events().Story(playback.Tick());
    // Reads the story from its end, so the newest event is on top. Five rows start at 20 to 68 and
    // end at 80, within the strip's 89. The lower of the two counts keeps the index inside a
    // shorter or empty story.
    for (int i = 0; i < std::min<int>(ListedEvents, std::ssize(story)); ++i) {
        const ReplayEvento& event = story.rbegin()[i];
        HudKit::Label(panel.At(5, 20 + 12 * i, panel.width - 10, 12),
                      MatchClock(event.Tique / playback.TicksPerSecond()) + "  " +
                          EventText(event, playback, own),
                      HudKit::Type(8));
    }
}

}  // namespace

Rect ReplayReviewUI::Area() {
    return LayoutNow().bar;
}

Rect ReplayReviewUI::MinimapArea() {
    return LayoutNow().minimap;
}

bool ReplayReviewUI::Contains(Vec2 point) {
    return std::ranges::any_of(LayoutNow().Panels(),
                               [&](const Rect& panel) { return panel.Contains(point); });
}

ReplayReviewAction ReplayReviewUI::Draw(const ReplayReview& review, const ReplayPlayback& playback,
                                        bool playing, int own) {
    const Layout at = LayoutNow();
    // The panels claim their area before anything is drawn, so that a tap on them does not reach
    // what lies beneath.
    for (const Rect& panel : at.Panels()) gui::BlockBeneath(panel);
    const ReplayReviewAction action = DrawBar(at.bar, review, playback, playing);

    const std::vector<Row> ownRows = Readout::Replay(playback, own, own, false);
    // Sides are the indices 0 and 1, so 1 - own is the rival; any other value of `own` would break
    // this.
    const std::vector<Row> rivalRows = Readout::Replay(playback, 1 - own, own, false);
    const Row* subject = Subject(ownRows, rivalRows);
    // Writes the fallback back, so that the highlighted row and the details agree. The subject is
    // taken before the teams are drawn: a row tapped in this pass reaches the detail panel in the
    // next one.
    if (subject) state.selected = subject->Id;
    DrawTeam(at.own, state.own, ownRows);
    DrawTeam(at.rival, state.rival, rivalRows);
    DrawDetail(at.detail, subject);
    DrawEvents(at.events, playback, own);
    return action;
}

// Brings back the first tabs, the unscrolled lists and no selection, which otherwise carry over
// into the next review.
void ReplayReviewUI::Reset() {
    state = {};
}

}  // namespace kvr
