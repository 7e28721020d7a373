/*
 * Sends minion waves down every lane for both sides on a fixed period. The match calls in once per
 * tick; when a wave is due, a column is built for each lane and side, and each minion is added to
 * the match with its path, lane and strength. Strength grows with the match's growth steps and
 * rises further while the side is empowered. Both are read at the moment of spawning, so minions
 * already walking keep the numbers they were given.
 */
#include "sim/engine/minion_waves.h"

#include <algorithm>

#include "sim/engine/match.h"
#include "sim/engine/sampled_line.h"

namespace kvr {
namespace {

constexpr int WavePeriod = 480;
constexpr int WavesPerCannon = 3;
constexpr int EmpoweredDamagePct = 150;
constexpr int EmpoweredHpPct = 175;
constexpr Fix Spacing = Fix::Ratio(15, 10);

struct MinionStats {
    MinionKind kind;
    int hp;
    int damage;
    int atkPeriod;
    Fix range;
    Fix speed = Match::MinionBaseSpeed;
    // Growth is flat per step and added to the base; kinds that name no other value share these.
    int hpGrowth = 14;
    int damageGrowth = 2;
};

// clang-format off
constexpr MinionStats Melee {.kind = MinionKind::Melee,  .hp = 80,  .damage = 18, .atkPeriod = 30,
                             .range = Match::MinionRange};
constexpr MinionStats Caster{.kind = MinionKind::Caster, .hp = 45,  .damage = 22, .atkPeriod = 36,
                             .range = Fix::Ratio(42, 10)};
constexpr MinionStats Cannon{.kind = MinionKind::Cannon, .hp = 300, .damage = 35, .atkPeriod = 48,
                             .range = Fix::Ratio(35, 10), .speed = Fix::Ratio(22, 10)};
constexpr MinionStats Super {.kind = MinionKind::Super,  .hp = 350, .damage = 40, .atkPeriod = 30,
                             .range = Fix::Ratio(15, 10), .hpGrowth = 45, .damageGrowth = 5};
// clang-format on

void SpawnMinion(Match& match, TeamSide team, int lane, const LanePath& path,
                 const MinionStats& stats, SimVec2 pos) {
    // Growth is added before the bonus, so the bonus multiplies it too. At 5 steps an empowered
    // melee minion has (18 + 10) * 150 / 100 = 42 damage and (80 + 70) * 175 / 100 = 262 health,
    // rounded down.
    int damage = stats.damage + match.GrowthSteps() * stats.damageGrowth;
    int hp = stats.hp + match.GrowthSteps() * stats.hpGrowth;
    if (match.MinionsEmpowered(team)) {
        damage = damage * EmpoweredDamagePct / 100;
        hp = hp * EmpoweredHpPct / 100;
    }
    // A minion notices enemies at least as far away as it can hit them.
    Unit& minion = match.Add(UnitType::Minion, team, pos, hp, damage, stats.atkPeriod,
                             stats.speed * Match::TravelScale(), stats.range,
                             std::max(stats.range, Match::MinionAcq));
    minion.Path = path;
    minion.LaneId = lane;
    // Minions start on the segment that leaves point 0, so the first point to walk to is 1.
    minion.WaypointIdx = 1;
    minion.Kind = stats.kind;
    minion.IsSuper = stats.kind == MinionKind::Super;
    minion.SightRadius = Match::MinionSight;
}

// The column lines up along the lane's first segment, and beyond its end if that is short.
void SpawnLaneColumn(Match& match, TeamSide team, int lane, const LanePath& path, bool withCannon) {
    // The path needs at least one point; with just one, the line starts and ends there.
    const SampledLine file(path[0], path[path.size() > 1 ? 1 : 0]);
    // Shared by all the kinds, so each group carries on where the last one stopped: melee at 0,
    // 1.5 and 3, casters from 4.5 to 7.5, the cannon at 9. Without a cannon, super minions take
    // its place.
    int slot = 0;
    const auto spawn = [&](const MinionStats& stats, int count) {
        for (int i = 0; i < count; ++i) {
            SpawnMinion(match, team, lane, path, stats, file.At(Spacing * Fix::FromInt(slot++)));
        }
    };
    spawn(Melee, 3);
    spawn(Caster, 3);
    if (withCannon) spawn(Cannon, 1);
    // The enemy's inhibitor counts, and only the one in this lane.
    if (match.InhibitorDown(Opponent(team), lane)) spawn(Super, 2);
}

}  // namespace

void MinionWaves::MaybeSpawnWave(Match& match, const Terrain& terrain) {
    if (match.Tick < nextWaveTick) return;
    // Counted from the due tick and not from the current one, so a late call would not shift later
    // waves.
    nextWaveTick += WavePeriod;
    ++waveNumber;
    // Lanes and sides are taken in a fixed order, which also fixes the order in which minions join
    // the match.
    for (int lane = 0; lane < LaneCount; ++lane) {
        for (const TeamSide team : PlayingSides) {
            SpawnLaneColumn(match, team, lane, terrain.PathFor(team, lane),
                            waveNumber % WavesPerCannon == 0);
        }
    }
}

}  // namespace kvr
