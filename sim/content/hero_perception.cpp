// What the hero AI can find out about the match.

#include <algorithm>

#include "sim/content/hero_ai.h"
#include "sim/content/team_doctrine.h"
#include "sim/engine/match.h"
#include "sim/engine/nearest_unit.h"

namespace kvr {
namespace {

// Both thresholds are exclusive and Pct rounds down: 119 of 300 health is 39 percent and counts as
// danger, 120 of 300 is 40 and does not.
constexpr int AllyInDangerBelowPct = 40;
constexpr int TowerThreatenedBelowPct = 75;

// Prey is exposed while its distance to the hunter's base is under 1.3 times that to its own.
constexpr Fix ExposedDistanceRatioSq = Fix::Ratio(169, 100);

// Larger than any squared distance on a map.
constexpr Fix OffLanePenalty = Fix::FromInt(100000);

// Takes the first match in list order, so where several units qualify the order of the list
// decides.
template <class Qualifies>
const Unit* First(const Match::UnitList& units, Qualifies qualifies) {
    for (const Unit* unit : units) {
        if (qualifies(*unit)) return unit;
    }
    return nullptr;
}

template <class Qualifies>
int Count(const Match::UnitList& units, Qualifies qualifies) {
    int count = 0;
    for (const Unit* unit : units) count += qualifies(*unit) ? 1 : 0;
    return count;
}

// Compares squared distances, which rank units as the distances themselves would, without a square
// root.
template <class Qualifies>
const Unit* Nearest(const Match::UnitList& units, const Unit& to, Qualifies qualifies) {
    NearestUnit nearest;
    for (Unit* unit : units) {
        if (qualifies(*unit)) nearest.Offer(unit, DistanceSq(unit->Pos, to.Pos));
    }
    return nearest.Get();
}

// Neutral units are nobody's enemy here, so the queries for camps, buffs and objectives test the
// unit's type instead.
bool IsEnemyOf(const Unit& unit, TeamSide team) {
    return unit.Team != team && unit.Team != TeamSide::Neutral;
}

// Holds the AI to what its team can see: a living enemy out of sight is treated like one that is
// not there.
bool IsVisibleFoe(const Match& match, TeamSide team, const Unit& unit) {
    return IsEnemyOf(unit, team) && unit.Living() && match.CanSee(team, unit);
}

// Another hero of the same team, within reach and with an enemy hero on it.
bool IsEngagedAlly(const Match& match, const Unit& hero, const Unit& ally, Fix reach) {
    return ally.Id != hero.Id && ally.Team == hero.Team && ally.Living() &&
           Within(ally.Pos, hero.Pos, reach) &&
           HeroAI::NearestVisibleEnemyHero(match, ally, HeroAI::EngageRadius);
}

}  // namespace

bool HeroAI::AnyVisibleEnemyNear(const Match& match, TeamSide team, SimVec2 point, Fix radius) {
    const auto visibleWithin = [&](const Unit& unit) {
        return Within(unit.Pos, point, radius) && IsVisibleFoe(match, team, unit);
    };
    // Skips the team's own side and stops at the first foe found.
    return std::ranges::any_of(PlayingSides, [&](TeamSide side) {
        return side != team && match.AnyOfSideNear(side, point, radius, visibleWithin);
    });
}

// Counts standing enemy towers whose own attack range covers the point. Vision is not asked for,
// so a tower counts even while out of sight.
int HeroAI::EnemyTowerCover(const Match& match, TeamSide team, SimVec2 point) {
    return Count(match.Structures(), [&](const Unit& tower) {
        return tower.Type == UnitType::Tower && IsEnemyOf(tower, team) && tower.Alive() &&
               Within(point, tower.Pos, tower.AtkRange);
    });
}

int HeroAI::DivePenalty(const Match& match, TeamSide team, int hpPct,
                        const HeroPersonality& personality, SimVec2 targetPos) {
    // Cover is squared, so a second tower costs four times the first. With 50 percent health and
    // neutral weights the bracket is 100 - 150 + 500 = 450: one tower gives a risk of 4, two give
    // 18, and Aggression 50 leaves both unchanged. Aggression 100 halves them to 2 and 9. Weights
    // and health within 0 to 100 keep the bracket between 200 and 700, so the penalty is never
    // negative, and without cover it is zero.
    const int cover = EnemyTowerCover(match, team, targetPos);
    const int risk = cover * cover * (2 * personality.Caution - 3 * hpPct + 500) / 100;
    return risk * (150 - personality.Aggression) / 100;
}

std::optional<SimVec2> HeroAI::SaidaDeZona(const Match& match, const Unit& hero) {
    // Delays at or below zero all count as zero, so such zones tie and the strict comparison below
    // keeps the first in the list.
    const auto delayOf = [](const GroundZone& zone) { return std::max(zone.DelayTicks, 0); };
    const GroundZone* threat = nullptr;
    for (const GroundZone& zone : match.Zones()) {
        // Zones of any other team are hostile, Neutral ones included.
        if (zone.Dead || zone.Team == hero.Team) continue;
        if (!Within(hero.Pos, zone.Center, zone.Radius)) continue;
        if (!threat || delayOf(zone) < delayOf(*threat)) threat = &zone;
    }
    if (!threat) return std::nullopt;

    // From the very centre every way out is as long, so the hero takes the one toward home.
    for (const SimVec2 away : {hero.Pos - threat->Center, hero.SpawnPos - hero.Pos}) {
        const Fix length = away.Magnitude();
        // A zero vector has no direction and would divide by zero below, so the next candidate is
        // tried.
        if (length == Fix::Zero) continue;
        // The exit is measured from the centre, not from the hero: with radius 4 and the margin of
        // 2.5, a hero 3 units east of the centre is sent to the point 6.5 units east of it.
        return threat->Center + (away * (Fix::One / length)) * (threat->Radius + MargemDeZona);
    }
    // Reached when the hero stands on the centre and on its own spawn point at once: it is in a
    // zone, yet no direction is left to offer.
    return std::nullopt;
}

const Unit* HeroAI::NearestVisibleEnemyHero(const Match& match, const Unit& unit, Fix radius) {
    return Nearest(match.Heroes(), unit, [&](const Unit& foe) {
        return Within(foe.Pos, unit.Pos, radius) && IsVisibleFoe(match, unit.Team, foe);
    });
}

const Unit* HeroAI::GankTarget(const Match& match, const Unit& hero, SimVec2 ownBase,
                               SimVec2 foeBase, Fix gankRadius, const TeamDoctrine& doctrine) {
    NearestUnit best;
    for (Unit* prey : match.Heroes()) {
        if (!Within(prey->Pos, hero.Pos, gankRadius)) continue;
        if (!IsVisibleFoe(match, hero.Team, *prey)) continue;
        // The ratio is squared to match the squared distances: prey 12 from the hunter's base and
        // 10 from its own gives 144 < 169 and is exposed, while at 14 and 10 it gives 196 and is
        // not.
        const bool exposed = DistanceSq(prey->Pos, ownBase) <
                             ExposedDistanceRatioSq * DistanceSq(prey->Pos, foeBase);
        // The count includes the prey itself, so more than one means it has company. Companions
        // count whether or not the hunter's team sees them.
        if (!exposed || CountOwnHeroesNear(match, prey->Team, prey->Pos, NearAllyRadius) > 1)
            continue;
        best.Offer(prey, DistanceSq(prey->Pos, hero.Pos), doctrine.EnemyTargetPriority(prey->Role));
    }
    return best.Get();
}

bool HeroAI::FutileChase(const Match& match, const Unit& hero, const Unit& target) {
    // Equal speed already makes the chase futile, since the gap would not close. A target within
    // attack range is never futile, even under its tower.
    return !Within(target.Pos, hero.Pos, hero.AtkRange) && target.MoveSpeed() >= hero.MoveSpeed() &&
           EnemyTowerCover(match, hero.Team, target.Pos) > 0;
}

int HeroAI::BestAmbushBush(const Match& match, const Unit& hero, const Unit& prey, Fix gankRadius) {
    const std::vector<BushZone>& bushes = match.Bushes();
    // Takes an index rather than a bush, because the caller gets an index into match.Bushes()
    // back.
    const auto toPrey = [&](int index) { return DistanceSq(bushes[index].Center, prey.Pos); };
    int best = -1;
    for (int i = 0; i < std::ssize(bushes); ++i) {
        if (!Within(bushes[i].Center, prey.Pos, AmbushNearPrey)) continue;
        if (!Within(bushes[i].Center, hero.Pos, gankRadius)) continue;
        // The strict comparison keeps the lower index when two bushes are equally near the prey.
        if (best < 0 || toPrey(i) < toPrey(best)) best = i;
    }
    return best;
}

// A hero of this team standing at the point is counted too, so a caller asking about a hero's
// company must allow for that hero itself.
int HeroAI::CountOwnHeroesNear(const Match& match, TeamSide team, SimVec2 point, Fix radius) {
    return Count(match.Heroes(), [&](const Unit& hero) {
        return hero.Team == team && hero.Living() && Within(hero.Pos, point, radius);
    });
}

// May return the asking hero itself when it holds the role, since only team and role are known
// here.
const Unit* HeroAI::FindAlly(const Match& match, TeamSide team, HeroRole role) {
    return First(match.Heroes(), [&](const Unit& hero) {
        return hero.Team == team && hero.Role == role && hero.Living();
    });
}

const Unit* HeroAI::AllyInDanger(const Match& match, const Unit& hero,
                                 const TeamDoctrine& doctrine) {
    NearestUnit best;
    for (Unit* ally : match.Heroes()) {
        // The cheap health test comes first, because the engagement test searches the heroes again
        // for each ally.
        if (Pct(ally->Hp, ally->MaxHp) >= AllyInDangerBelowPct) continue;
        if (!IsEngagedAlly(match, hero, *ally, RescueRadius)) continue;
        best.Offer(ally, DistanceSq(ally->Pos, hero.Pos), doctrine.AllyTargetPriority(ally->Role));
    }
    return best.Get();
}

const Unit* HeroAI::AllyUnderPressureOtherLane(const Match& match, const Unit& hero,
                                               Fix gankRadius) {
    return Nearest(match.Heroes(), hero, [&](const Unit& ally) {
        // Heroes without a lane are never the answer, but they may ask: a negative LaneId differs
        // from every real lane, so such a hero can answer pressure on any of them.
        return ally.LaneId >= 0 && ally.LaneId != hero.LaneId &&
               IsEngagedAlly(match, hero, ally, gankRadius);
    });
}

const Unit* HeroAI::OwnNexus(const Match& match, TeamSide team) {
    return First(match.Structures(), [&](const Unit& unit) {
        return unit.Type == UnitType::Nexus && unit.Team == team && unit.Alive();
    });
}

// Needs no sight of the nexus, only that it still stands.
const Unit* HeroAI::EnemyNexus(const Match& match, TeamSide team) {
    return OwnNexus(match, Opponent(team));
}

const Unit* HeroAI::OwnTowerUnderThreat(const Match& match, const Unit& hero) {
    return Nearest(match.Structures(), hero, [&](const Unit& tower) {
        // Low health alone is no threat: the tower must also have been hit recently or have a
        // visible enemy within its range. At 750 of 1000 health it is at 75 percent and does not
        // qualify yet; at 749 it does.
        return tower.Type == UnitType::Tower && tower.Team == hero.Team && tower.Alive() &&
               Pct(tower.Hp, tower.MaxHp) < TowerThreatenedBelowPct &&
               (tower.DamagedRecentlyTicks > 0 ||
                AnyVisibleEnemyNear(match, hero.Team, tower.Pos, tower.AtkRange));
    });
}

const Unit* HeroAI::NearestEnemyStructureOnLane(const Match& match, const Unit& hero) {
    NearestUnit best;
    for (Unit* structure : match.Structures()) {
        if (structure->Team != Opponent(hero.Team)) continue;
        if (!structure->Alive() || !structure->IsTargetable()) continue;
        // The nexus never counts as on the lane, whatever its LaneId, so a targetable structure of
        // the hero's lane goes before it.
        const bool onLane = structure->Type != UnitType::Nexus && structure->LaneId == hero.LaneId;
        // An off-lane structure 3 units away scores 9 + 100000 and loses to one on the lane 50
        // units away, which scores 2500. Off-lane structures still compete by distance once the
        // lane has none left.
        best.Offer(structure,
                   DistanceSq(structure->Pos, hero.Pos) + (onLane ? Fix::Zero : OffLanePenalty));
    }
    return best.Get();
}

const Unit* HeroAI::MostAdvancedAllyMinionOnLane(const Match& match, const Unit& hero,
                                                 SimVec2 ownBase) {
    // Without this, a hero with no lane would match minions that share its negative LaneId.
    if (hero.LaneId < 0) return nullptr;
    NearestUnit farthest;
    for (Unit* unit : match.Units()) {
        if (unit->LaneId != hero.LaneId || unit->Team != hero.Team) continue;
        if (unit->Type != UnitType::Minion || !unit->Alive()) continue;
        // The nearest offer wins, so the negated distance picks the farthest minion: one 30 units
        // from the base offers -900 and beats one at 20, which offers -400.
        farthest.Offer(unit, -DistanceSq(unit->Pos, ownBase));
    }
    return farthest.Get();
}

// Unlike the buff and camp queries below, this one requires the team to see the unit.
const Unit* HeroAI::VisibleObjective(const Match& match, const Unit& hero) {
    return First(match.NeutralBodies(), [&](const Unit& unit) {
        return IsObjective(unit.Type) && unit.Alive() && match.CanSee(hero.Team, unit);
    });
}

// Applies no radius, so the caller must judge whether the buff is worth the walk.
const Unit* HeroAI::NearestAliveBuff(const Match& match, const Unit& hero) {
    return Nearest(match.NeutralBodies(), hero,
                   [](const Unit& unit) { return unit.Type == UnitType::Buff && unit.Alive(); });
}

// Buffs count as camps too, so this and NearestAliveBuff can return the same unit.
const Unit* HeroAI::NearestAliveCamp(const Match& match, const Unit& hero) {
    return Nearest(match.NeutralBodies(), hero, [](const Unit& unit) {
        return (unit.Type == UnitType::JungleCamp || unit.Type == UnitType::Buff) && unit.Alive();
    });
}

}  // namespace kvr
