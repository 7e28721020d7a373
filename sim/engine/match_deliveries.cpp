// What abilities leave behind to act later: projectiles, ground zones and summons.
#include <algorithm>

#include "sim/engine/match.h"
#include "sim/engine/nearest_unit.h"
#include "sim/engine/sampled_line.h"

namespace kvr {
namespace {

constexpr Fix TargetRadius = Fix::Ratio(5, 10);
constexpr Fix SummonRadius = Fix::Ratio(35, 100);
constexpr int SummonAtkPeriod = 30;

}  // namespace

Unit& Match::SummonFor(const Unit& owner, int hp, int dmg, int lifeTicks) {
    // The summon aims for one unit along x from its owner, and ResolveMove decides how much of
    // that step the terrain allows.
    const SimVec2 beside = owner.Pos + SimVec2::FromInts(1, 0);
    Unit& summon =
        Add(UnitType::Minion, owner.Team, navigator.ResolveMove(owner.Pos, beside, SummonRadius),
            hp, dmg, SummonAtkPeriod, MinionSpeed(), MinionRange, MinionAcq);
    summon.SightRadius = MinionSight;
    summon.LaneId = owner.LaneId;
    summon.SummonTicks = lifeTicks;
    summon.SummonerId = owner.Id;
    return summon;
}

void Match::ExpireSummons() {
    for (auto i = std::ssize(Units()) - 1; i >= 0; --i) {
        Unit& unit = *Units()[i];
        // Zero marks a unit that does not expire. Removal here bypasses ResolveDeaths, so a summon
        // that runs out of time pays no experience or gold.
        if (unit.SummonTicks > 0 && --unit.SummonTicks == 0) units.RemoveAt(i);
    }
}

void Match::StepProjectiles() {
    // Walking backwards lets an erase shift only entries already handled. A projectile launched by
    // an impact joins at the end and first flies on the next call.
    for (auto i = std::ssize(projectiles) - 1; i >= 0; --i) {
        Fly(projectiles[i]);
        if (projectiles[i].Dead) projectiles.erase(projectiles.begin() + i);
    }
}

// In hops no longer than its radius, so that however fast it is it passes through nothing.
void Match::Fly(Projectile& projectile) {
    const Fix maxHop = projectile.Radius > Fix::Zero ? projectile.Radius : ThinLineStep;
    // A speed of 12 covers about 0.4 in a tick, so with a radius of 0.15 it goes in hops of
    // roughly 0.15, 0.15 and 0.1, testing after each.
    for (Fix left = projectile.Speed * Dt; left > Fix::Zero && !projectile.Dead;) {
        const Fix hop = std::min(left, maxHop);
        left -= hop;
        projectile.Pos = projectile.Pos + projectile.Dir * hop;
        projectile.Travelled += hop;
        // Range and walls are tested before enemies, so a projectile that ends its flight on this
        // hop hits nobody there.
        if (projectile.Travelled >= projectile.MaxRange || BlockedAt(projectile.Pos)) {
            projectile.Dead = true;
        } else if (Unit* const hit = FirstEnemyTouching(projectile)) {
            Impact(projectile, *hit);
            projectile.Dead = true;
        }
    }
}

Unit* Match::FirstEnemyTouching(const Projectile& projectile) const {
    const Fix reachSq = (projectile.Radius + TargetRadius).Squared();
    NearestUnit nearest;
    for (Unit* u : EnemyCandidates(projectile.Team)) {
        // Neutral units and structures do not stop a projectile; it flies on through them.
        if (u->Team == TeamSide::Neutral || IsStructure(u->Type)) continue;
        const Fix distanceSq = DistanceSq(u->Pos, projectile.Pos);
        if (distanceSq <= reachSq && u->Living() && u->IsTargetable()) nearest.Offer(u, distanceSq);
    }
    return nearest.Get();
}

void Match::Impact(const Projectile& projectile, Unit& hit) {
    Unit* const owner = FindById(projectile.OwnerId);
    // The owner is looked up by id at the moment of impact; if it is gone, the projectile is spent
    // without effect.
    if (!owner) return;
    if (projectile.BlastRadius > Fix::Zero) {
        // The blast is centred on the projectile, not on the unit it touched.
        owner->ApplyAbilityArea(*projectile.Source, projectile.Pos, projectile.BlastRadius, *this);
    } else {
        owner->ApplyAbilityTo(*projectile.Source, hit, *this);
    }
}

void Match::StepZones() {
    for (auto i = std::ssize(zones) - 1; i >= 0; --i) {
        if (!StepZone(zones[i])) zones.erase(zones.begin() + i);
    }
}

// False when the zone is spent.
bool Match::StepZone(GroundZone& zone) {
    // The first detonation comes as the delay runs out, and a zone without duration ends there.
    // With Every 30 and DurationTicks 60 it detonates then, 30 steps later and 60 steps later,
    // three times in all, the last on the step that ends it.
    if (zone.Arming()) {
        if (--zone.DelayTicks > 0) return true;
        Detonate(zone);
        zone.Countdown = zone.Every;
        return zone.DurationTicks > 0;
    }
    if (zone.DurationTicks <= 0) return false;
    if (--zone.Countdown <= 0) {
        zone.Countdown = zone.Every;
        Detonate(zone);
    }
    return --zone.DurationTicks > 0;
}

void Match::Detonate(const GroundZone& zone) {
    // A zone whose owner is gone still counts down its time, but its detonations do nothing.
    if (Unit* const owner = FindById(zone.OwnerId)) {
        owner->ApplyAbilityArea(zone.Source, zone.Center, zone.Radius, *this);
    }
}

}  // namespace kvr
