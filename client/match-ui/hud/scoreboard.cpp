/*
 * Draws the score plate and, once it is tapped, a page that sets both teams side by side.
 * DrawScore flips the open flag, and DrawDetails returns at once unless that flag is set and
 * clears it on closing. The match data comes in with each call as a HudSource, so the class itself
 * keeps just the flag, the chosen tab and two scroll offsets. Own and rival are worked out from
 * the side in facts, not from a fixed team.
 */
#include "client/match-ui/hud/scoreboard.h"

#include "client/match-ui/hud/hud_kit.h"
#include "client/ui-toolkit/text/textos.h"
#include "client/ui-toolkit/text/ui_scale.h"
#include "sim/engine/replay_recorder.h"

namespace kvr {
namespace {

// Worked out anew on each call, so DrawScore and DrawDetails agree on where the plate lies. On a
// width of 800 it starts at (800 - 230) / 2 = 285.
Rect ScorePlate() {
    constexpr float Width = 230;
    return {(UIScale::Largura() - Width) / 2, 4, Width, 42};
}

void DrawFigure(const Rect& r, std::string_view text, Color color) {
    HudKit::Label(
        r, text,
        HudKit::Type(16, {.face = Face::Display, .color = color, .align = Align::MiddleCenter}));
}

std::string MacroLine(const HudSource::Facts& facts) {
    using enum ReplayEventoTipo;
    // Asks for events whose actor is the id that AtorColetivo gives for the team, up to the
    // current tick, and not for those of its single units.
    const auto count = [&](ReplayEventoTipo type, TeamSide team) {
        return facts.events.Count(type, ReplayRecorder::AtorColetivo(team), facts.tick);
    };
    const TeamSide rival = Opponent(facts.side);
    // The order of the arguments matters to the text: structures own and rival, then objectives
    // own and rival.
    return Textos::T("hud.macro", count(Estrutura, facts.side), count(Estrutura, rival),
                     count(Objetivo, facts.side), count(Objetivo, rival));
}

}  // namespace

void Scoreboard::DrawScore(const HudSource& source) {
    constexpr float KillsWidth = 46;
    const HudSource::Facts& facts = source.facts;
    const Rect plate = ScorePlate();
    const Rect content = HudKit::Inside(plate, 7);
    const Rect figures = content.At(0, 0, content.width, 24);
    const Rect kills = figures.At(0, 0, KillsWidth, figures.height);

    HudKit::Panel(plate);
    DrawFigure(kills, std::to_string(source.Kills(facts.side)), HudKit::Ally);
    DrawFigure(kills.Moved(figures.width - KillsWidth, 0),
               std::to_string(source.Kills(Opponent(facts.side))), HudKit::Enemy);
    DrawFigure(figures.Inset(KillsWidth, 0), MatchClock(facts.tick / facts.ticksPerSecond),
               HudKit::Ink);
    HudKit::Label(content.At(2, 22, content.width - 4, 12), MacroLine(facts),
                  HudKit::Type(9, {.color = HudKit::Muted, .align = Align::MiddleCenter}));
    if (gui::Button(plate, {.name = "hud-score"})) open = !open;
}

void Scoreboard::DrawDetails(const HudSource& source) {
    if (!open) return;
    HudKit::Veil(0.64f);
    const Rect plate = MM_MobileLayout::Page(14).Inset(0, 18);
    const Rect content = HudKit::Inside(plate, 9);
    HudKit::Panel(plate);
    HudKit::Label(content.At(4, 0, content.width - 95, 27), Textos::T("approved.match.scoreboard"),
                  HudKit::Title());

    // What still shows of the score answers a second tap through the veil.
    const Rect score = ScorePlate();
    // A tap on either control leaves before the tabs and teams are drawn; the veil, panel and
    // title have already been drawn by then.
    if (gui::Button(score.At(0, 0, score.width, plate.y - score.y), {.name = "scoreboard-score"}) ||
        HudKit::Button(content.At(content.width - 86, 0, 86, 28), "scoreboard-close",
                       Textos::T("hud.config.close"))) {
        open = false;
        return;
    }
    // Both teams are drawn with this one tab, so their rows can be compared.
    buildTab = MatchBuildReadoutUI::Tabs(content.At(3, 32, content.width * 0.67f, 20),
                                         "scoreboard-tab", buildTab, true);
    const Rect teams = content.Inset(0, 57, 0, 0);
    DrawTeam(ColumnOf(teams, 0, 2, 6), source, true);
    DrawTeam(ColumnOf(teams, 1, 2, 6), source, false);
}

void Scoreboard::DrawTeam(const Rect& column, const HudSource& source, bool own) {
    const Rect header = column.At(0, 0, column.width, 20);
    HudKit::Card(header, own);
    HudKit::Label(header.Inset(6, 0),
                  Textos::T(own ? "approved.build.own" : "approved.build.rival"),
                  HudKit::Type(12, {.face = Face::Bold, .color = HudKit::CardInk(own)}));
    const TeamSide team = own ? source.facts.side : Opponent(source.facts.side);
    MatchBuildReadoutUI::DrawRows(column.Inset(0, 23, 0, 0), "scoreboard-row", source.Readout(team),
                                  buildTab, own ? allyScroll : enemyScroll, -1, true);
}

}  // namespace kvr
