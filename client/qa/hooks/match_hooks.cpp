// The driver's capture hooks that start a local match, run it ahead and stage effects in it.

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include <fmt/core.h>

#include "client/core/driver/match_driver.h"
#include "client/presentation/bridge/sim_bridge.h"
#include "client/presentation/effects/one_shot_effects.h"
#include "client/presentation/units/unit_view_factory.h"
#include "platform/app/log.h"
#include "sim/engine/enum_names.h"
#include "sim/engine/match.h"
#include "sim/engine/replay_recorder.h"

namespace kvr {
namespace {

// Bounds both the run to the result and the run to the first map event, so that a match which
// never gets there ends in an error line and not in an endless loop.
constexpr int MaxSteps = 120'000;
constexpr int MaxStepsForATarget = 360;
constexpr int MaxStepsForAnIntention = 1'800;
// Used only when the run to a map event finds no match under way; a match already started keeps
// its own seed.
constexpr int EventsSeed = 6;

// Given to each forced state and to the hero's three buffs alike, so that they all start from the
// same count.
constexpr int ForcedTicks = 900;
constexpr int ForcedShield = 400;

bool IsMapEvent(const ReplayEvento& event) {
    return event.Tipo == ReplayEventoTipo::Estrutura || event.Tipo == ReplayEventoTipo::Objetivo;
}

// Compares distances without a square root, in whole units: the difference is floored first and
// then squared in 64 bits. A unit at (13, 11) is 3 * 3 + 1 * 1 = 10 from a hero at (10, 10).
std::int64_t Dist2(const Unit& a, const Unit& b) {
    const std::int64_t dx = (a.Pos.X - b.Pos.X).Floor();
    const std::int64_t dy = (a.Pos.Y - b.Pos.Y).Floor();
    return dx * dx + dy * dy;
}

// The hero itself is left out by address and the dead by Living(). Comparing "same team" with the
// flag lets one test serve both sides: true keeps teammates, false keeps opponents. The pointers
// are the match's own, and the list is empty when nobody qualifies.
std::vector<Unit*> NearestOthers(const Match& match, const Unit& hero, bool allies) {
    std::vector<Unit*> others;
    for (Unit* other : match.Heroes()) {
        if (other != &hero && other->Living() && (other->Team == hero.Team) == allies) {
            others.push_back(other);
        }
    }
    // Stable, so that units at equal distance stay in the order of Heroes() and the same match
    // yields the same ranks.
    std::ranges::stable_sort(others, {}, [&](const Unit* other) { return Dist2(*other, hero); });
    return others;
}

// Position, previous position and goal all get the same point and the path is emptied, so nothing
// of the old movement is left to draw or to walk. The waypoint index goes back to 0 with the path
// that it counts in.
void Arrumar(Unit& unit, int x, int y) {
    unit.Pos = unit.PrevPos = unit.GoalPos = SimVec2::FromInts(x, y);
    unit.Path = {};
    unit.WaypointIdx = 0;
}

// A place beside the hero, and the states that whoever is put there wears.
struct Stand {
    int dx;
    int dy;
    std::vector<int Unit::*> timers;
};

// The stand is an offset from the hero's floored position: with the hero at (40, 25), the stand
// {-3, -2} puts the unit at (37, 23).
void Place(Unit& unit, const Stand& stand, const Unit& hero) {
    Arrumar(unit, hero.Pos.X.Floor() + stand.dx, hero.Pos.Y.Floor() + stand.dy);
    for (int Unit::*const timer : stand.timers) {
        unit.*timer = ForcedTicks;
        // A taunt is more than a timer, for it also names whom the unit is taunted by; here that
        // is the hero.
        if (timer == &Unit::TauntTicks) unit.TauntTargetId = hero.Id;
    }
}

}  // namespace

void MatchDriver::IniciarPartidaParaCaptura(std::optional<int> sementeForcada) {
    CloseSquadForCapture();
    catalogo.Fechar();
    IniciarPartida(sementeForcada);
}

// The forced map is set before the start, which happens inside the next call. Success is read from
// the match that is now running, so a start that failed or that took another map gives false.
bool MatchDriver::IniciarPartidaNoMapaParaCaptura(std::string_view mapaId,
                                                  std::optional<int> sementeForcada) {
    mapaForcadoParaCaptura = mapaId;
    IniciarPartidaParaCaptura(sementeForcada);
    return match && match->Definition().Id == mapaId;
}

std::string MatchDriver::MapaDaPartidaParaCaptura() const {
    return match ? match->Definition().Id : "";
}

void MatchDriver::AvancarAteResultadoParaCaptura() {
    if (!match) IniciarPartidaParaCaptura();
    if (!match) return;

    // The run to the end goes without a recorder. The hooks that look for a map event or an
    // intention read the recorder's events, so on this match they return at once afterwards.
    replayRecorder.reset();
    for (int step = 0; match->Outcome == MatchOutcome::Ongoing; ++step) {
        // Tested only while the match is still ongoing, so exactly MaxSteps steps are allowed and
        // a match that ends on the last of them counts. Giving up returns before the reward and
        // the views.
        if (step == MaxSteps) return Log::Error("[captura] partida não terminou dentro do limite.");
        PassoComReplay();
    }
    Log::Info(fmt::format("[captura] resultado semente={} desfecho={}", currentSeed,
                          ToString(match->Outcome)));
    RegistrarRecompensaSeNecessario();
    bridge.SyncViews(/*stepped=*/true);
}

// Works in two searches, first for a map event and then for a hero with a target worth showing,
// and freezes the match where they end. Neither search has to succeed: a failure is logged and the
// rest still runs.
void MatchDriver::AvancarAteAcontecimentoParaCaptura() {
    if (!match) IniciarPartida(EventsSeed);
    if (!match || !replayRecorder) return;
    const auto ongoing = [this] { return match->Outcome == MatchOutcome::Ongoing; };

    const std::vector<ReplayEvento>& events = replayRecorder->Eventos();
    bool happened = false;
    for (int step = 0; step < MaxSteps && ongoing() && !happened; ++step) {
        // Counted before the step, so that only the new events are tested: with 40 before and 43
        // after, those at 40, 41 and 42. A count outlives a growing vector, as an iterator would
        // not.
        const auto seen = std::ssize(events);
        PassoComReplay();
        happened = std::any_of(events.begin() + seen, events.end(), IsMapEvent);
    }
    if (happened) {
        Log::Info(fmt::format("[captura] timeline pronta no tique {}", match->Tick));
    } else {
        Log::Error("[captura] nenhum acontecimento de mapa dentro do limite.");
    }

    bool targeted = false;
    // The selection is tried before each step, so a target that is there already costs no step.
    for (int step = 0; step < MaxStepsForATarget && ongoing(); ++step) {
        targeted = SelecionarComAlvoPublicavel();
        if (targeted) break;
        PassoComReplay();
    }
    Log::Info(targeted ? "[captura] alvo macro pronto"
                       : "[captura] nenhum alvo macro publicável na janela");

    SelectAllyForCapture();
    bridge.SyncViews(/*stepped=*/true);
    bridge.UpdatePlayerCamera();
    // Set last, when the views and the camera have caught up with the final step.
    congelarPartidaLocalParaCaptura = true;
}

// Steps the match itself until a living hero of the player's side has this intention towards a
// living target of the given type, then selects that hero. Without a match or a recorder, or when
// the steps run out, it returns false and leaves the selection alone.
bool MatchDriver::RunUntilIntentionForCapture(HeroIntent intent, UnitType targetType) {
    if (!match || !replayRecorder) return false;
    const std::string label(ToString(intent));
    const std::vector<ReplayEvento>& events = replayRecorder->Eventos();
    // Only the hero's newest intention counts, hence the search from the back: a hero who chose
    // this one and then another no longer matches. The target is looked up in the match as it
    // stands now, since it may have died after the decision.
    const auto decided = [&](const Unit& hero) {
        const auto newest = std::find_if(events.rbegin(), events.rend(), [&](const auto& e) {
            return e.Tipo == ReplayEventoTipo::Intencao && e.AtorId == hero.Id;
        });
        if (newest == events.rend() || newest->Rotulo != label) return false;
        const Unit* const target = match->FindById(newest->AlvoId);
        return target && target->Living() && target->Type == targetType;
    };
    for (int step = 0; step < MaxStepsForAnIntention && match->Outcome == MatchOutcome::Ongoing;
         ++step) {
        for (const Unit* hero : match->Heroes()) {
            if (hero->Team != playerSide || !hero->Living() || !decided(*hero)) continue;
            bridge.selectedHeroId = hero->Id;
            bridge.SyncViews(/*stepped=*/true);
            bridge.UpdatePlayerCamera();
            Log::Info(fmt::format("[captura] intenção {} no tique {}", label, match->Tick));
            return true;
        }
        PassoComReplay();
    }
    Log::Info(fmt::format("[captura] nenhuma intenção {} na janela", label));
    return false;
}

// Takes the first hero that fits and expects a match to exist. A negative target id means no
// target. A target on the player's own side always passes, an opponent only when the player's side
// can see it.
bool MatchDriver::SelecionarComAlvoPublicavel() {
    for (const Unit* hero : match->Heroes()) {
        if (hero->Team != playerSide || !hero->Living() || hero->DecisionTargetId < 0) continue;
        const Unit* const target = match->FindById(hero->DecisionTargetId);
        if (!target) continue;
        if (target->Team == playerSide || match->IsVisibleForRender(playerSide, *target)) {
            bridge.selectedHeroId = hero->Id;
            return true;
        }
    }
    return false;
}

Unit* MatchDriver::FollowedUnitForCapture() const {
    return match ? match->FindById(bridge.FollowedHeroId()) : nullptr;
}

bool MatchDriver::SeguidoAtacouParaCaptura() const {
    const Unit* const hero = FollowedUnitForCapture();
    return hero && hero->AttackedThisStep;
}

// Dresses the scene around the followed hero: shield and buffs on the hero, the nearest ally and
// up to four nearest enemies on fixed stands with their states. It returns false, with nothing
// changed, when no living hero is followed.
bool MatchDriver::ForcarEstadosParaCaptura() {
    static const Stand AllyStand{3, 1, {&Unit::SlowTicks, &Unit::BlindTicks}};
    static const std::array<Stand, 4> EnemyStands{{
        {-3, -2, {&Unit::StunnedTicks}},
        {-2, 3, {&Unit::TauntTicks}},
        {2, 3, {&Unit::RootTicks}},
        {3, -2, {&Unit::SilenceTicks, &Unit::SlowTicks}},
    }};

    Unit* const hero = FollowedUnitForCapture();
    if (!hero || !hero->Alive()) return false;
    hero->Shield = ForcedShield;
    hero->BuffTicks = hero->BlueBuffTicks = hero->RedBuffTicks = ForcedTicks;

    const std::vector<Unit*> allies = NearestOthers(*match, *hero, /*allies=*/true);
    if (!allies.empty()) Place(*allies.front(), AllyStand, *hero);
    const std::vector<Unit*> enemies = NearestOthers(*match, *hero, /*allies=*/false);
    // Ranks follow the distances from before anyone was moved. With three living enemies the first
    // three stands are filled, and the one with silence and slow stays empty.
    for (std::size_t rank = 0; rank < std::min(enemies.size(), EnemyStands.size()); ++rank) {
        Place(*enemies[rank], EnemyStands[rank], *hero);
    }
    return true;
}

// The three effects are spread around the followed hero at its own height, so that they don't
// cover one another. The falling structure wears the opponent's colour, the objective the hero's
// own.
void MatchDriver::ProvarOneShotsParaCaptura() {
    const Unit* const hero = FollowedUnitForCapture();
    if (!hero) return;
    const Vec3 at = SimBridge::ToWorld(hero->Pos);
    VfxMorte::Spawn(at + Vec3(3, 0, 1.5f));
    VfxQuedaEstrutura::Spawn(at + Vec3(-5, 0, 2.5f),
                             UnitViewFactory::CorDoTime(Opponent(hero->Team)));
    VfxObjetivo::Spawn(at + Vec3(5, 0, -2.5f), UnitViewFactory::CorDoTime(hero->Team));
}

}  // namespace kvr
