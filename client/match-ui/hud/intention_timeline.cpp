/*
 * Picks out a hero's present and previous decisions and draws them as up to two timed rows, with
 * an explanation of the newer one underneath when the panel is tall enough. Desenhar takes its
 * rows from Linhas, which reads the recorded events through the HudSource and puts the hero's
 * present intent on top where the record lags behind. Nothing is kept here between passes, so the
 * rows follow the source's tick.
 */
#include "client/match-ui/hud/intention_timeline.h"

#include <algorithm>

#include "client/match-ui/hud/configuration_panel.h"
#include "client/match-ui/hud/hud_kit.h"
#include "client/match-ui/hud/intention_texts.h"
#include "client/match-ui/hud/match_chrome.h"
#include "client/ui-toolkit/text/textos.h"
#include "client/ui-toolkit/text/vocabulary.h"

namespace kvr {
namespace {

using Line = MatchTimelineUI::LinhaIntencao;

constexpr std::size_t MaxLines = 2;
constexpr float LeastHeightToExplain = 98;
constexpr float AccessLineHeight = 20;

constexpr Color RuleColor{0.35f, 0.32f, 0.26f, 0.8f};
constexpr Color RowColor{0.035f, 0.033f, 0.026f, 0.94f};

struct Spacing {
    float pitch;
    float rowHeight;
    float explanationTop;
};

// The explanation has to start below the second row: roomy rows start at 20 and 44 and end at 66,
// compact ones start at 20 and 40 and end at 58. A change of pitch or height must move
// explanationTop along.
constexpr Spacing Roomy{.pitch = 24, .rowHeight = 22, .explanationTop = 71};
constexpr Spacing Compact{.pitch = 20, .rowHeight = 18, .explanationTop = 62};

gui::TextStyle Wrapped() {
    return HudKit::Type(9, {.color = HudKit::Muted, .wrap = true});
}

void DrawHeader(const Rect& inner, const std::string& text) {
    HudKit::Label(inner.At(3, 1, inner.width - 6, 14), text, HudKit::Strong());
    MM_ComponentCore::Solid(inner.At(3, 16, inner.width - 6, 1), RuleColor);
}

void DrawLine(const Rect& row, const Line& line) {
    MM_ComponentCore::Solid(row, RowColor);
    HudKit::Label(row.At(4, 0, 30, row.height), MatchClock(line.Segundos), HudKit::Caption());
    HudKit::Label(row.Inset(37, 0, 4, 0),
                  IntencaoUI::Nome(line.Rotulo) + (line.Alvo.empty() ? "" : " · " + line.Alvo),
                  Wrapped());
}

}  // namespace

std::vector<Line> MatchTimelineUI::Linhas(const HudSource& source, const HudHero& hero) {
    const HudSource::Facts& facts = source.facts;
    const auto decisions = facts.events.ByActor(ReplayEventoTipo::Intencao, hero.id, facts.tick);
    std::vector<Line> lines;
    // Walks back from the newest event and compares with the row already kept, so a run of equal
    // decisions becomes one row with the time of its latest event. Newest first, A, A, B gives A
    // and B.
    for (auto e = decisions.rbegin(); e != decisions.rend() && lines.size() < MaxLines; ++e) {
        Line line{e->Tique / facts.ticksPerSecond, e->Rotulo, source.TargetName(e->AlvoId)};
        if (lines.empty() || lines[0].Rotulo != line.Rotulo || lines[0].Alvo != line.Alvo) {
            lines.push_back(std::move(line));
        }
    }

    // What is in force shows even before it has been recorded.
    const std::string now(ToString(hero.intent.value_or(HeroIntent::Idle)));
    // An intent that differs from the newest record takes the top row at the present time, without
    // a target, and pushes out the oldest. Idle stands in when there is neither an intent nor a
    // record, so Desenhar can read lines[0] unchecked.
    if (lines.empty() || (hero.intent && lines[0].Rotulo != now)) {
        lines.insert(lines.begin(), {.Segundos = facts.tick / facts.ticksPerSecond, .Rotulo = now});
        lines.resize(std::min(lines.size(), MaxLines));
    }
    return lines;
}

void MatchTimelineUI::Desenhar(const HudSource& source, const HudHero* hero, const Rect& frame) {
    HudKit::Panel(frame);
    const Rect inner = HudKit::Inside(frame, 9);
    if (!hero) return DrawHeader(inner, Textos::T("hud.intencoes"));

    const HudSource::Facts& facts = source.facts;
    const std::string name = NomeCurto(hero->name, "?");
    const auto reading = ReplayConfiguracaoUI::Consultar(
        facts.events, hero->id, facts.tick, facts.ticksPerSecond, name, hero->portraitKey);
    const std::vector<Line> lines = Linhas(source, *hero);
    const Spacing& spacing = MatchChromeUI::ReleaseVisible() ? Compact : Roomy;

    DrawHeader(inner, name + " · " + Textos::T("hud.intencoes"));
    for (int i = 0; i < std::ssize(lines); ++i) {
        DrawLine(inner.At(3, 20 + spacing.pitch * i, inner.width - 6, spacing.rowHeight), lines[i]);
    }
    if (inner.height >= LeastHeightToExplain) {
        // With a reading, 22 units stay free at the bottom instead of 2, for the access line drawn
        // last.
        const float below = 2 + (reading ? AccessLineHeight : 0);
        HudKit::Label(inner.Inset(7, spacing.explanationTop, 7, below),
                      IntencaoUI::Explicacao(lines[0].Rotulo), Wrapped());
    }
    ReplayConfiguracaoUI::DesenharAcesso(frame, reading);
}

}  // namespace kvr
