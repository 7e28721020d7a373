/*
 * Presents a running Match to a HeadsUpDisplay through SimulationSource, an adapter built anew by
 * the calls that need one. The display and the event index live in one state for the whole file,
 * which outlasts a pass and also a match until Reset replaces it. Desenhar brings the index up to
 * date before it draws, because the source takes its events from that state. The other calls pass
 * questions and requests on to the same display, or look up a hero.
 */
#include "client/match-ui/hud/match_hud.h"

#include <fmt/core.h>

#include "client/match-ui/hud/heads_up_display.h"
#include "client/match-ui/hud/intention_texts.h"
#include "sim/engine/enum_names.h"
#include "sim/engine/match.h"
#include "sim/engine/replay_recorder.h"

namespace kvr {
namespace {

struct State {
    HeadsUpDisplay display{
        {.middleGuide = true, .glowsFirst = true, .enlargeableMap = true, .releaseChips = true}};
    std::uint64_t recorder = 0;  // the serial of the one whose events are indexed
    ReplayEventIndex events;
} state;

// Serial 0 stands for no recorder. A different serial empties the index first, so events of two
// recorders never mix; going from a recorder to none empties it as well. While the serial stays
// the same, the index is kept and extended from pass to pass.
void IndexNewEvents(const ReplayRecorder* recorder) {
    const std::uint64_t serial = recorder ? recorder->Serial() : 0;
    if (std::exchange(state.recorder, serial) != serial) state.events = {};
    if (recorder) state.events.Extend(recorder->Eventos());
}

float TamanhoMarcador(UnitType type) {
    switch (type) {
        case UnitType::Hero: return 5.5f;
        case UnitType::Nexus: return 5;
        case UnitType::Dragon:
        case UnitType::Demon: return 4.5f;
        case UnitType::Inhibitor: return 3.5f;
        default: return 2.8f;
    }
}

HudHero Describe(const Unit& unit) {
    HudHero hero{.id = unit.Id,
                 .name = unit.HeroName,
                 .portraitKey = PortraitKeyOf(unit),
                 .alive = unit.Living(),
                 .down = unit.IsDead,
                 .level = unit.Level,
                 .hp = unit.Hp,
                 .maxHp = unit.MaxHp,
                 .energy = unit.MaxCarga < 1 ? 0 : static_cast<float>(unit.Carga) / unit.MaxCarga,
                 .experience = Match::XpProgress(unit),
                 .economy = fmt::format("{}G", unit.Gold),
                 .record = KdaText(unit.Kills, unit.Deaths, unit.Assists),
                 .intent = unit.Intent};
    for (const Ability& ability : unit.Abilities) {
        // Rounds up, so a cooldown reads 0 only once it is over. At 30 ticks a second, 1 and 30
        // remaining ticks both give 1, and 31 give 2.
        hero.cooldownSeconds.push_back((ability.Remaining + Match::TicksPerSecond - 1) /
                                       Match::TicksPerSecond);
    }
    return hero;
}

// Holds the match by reference and the recorder by pointer, so it must not outlive them. Without a
// recorder, Actor finds nobody, while everything taken from the match still works.
class SimulationSource final : public HudSource {
public:
    SimulationSource(const Match& match, TeamSide side, const ReplayRecorder* recorder = nullptr)
        : HudSource({.side = side,
                     .tick = match.Tick,
                     .ticksPerSecond = Match::TicksPerSecond,
                     .battlefield = &match,
                     .events = state.events}),
          match(match),
          recorder(recorder) {}

    std::vector<HudHero> Allies() const override {
        std::vector<HudHero> allies;
        for (const Unit* hero : HeroesByLane(match, facts.side)) allies.push_back(Describe(*hero));
        return allies;
    }

    int Kills(TeamSide team) const override { return match.TeamKills(team); }

    std::vector<HudMarker> Markers() const override {
        std::vector<HudMarker> markers;
        for (const Unit* unit : match.Units()) {
            if (!unit->Living() || !ShowsOnMinimap(unit->Type)) continue;
            // Only units of the opposing side go through the visibility test; living allies and
            // neutral units are listed wherever they stand.
            const bool rival = unit->Team == Opponent(facts.side);
            if (rival && !match.IsVisibleForRender(facts.side, *unit)) continue;
            markers.push_back({.id = unit->Id,
                               .team = unit->Team,
                               .hero = unit->IsHero,
                               .position = Vec2(unit->Pos.X.ToDouble(), unit->Pos.Y.ToDouble()),
                               .size = TamanhoMarcador(unit->Type)});
        }
        return markers;
    }

    std::vector<MatchBuildReadoutUI::Row> Readout(TeamSide team) const override {
        return MatchBuildReadoutUI::Local(match, SideIndex(team), SideIndex(facts.side), false);
    }

    const ReplayUnidade* Actor(int id) const override {
        return recorder ? recorder->Unidade(id) : nullptr;
    }

    std::string TargetName(int id) const override {
        const Unit* unit = match.FindById(id);
        // Visibility is judged now, not when the decision was made. A target that has slipped out
        // of sight loses its name even in an older row, which then shows the intention alone.
        if (!unit || !match.IsVisibleForRender(facts.side, *unit)) return "";
        return IntencaoUI::NomeAlvo(ToString(unit->Type), unit->HeroName);
    }

private:
    const Match& match;
    const ReplayRecorder* recorder;
};

}  // namespace

int MatchHudUI::Desenhar(const Match* match, TeamSide lado, int selecionado,
                         const ReplayRecorder* replay) {
    if (!match) return -1;
    IndexNewEvents(replay);
    return state.display.Draw(SimulationSource(*match, lado, replay), selecionado);
}

// Allies reads nothing from the event index, so this can be called before Desenhar has indexed
// anything.
int MatchHudUI::GarantirSelecao(const Match* match, TeamSide lado, int selecionado) {
    return match ? KeepSelection(SimulationSource(*match, lado).Allies(), selecionado) : -1;
}

// Does not ask whether the hero lives, so a fallen operator can still be found.
const Unit* MatchHudUI::EncontrarOperador(const Match* match, TeamSide lado, int id) {
    const Unit* unit = match ? match->FindById(id) : nullptr;
    return unit && unit->IsHero && unit->Team == lado ? unit : nullptr;
}

std::optional<int> MatchHudUI::ConsumirPedidoSeguir() {
    return state.display.TakeFollowRequest();
}

bool MatchHudUI::BloqueiaMapa() {
    return state.display.BlocksMap();
}

bool MatchHudUI::ContemInterface(Vec2 point) {
    return state.display.Contains(point);
}

void MatchHudUI::AbrirPlacarParaCaptura() {
    state.display.OpenScoreboard();
}

void MatchHudUI::FecharPaineis() {
    state.display.ClosePanels();
}

// Also forgets the recorder's serial, so the next Desenhar fills the index from the start. The
// display comes back with the options given in State, unlike FecharPaineis, which keeps the
// display and the index.
void MatchHudUI::Reset() {
    state = {};
}

}  // namespace kvr
