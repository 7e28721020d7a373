// Building a match: its structures, and the order in which the rest is put in place.
#include <fmt/core.h>

#include "base/error.h"
#include "sim/engine/hero_setup.h"
#include "sim/engine/map_library.h"
#include "sim/engine/match.h"

namespace kvr {
namespace {

// XOR with a fixed nonzero mask gives the combat generator a seed other than the match seed. Equal
// match seeds still give equal combat seeds, and different ones stay different.
constexpr int CombatSeedMask = 0x5EEDC0DE;

// The fields with defaults may be left out of an entry, as the inhibitor does with damage, range
// and resistance.
struct StructureStats {
    UnitType type;
    int hp;
    int damage = 0;
    int atkPeriod;
    Fix range{};
    Fix sight;
    int resistance = 0;  // both armour and isolation
};

constexpr StructureStats Nexus{.type = UnitType::Nexus,
                               .hp = 1600,
                               .damage = 30,
                               .atkPeriod = 30,
                               .range = Fix::FromInt(5),
                               .sight = Fix::FromInt(9),
                               .resistance = 50};
constexpr StructureStats Tower{.type = UnitType::Tower,
                               .hp = 700,
                               .damage = 100,
                               .atkPeriod = 30,
                               .range = Match::TowerRange,
                               .sight = Fix::FromInt(7),
                               .resistance = 60};
constexpr StructureStats Inhibitor{
    .type = UnitType::Inhibitor, .hp = 1400, .atkPeriod = 60, .sight = Fix::FromInt(6)};

// Where the two sides' structures of one kind stand, as fractions of the lane from Team 1's end.
struct Placement {
    Fix team1;
    Fix team2;
};

// The two round differently, and a structure one raw unit aside plays another match.
Placement AtPercent(int pct) {
    return {Fix::Ratio(pct, 100), Fix::Ratio(100 - pct, 100)};
}
Placement AtFraction(Fix fraction) {
    // Subtracting from one makes the pair add up to exactly one, however the fraction was rounded:
    // 0.44 is matched by its exact complement near 0.56.
    return {fraction, Fix::One - fraction};
}

// Without separate fountains the outer towers stand at 46 and 54 percent in each lane. With them,
// lane 0, the middle, uses 42.5 and 57.5, and the others 44 and 56.
Placement OuterTowers(const MapSpec& map, int lane) {
    if (!map.SeparateFountains) return AtPercent(46);
    return AtFraction(lane == 0 ? Fix::Ratio(425, 1000) : Fix::Ratio(44, 100));
}

// Speed is zero, and one range serves for both attacking and acquiring, so a structure looks no
// farther than it can hit. Sight and the two resistances are not arguments of Add and are set
// afterwards.
Unit& AddStructure(Match& match, const StructureStats& stats, TeamSide team, SimVec2 pos) {
    Unit& structure = match.Add(stats.type, team, pos, stats.hp, stats.damage, stats.atkPeriod,
                                Fix::Zero, stats.range, stats.range);
    structure.SightRadius = stats.sight;
    structure.Armor = structure.Isolation = stats.resistance;
    return structure;
}

// Hands the map back unchanged so that the check can sit in the constructor's initialiser list. A
// wrong rate then throws before any structure is built.
const MapDefinition& AtSupportedRate(int ticksPerSecond, const MapDefinition& mapa) {
    if (ticksPerSecond == Match::TicksPerSecond) return mapa;
    throw ArgumentError(fmt::format(
        "A simulação só roda a {} tiques por segundo. Recebeu outro valor — confira a ORDEM dos "
        "argumentos: é (ticksPerSecond, seed), e não (seed, ticksPerSecond). (ticksPerSecond = {})",
        Match::TicksPerSecond, ticksPerSecond));
}

}  // namespace

// Worked out on the first call and kept from then on; a default map of size 120 would give 1.2.
// SpawnMinion multiplies minion speeds by it.
Fix Match::TravelScale() {
    static const Fix scale = Fix::Ratio(MapLibrary::Padrao().Tamanho, 100);
    return scale;
}

Match::Match(int ticksPerSecond, int seed, const TeamBuild* time1, const TeamBuild* time2)
    : Match(ticksPerSecond, seed, time1, time2, MapLibrary::Padrao()) {}

Match::Match(int ticksPerSecond, int seed, const TeamBuild* time1, const TeamBuild* time2,
             const MapDefinition& mapa)
    : Seed(seed), terrain(AtSupportedRate(ticksPerSecond, mapa)), combatRng(seed ^ CombatSeedMask) {
    // The order matters. Structures come first, so that the mesh is built with them in place and
    // their vulnerability can be derived from the towers standing. Vision comes last, when the
    // heroes are there to be seen.
    BuildStructures();
    locator.WhileStill([this] { navigator.BuildNavigationMesh(); });
    jungle.BuildJungle(*this, terrain);
    BuildHeroes(*this, time1, time2);
    RefreshStructureVulnerability();
    UpdateVision();
}

// Ids are handed out as units are added, so the order of the calls decides which unit gets which
// id.
Unit& Match::Add(UnitType type, TeamSide team, SimVec2 pos, int hp, int dmg, int atk, Fix speed,
                 Fix range, Fix acquire) {
    return units.Add(std::make_unique<Unit>(units.NextId(), type, team, pos, hp, dmg, atk, speed,
                                            range, acquire));
}

void Match::BuildStructures() {
    for (const TeamSide team : PlayingSides) AddStructure(*this, Nexus, team, Map().Base(team));

    for (int lane = 0; lane < LaneCount; ++lane) {
        // Both sides are placed on this one path, which starts at Team 1's end; Team 2 gets its
        // spots from the complementary fractions.
        const LanePath& path = terrain.laneT1[lane];
        int tier = 3;
        // Runs from the base outwards while the tier falls: 16 percent is tier 3, 31 percent tier
        // 2 and the outer spot tier 1. RefreshStructureVulnerability depends on this numbering to
        // make the outer tower fall first.
        for (const Placement at : {AtPercent(16), AtPercent(31), OuterTowers(Map(), lane)}) {
            AddTower(TeamSide::Team1, PointOnLane(path, at.team1), lane, tier);
            AddTower(TeamSide::Team2, PointOnLane(path, at.team2), lane, tier);
            --tier;
        }
        // Keeps the inhibitor behind the tier 3 tower at 16 percent: 3.5 percent along the lane
        // with separate fountains, 6 percent without.
        const Placement at =
            AtFraction(Map().SeparateFountains ? Fix::Ratio(35, 1000) : Fix::Ratio(6, 100));
        AddInhibitor(TeamSide::Team1, PointOnLane(path, at.team1), lane);
        AddInhibitor(TeamSide::Team2, PointOnLane(path, at.team2), lane);
    }
}

// Lane and tier are filled in after the tower is added, so vulnerability must be refreshed later,
// as the constructor does once everything stands.
void Match::AddTower(TeamSide team, SimVec2 pos, int lane, int tier) {
    Unit& tower = AddStructure(*this, Tower, team, pos);
    tower.LaneId = lane;
    tower.Tier = tier;
}

// Serves both the initial build and HandleRespawns, which afterwards rebuilds the mesh and flags
// the change itself.
void Match::AddInhibitor(TeamSide team, SimVec2 pos, int lane) {
    AddStructure(*this, Inhibitor, team, pos).LaneId = lane;
}

}  // namespace kvr
