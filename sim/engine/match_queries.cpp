// Questions about the state of play: what stands, who leads, what threatens a spot.
#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "sim/engine/match.h"

namespace kvr {
namespace {

// BuildStructures raises three towers per side in each lane, and TowersLost subtracts the
// survivors from this number, so a change to the layout must change it too.
constexpr int TowersPerSide = 9;
constexpr Fix NexusMaintenanceRadius = Fix::FromInt(9);
constexpr Fix AttackerMargin = Fix::FromInt(2);
constexpr int TowerAggroTicks = 90;

// Type and side must both match, so callers may hand in mixed lists; a unit that is no longer
// living does not count.
bool Stands(const Unit& u, UnitType type, TeamSide team) {
    return u.Type == type && u.Team == team && u.Living();
}

// Neutral units oppose nobody here, so jungle monsters do not count as enemies. Asked on behalf of
// Neutral, it accepts living units of both playing sides.
bool Opposes(const Unit& u, TeamSide team) {
    return u.Team != team && u.Team != TeamSide::Neutral && u.Living();
}

}  // namespace

// Joins map id, version and checksum into one text. The checksum is padded to sixteen upper-case
// hex digits, so 0xAB ends the string as 00000000000000AB.
std::string Match::NavigationIdentity() const {
    const NavigationMesh& mesh = navigator.Mesh();
    return fmt::format("{}:v{}:{:016X}", mesh.MapId(), mesh.Version(), mesh.Checksum());
}

// Support shares the bottom lane with Bot. A role without a lane gets -1, which must not be used
// as an index.
int Match::LaneForRole(HeroRole role) {
    switch (role) {
        case HeroRole::Mid: return 0;
        case HeroRole::Top: return 1;
        case HeroRole::Bot:
        case HeroRole::Support: return 2;
        default: return -1;
    }
}

// Returns the first nexus listed for the side without asking whether it still lives, so callers
// test that themselves. Null means that the list holds none.
const Unit* Match::NexusOf(TeamSide team) const {
    for (const Unit* u : Structures()) {
        if (u->Type == UnitType::Nexus && u->Team == team) return u;
    }
    return nullptr;
}

// The map decides which spot counts: the side's fountain where fountains stand apart, otherwise a
// circle of 9 around the nexus, which serves only while the nexus lives. RegenHeroes and, on maps
// with separate fountains, ShopPhase both rely on this answer.
bool Match::InAlliedNexusMaintenance(const Unit& hero) const {
    if (!hero.IsHero || hero.Team == TeamSide::Neutral) return false;
    if (Map().SeparateFountains) {
        return hero.Living() && Within(hero.Pos, Map().Fountain(hero.Team), Map().FountainRadius());
    }
    const Unit* const nexus = NexusOf(hero.Team);
    return nexus && nexus->Living() && Within(hero.Pos, nexus->Pos, NexusMaintenanceRadius);
}

int Match::CountAlive(UnitType type, TeamSide team) const {
    // Structures have their own shorter list; other types are sought among all units.
    const UnitList& candidates = IsStructure(type) ? Structures() : Units();
    return static_cast<int>(
        std::ranges::count_if(candidates, [&](const Unit* u) { return Stands(*u, type, team); }));
}

// Derived from what still stands, with no counter to keep in step: 7 living towers give 2 lost. An
// inhibitor that is rebuilt likewise lowers InhibitorsLost again.
int Match::TowersLost(TeamSide team) const {
    return TowersPerSide - CountAlive(UnitType::Tower, team);
}

int Match::InhibitorsLost(TeamSide team) const {
    return LaneCount - CountAlive(UnitType::Inhibitor, team);
}

// Answers by absence: true as long as no living inhibitor of the side has this lane id.
// SpawnLaneColumn asks it before sending super minions, so a rebuilt inhibitor ends them from the
// next wave.
bool Match::InhibitorDown(TeamSide team, int lane) const {
    return std::ranges::none_of(Structures(), [&](const Unit* u) {
        return Stands(*u, UnitType::Inhibitor, team) && u->LaneId == lane;
    });
}

// Lower tiers stand farther from their own base, and the comparison is strict. For tier 2 only a
// living tier 1 tower counts, and for tier 1 nothing does.
bool Match::AnyAliveTowerBelowTier(TeamSide team, int lane, int tier) const {
    return std::ranges::any_of(Structures(), [&](const Unit* u) {
        return Stands(*u, UnitType::Tower, team) && u->LaneId == lane && u->Tier < tier;
    });
}

// Depends on damage taken and not on the Invulnerable flag: a living nexus at 1599 of 1600 health
// qualifies, one at full health does not.
bool Match::NexusExposed(TeamSide team) const {
    const Unit* const nexus = NexusOf(team);
    return nexus && nexus->Alive() && nexus->Hp < nexus->MaxHp;
}

int Match::TeamKills(TeamSide team) const {
    int kills = 0;
    for (const Unit* hero : Heroes()) kills += hero->Team == team ? hero->Kills : 0;
    return kills;
}

// One living minion nearer the enemy base than its own is enough; at equal distance it does not
// count. Comparing squared distances gives the same order without a root.
bool Match::LanePushed(TeamSide team, int lane) const {
    return std::ranges::any_of(Units(), [&](const Unit* u) {
        return Stands(*u, UnitType::Minion, team) && u->LaneId == lane &&
               DistanceSq(u->Pos, Map().Base(Opponent(team))) <
                   DistanceSq(u->Pos, Map().Base(team));
    });
}

bool Match::HasEnemyMinionInZone(const Unit& structure) const {
    // Inhibitors are built with a range of zero, so they borrow the tower's reach.
    const Fix reach = structure.AtkRange > Fix::Zero ? structure.AtkRange : TowerRange;
    const auto inZone = [&](const Unit& u) {
        return u.Type == UnitType::Minion && u.Living() && Within(u.Pos, structure.Pos, reach);
    };
    // A structure stands still, so its cover is kept; a tower's is the one its own search keeps.
    // Mostly nobody is in it.
    BoxIndex::KeptCover& kept = structure.searchCovers[structure.AtkRange > Fix::Zero ? 0 : 1];
    const BoxIndex::Cover cover = locator.CoverAround(structure.Pos, reach, kept);
    const std::array sides{Opponent(structure.Team)};
    // The cheap question whether anybody is near comes first, so the test of each minion is
    // skipped when the cover is empty.
    return locator.AnyoneNear(sides, cover) && locator.AnyNear(sides.front(), cover, inZone);
}

bool Match::EnemyHeroNear(TeamSide team, SimVec2 pos, Fix radius) const {
    return std::ranges::any_of(Heroes(), [&](const Unit* hero) {
        return Opposes(*hero, team) && Within(hero->Pos, pos, radius);
    });
}

// Heroes are measured against the given radius, other units against their own attack range plus 2.
// A caster minion with range 4.2 therefore counts up to 6.2 away, whatever radius was passed.
bool Match::EnemyAttackerNear(TeamSide team, SimVec2 pos, Fix radius) const {
    return std::ranges::any_of(EnemyCandidates(team), [&](const Unit* u) {
        if (u->Type == UnitType::Inhibitor || u->Type == UnitType::Nexus) return false;
        return Opposes(*u, team) &&
               Within(u->Pos, pos, u->IsHero ? radius : u->AtkRange + AttackerMargin);
    });
}

// A hit by a non-hero changes nothing, so the last hero to strike keeps the mark. Any victim gets
// that mark, but only heroes call towers and keep a list of attackers.
void Match::RecordHeroDamage(const Unit& attacker, Unit& victim) {
    if (!attacker.IsHero) return;
    victim.LastHitByHeroId = attacker.Id;
    if (!victim.IsHero) return;

    CallForHelp(attacker, victim);
    auto& attackers = victim.RecentAttackers;
    const auto known = std::ranges::find(attackers, attacker.Id, &Unit::RecentAttacker::HeroId);
    if (known != attackers.end()) {
        // Each attacker has one entry, and a further hit renews its tick instead of adding a
        // second.
        known->Tick = Tick;
    } else {
        attackers.push_back({.HeroId = attacker.Id, .Tick = Tick});
    }
}

// Each tower of the victim's side that has the victim in range turns on the attacker for 90 ticks.
// A later call overwrites both target and timer, so the latest attacker wins. PickTowerTarget
// honours the mark before it looks for minions, provided the attacker can be struck.
void Match::CallForHelp(const Unit& attacker, const Unit& victim) {
    for (Unit* tower : Structures()) {
        if (Stands(*tower, UnitType::Tower, victim.Team) &&
            Within(tower->Pos, victim.Pos, tower->AtkRange)) {
            tower->AggroTargetId = attacker.Id;
            tower->AggroTicks = TowerAggroTicks;
        }
    }
}

}  // namespace kvr
