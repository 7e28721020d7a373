// One tick of a match. The order of the phases, and of the units within each, decides the result.
#include <algorithm>
#include <utility>

#include "sim/content/hero_ai.h"
#include "sim/engine/match.h"

namespace kvr {
namespace {

constexpr int DecisionPeriod = 9;
constexpr int FountainPeriod = 15;
constexpr int MinFountainDamage = 100;
// One more than the highest tier, so that a test for towers below it covers all three in the lane.
constexpr int AboveEveryTier = 4;

// By index: a cast can summon, and the summon joins the pass that is under way.
template <class Phase>
void RunPass(const Match::UnitList& units, Phase phase) {
    // The size is read afresh on each turn, and no iterator is held that a growing list could
    // invalidate.
    for (std::size_t i = 0; i < units.size(); ++i) phase(*units[i]);
}

void Respawn(Unit& hero) {
    hero.IsDead = false;
    hero.Hp = hero.MaxHp;
    hero.Carga = hero.MaxCarga;
    // Goal and position are set together, so the hero does not set off towards where it was
    // heading when it died.
    hero.Pos = hero.GoalPos = hero.SpawnPos;
    hero.ActiveRemaining = 0;
    hero.RecallTicks = 0;
    hero.RecallCooldown = 0;
    hero.CooldownTicks = 0;
    hero.BuffTicks = 0;
    hero.TargetId = -1;
}

// Integer division rounds each share down. With MaxCarga 400 a hero gains 57 at base and 9
// elsewhere, and the blue buff adds 18 to either.
int CargaPerSecond(const Unit& hero, bool inBase) {
    const int own = inBase ? hero.MaxCarga * 8 / 100 + 25 : hero.MaxCarga / 100 + 5;
    return own + (hero.BlueBuffTicks > 0 ? hero.MaxCarga * 2 / 100 + 10 : 0);
}

}  // namespace

void Match::Step() {
    // Once decided, a match stands still: not even Tick advances.
    if (Outcome != MatchOutcome::Ongoing) return;
    ++Tick;
    for (SideState& side : sides) side.empowerTicks = std::max(side.empowerTicks - 1, 0);

    // Respawns come first, so a hero that returns this tick already takes part in the
    // regeneration, shopping and decisions below.
    HandleRespawns();
    if (Tick % FountainPeriod == 0 && Map().SeparateFountains) DefendFountains();
    if (Tick % TicksPerSecond == 0) {
        RegenHeroes();
        ShopPhase();
    }
    waves.MaybeSpawnWave(*this, terrain);
    if (Tick % DecisionPeriod == 0) {
        // The heroes only make up their minds, so the index serves their questions too.
        locator.WhileStill([this] {
            UpdateVision();
            RunHeroAI();
        });
    }
    RunUnitPhases();
    // Deaths are settled after all the passes, so the fountain's damage from earlier in the tick
    // is settled here too.
    ResolveDeaths();
    // Reads and clears the flag in one go. It runs after the deaths, so what it opens or closes
    // takes effect from the next tick's attacks.
    if (std::exchange(structuresChanged, false)) RefreshStructureVulnerability();
    // Removed units are freed only now, after the passes and the settling of deaths have finished
    // with them.
    units.FreeRemoved();

    // Team 1's nexus is checked first, so if both are gone in the same tick, Team 2 wins.
    if (!HasNexus(TeamSide::Team1)) {
        Outcome = MatchOutcome::Team2Wins;
    } else if (!HasNexus(TeamSide::Team2)) {
        Outcome = MatchOutcome::Team1Wins;
    }
}

// Planning and carrying out are kept in separate passes. Everyone plans a move from the same
// positions before anyone moves, and pending damage is applied after all attacks and casts are
// planned. Merging the passes would let a unit's place in the list change what the others see.
void Match::RunUnitPhases() {
    RunPass(Units(), [](Unit& u) { u.BeginTick(); });
    RunPass(Heroes(), [this](Unit& u) { u.PlanRecall(*this); });
    locator.WhileStill([this] { RunPass(Units(), [this](Unit& u) { u.PlanMove(*this); }); });
    RunPass(Units(), [](Unit& u) { u.CommitMove(); });
    locator.WhileStill([this] {
        // Must follow CommitMove, since it looks for minions at their new positions, and precede
        // the attacks planned against the structures.
        UpdateFortification();
        RunPass(Units(), [this](Unit& u) { u.PlanAttack(*this); });
        RunPass(Heroes(), [this](Unit& u) { u.PlanCast(*this); });
    });
    // Most units have nothing to do in the passes below; they are passed over without a call.
    RunPass(Units(), [this](Unit& u) {
        if (u.Dashing()) u.ApplyDash(*this);
    });
    RunPass(Units(), [this](Unit& u) {
        if (u.HasDot()) u.TickDots(*this);
    });
    StepProjectiles();
    StepZones();
    ExpireSummons();
    RunPass(Units(), [](Unit& u) {
        if (u.PendingDamage != 0) u.ApplyDamage();
    });
    RunPass(Units(), [this](Unit& u) {
        if (u.DamageTriggerPending()) u.FirePendingDamageTriggers(*this);
    });
}

void Match::HandleRespawns() {
    for (Unit* hero : Heroes()) {
        if (hero->IsDead && Tick >= hero->RespawnTick) Respawn(*hero);
    }
    jungle.RespawnDue(*this);
    // Goes backwards because erasing shifts only the entries after the erased one, and those have
    // already been visited.
    for (auto i = std::ssize(pendingInhibitors) - 1; i >= 0; --i) {
        // A copy, since the entry is erased before its fields are used.
        const PendingInhibitor pending = pendingInhibitors[i];
        if (pending.dueTick > Tick) continue;
        pendingInhibitors.erase(pendingInhibitors.begin() + i);
        AddInhibitor(pending.team, pending.pos, pending.lane);
        navigator.BuildNavigationMesh();
        // Makes Step refresh vulnerability this tick: a rebuilt inhibitor can close off its nexus
        // again.
        structuresChanged = true;
    }
}

// Straight to the health: no resistance, shield or trigger stands between a fountain and its prey.
void Match::DefendFountains() {
    for (Unit* u : Units()) {
        const bool walks = u->Type == UnitType::Hero || u->Type == UnitType::Minion;
        if (!walks || !u->Living() || u->Team == TeamSide::Neutral) continue;
        if (Within(u->Pos, Map().Fountain(Opponent(u->Team)), Map().FountainRadius())) {
            // Takes a third of maximum health but at least 100, and stops at zero: 900 health
            // loses 300 a pulse, 240 loses 100 and not 80.
            u->Hp = std::max(u->Hp - std::max(u->MaxHp / 3, MinFountainDamage), 0);
        }
    }
}

void Match::RegenHeroes() {
    for (Unit* hero : Heroes()) {
        if (!hero->Living()) continue;
        const bool inBase = InAlliedNexusMaintenance(*hero);
        if (hero->Hp < hero->MaxHp) Heal(*hero, inBase ? 8 : 1);
        if (hero->Carga < hero->MaxCarga) {
            hero->Carga = std::min(hero->Carga + CargaPerSecond(*hero, inBase), hero->MaxCarga);
        }
    }
}

void Match::RunHeroAI() {
    for (Unit* hero : Heroes()) {
        if (hero->Living()) HeroAI::Decide(*this, *hero);
    }
}

void Match::UpdateFortification() {
    // A structure stays fortified until an enemy minion is within its reach; heroes alone do not
    // lift it.
    for (Unit* structure : Structures()) structure->Fortified = !HasEnemyMinionInZone(*structure);
}

// Works out every flag anew from what stands. A tower opens when no lower tier lives in its lane,
// an inhibitor when its lane has no tower left, and a nexus as soon as any inhibitor of its side
// is down.
void Match::RefreshStructureVulnerability() {
    for (Unit* u : Structures()) {
        switch (u->Type) {
            case UnitType::Nexus: u->Invulnerable = !AnyInhibitorDown(u->Team); break;
            case UnitType::Inhibitor:
                u->Invulnerable = AnyAliveTowerBelowTier(u->Team, u->LaneId, AboveEveryTier);
                break;
            case UnitType::Tower:
                u->Invulnerable = AnyAliveTowerBelowTier(u->Team, u->LaneId, u->Tier);
                break;
            default: u->Invulnerable = false;
        }
    }
}

}  // namespace kvr
