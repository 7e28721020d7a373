// Walking, dashing and recalling, and the choice of whom to hit with a basic attack.

#include <algorithm>
#include <utility>

#include "sim/content/item.h"
#include "sim/engine/match.h"
#include "sim/engine/unit.h"

namespace kvr {
namespace {

// Movement is planned into nextPos while Pos stays as it is; only dashes, displacements and a
// finished recall write Pos here. Heroes head for their goal or a taunter, and minions chase an
// enemy near their lane or walk on along it. Attack planning picks a target, starts the cooldown
// and deals the hit, unless a healer finds a wounded ally first.
constexpr Fix ArriveNear = Fix::Ratio(15, 10);
constexpr Fix ArriveWhenDodging = Fix::Ratio(3, 10);
constexpr Fix ArriveShareOfRange = Fix::Ratio(6, 10);
constexpr int StuckTicksBeforeReplanning = 12;

constexpr Fix MinionLeash = Fix::FromInt(4);
constexpr Fix MinionChaseHalfWidth = Fix::FromInt(3);
constexpr Fix WaypointReach = Fix::One;

// A waypoint is reused for this long, unless the goal drifts.
constexpr int HeroWaypointTicks = 8;
constexpr int MinionWaypointTicks = 20;
constexpr Fix GoalDrift = Fix::FromInt(2);

constexpr Fix AtBaseRadius = Fix::FromInt(10);
constexpr Fix RecallSafeRadius = Fix::FromInt(14);
constexpr Fix RecallSafeRadiusInBush = Fix::FromInt(5);
constexpr int RecallCooldownTicks = 540;

// Where a step of that length from `from` toward the target ends.
SimVec2 StepOf(SimVec2 from, SimVec2 target, Fix step) {
    const SimVec2 toTarget = target - from;
    const Fix distanceSq = toTarget.SqrMagnitude();
    // This also covers a distance of zero, so the divisions below never divide by it.
    if (distanceSq <= step.Squared()) return target;
    const Fix distance = Fix::Sqrt(distanceSq);
    if (step <= Fix::Zero) return from + toTarget * (step / distance);
    // The distance is at least the step, as its square is larger.
    return from + toTarget * Fix::Share(step, distance);
}

}  // namespace

void Unit::PlanMove(Match& match) {
    // Each early return from here on leaves the unit standing where it is.
    nextPos = Pos;
    if (!Living() || Immobile() || Recalling()) return;
    if (IsHero) {
        PlanHeroMove(match);
    } else if (Type == UnitType::Minion && !PlanChase(match)) {
        PlanLaneWalk(match);
    }
}

void Unit::PlanHeroMove(Match& match) {
    const Unit* taunter = TauntTicks > 0 ? match.FindById(TauntTargetId) : nullptr;
    // A taunt whose source is gone or dead no longer steers, and the hero goes back to its own
    // goal.
    const SimVec2 goal = taunter && taunter->Living() ? taunter->Pos : GoalPos;
    if (Within(goal, Pos, ArrivalRadius(match))) {
        stuckTicks = 0;
        return;
    }

    const SimVec2 to = StepToward(MovementWaypoint(match, goal));
    nextPos = match.ResolveMove(Pos, to, BodyRadius(), PhasingTicks > 0);
    if (nextPos != Pos) {
        stuckTicks = 0;
    } else if (++stuckTicks >= StuckTicksBeforeReplanning) {
        // This asks for a path directly and so bypasses the cached waypoint that led into the
        // obstacle. The counter is not reset here, so replanning repeats each tick until an
        // ordinary step succeeds.
        WalkTo(StepToward(match.NavSubTarget(Pos, goal, BodyRadius())), match);
    }
}

Fix Unit::ArrivalRadius(const Match& match) const {
    // A long-ranged hero would otherwise stop short of its fountain.
    if (match.Map().SeparateFountains && WantsBase()) return Fix::One;
    if (Intent == HeroIntent::Dodge) return ArriveWhenDodging;
    // A range of 5 stops at 3, well inside attack distance; a range of 2 would give 1.2 and is
    // raised to 1.5.
    return std::max(AtkRange * ArriveShareOfRange, ArriveNear);
}

// False when there is nobody to chase, or the chase would take the minion off its leash.
bool Unit::PlanChase(Match& match) {
    const Unit* enemy = match.FindNearestEnemy(*this, acquireRangeSq);
    if (!enemy) return false;
    const bool keepsToLane = match.Map().SeparateFountains;
    if (keepsToLane && !match.InLane(enemy->Pos, LaneId, MinionChaseHalfWidth)) return false;
    // Returning true with nextPos unchanged makes the minion stand and fight instead of walking
    // on. The footprint lets it reach a large structure from its edge.
    if (Within(enemy->Pos, Pos, AtkRange + match.StructureFootprint(*enemy))) return true;

    const SimVec2 to = StepToward(keepsToLane ? MovementWaypoint(match, enemy->Pos) : enemy->Pos);
    // The leash is measured from LaneAnchor, which only PlanLaneWalk moves, so a long chase cannot
    // drag the minion along step by step.
    if (!Within(to, LaneAnchor, MinionLeash)) return false;
    WalkTo(to, match);
    return true;
}

void Unit::PlanLaneWalk(Match& match) {
    if (match.Map().SeparateFountains && WaypointIdx < std::ssize(Path)) {
        // The last waypoint is never passed, which keeps the index valid for the walk below.
        if (Within(Path[WaypointIdx], Pos, WaypointReach) && WaypointIdx + 1 < std::ssize(Path)) {
            ++WaypointIdx;
        }
        WalkTo(StepToward(MovementWaypoint(match, Path[WaypointIdx])), match);
    } else {
        WalkTo(StepAlongLane(), match);
    }
    // The anchor follows the minion while it walks its lane and stays put during a chase.
    LaneAnchor = nextPos;
}

void Unit::WalkTo(SimVec2 to, const Match& match) {
    nextPos = match.ResolveMove(Pos, to, BodyRadius(), /*phasing=*/false);
}

SimVec2 Unit::MovementWaypoint(Match& match, SimVec2 goal) {
    if (!match.Map().SeparateFountains) return match.NavSubTarget(Pos, goal, BodyRadius());

    // A hero's waypoint chosen at tick 100 serves through tick 107. It is dropped sooner if the
    // goal moves more than 2 units from the cached one, or once the unit is within 1 of the
    // waypoint, where it would otherwise stall.
    const bool stillGood = match.Tick < navigationRefreshTick &&
                           Within(goal, cachedNavigationGoal, GoalDrift) &&
                           !Within(cachedNavigationWaypoint, Pos, WaypointReach);
    if (!stillGood) {
        cachedNavigationGoal = goal;
        // Minions ask for a path bound to their lane, heroes for a free one.
        cachedNavigationWaypoint = Type == UnitType::Minion
                                       ? match.LaneSubTarget(Pos, goal, BodyRadius(), LaneId)
                                       : match.NavSubTarget(Pos, goal, BodyRadius());
        navigationRefreshTick = match.Tick + (IsHero ? HeroWaypointTicks : MinionWaypointTicks);
    }
    return cachedNavigationWaypoint;
}

SimVec2 Unit::StepToward(SimVec2 target) const {
    return StepOf(Pos, target, MoveSpeed() * Match::Dt);
}

// What is left of a step that reaches a waypoint is not carried over.
SimVec2 Unit::StepAlongLane() {
    if (WaypointIdx >= std::ssize(Path)) return Pos;
    const SimVec2 waypoint = Path[WaypointIdx];
    const Fix step = MoveSpeed() * Match::Dt;
    // The index moves on in the step that arrives, while the local copy still directs this step to
    // the old waypoint.
    if (Within(waypoint, Pos, step)) ++WaypointIdx;
    return StepOf(Pos, waypoint, step);
}

void Unit::ApplyDash(Match& match) {
    const bool phasing = PhasingTicks > 0;
    // The flag is cleared as it is read, so a prepared dash is carried out once.
    if (std::exchange(HasDash, false)) {
        Pos = match.ResolveMove(Pos, DashTarget, BodyRadius(), phasing);
    }
    if (std::exchange(temDeslocamento, false)) {
        // The displacement comes after the dash, but its destination was fixed when it was
        // prepared. When both fall together, the unit heads for that point from wherever the dash
        // ended.
        Pos = match.ResolveMove(Pos, destinoDeslocamento, BodyRadius(), phasing);
    }
}

void Unit::PlanAttack(Match& match) {
    if (!Living() || StunnedTicks > 0 || Recalling() || HealInsteadOfAttacking(match)) return;

    Unit* target = PickAttackTarget(match);
    if (!target) {
        TargetId = -1;
        // Losing every target also loses a tower's ramp, so its next shot starts at 100 percent
        // again.
        RampStacks = 0;
        rampTargetId = -1;
        return;
    }
    TargetId = target->Id;
    if (CooldownTicks > 0) return;

    // The cooldown starts before the check for blindness, so a blinded unit spends its attack and
    // misses.
    StartAttackCooldown();
    if (Blinded()) return;
    HitWithAttack(*target, match);
    if (IsHero) {
        match.RecordHeroDamage(*this, *target);
        // Only heroes get here, and after the hit, so item effects come on top of damage already
        // pending.
        FireItemPassives(ItemTrigger::OnHit, target, match);
    }
}

bool Unit::HealInsteadOfAttacking(Match& match) {
    Unit* ally = HealPower > 0 ? match.FindWoundedAlly(*this, atkRangeSq) : nullptr;
    if (!ally) return false;
    TargetId = ally->Id;
    // While the heal is on cooldown the method still returns true: a healer with a wounded ally in
    // range waits for it and does not attack.
    if (CooldownTicks <= 0) {
        ally->ReceiveHeal(HealPower);
        StartAttackCooldown();
    }
    return true;
}

Unit* Unit::PickAttackTarget(const Match& match) const {
    if (IsObjective(Type)) return match.PickIndustrialObjectiveTarget(*this, atkRangeSq);
    if (Type == UnitType::Tower) return match.PickTowerTarget(*this, atkRangeSq);
    return match.FindNearestEnemy(*this, atkRangeSq);
}

void Unit::StartAttackCooldown() {
    CooldownTicks = EffectiveAtkPeriod();
    AttackedThisStep = true;
}

void Unit::PlanRecall(const Match& match) {
    if (!IsHero || !Living()) return;

    // Starting needs the wish to go home, no taunt or cooldown, a place away from the spawn and a
    // safe spot. Later calls only continue the channel or cancel it.
    if (!Recalling()) {
        if (TauntTicks > 0 || RecallCooldown > 0 || !WantsBase()) return;
        if (Within(Pos, SpawnPos, AtBaseRadius) || !IsSafeToRecall(match)) return;
        RecallTicks = RecallChannelTicks;
        recallAnchor = Pos;
    } else if (Pos != recallAnchor || !WantsBase()) {
        // A step, a push or a change of mind ends the channel without a cooldown. ApplyDamage ends
        // it the same way, by clearing RecallTicks.
        RecallTicks = 0;
    } else if (--RecallTicks == 0) {
        Pos = SpawnPos;
        // Only a completed recall costs the cooldown.
        RecallCooldown = RecallCooldownTicks;
    }
}

bool Unit::IsSafeToRecall(const Match& match) const {
    if (DamagedRecentlyTicks > 0 || HasDot()) return false;
    const bool hidden =
        match.BushAt(Pos) >= 0 && !match.EnemyHeroNear(Team, Pos, RecallSafeRadiusInBush);
    // In a bush only enemy heroes within 5 units matter, but in the open any enemy attacker within
    // 14 prevents the recall.
    return hidden || !match.EnemyAttackerNear(Team, Pos, RecallSafeRadius);
}

}  // namespace kvr
