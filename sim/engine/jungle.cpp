/*
 * Places neutral monsters on the map's camp sites and brings them back some ticks after they die.
 * A site keeps its spec and the id of its living monster, and it is found again by that id. A
 * death frees the site and queues its index with a due tick, and RespawnDue then creates the
 * monster anew. Sites are only ever appended, so a queued index stays good.
 */
#include "sim/engine/jungle.h"

#include <algorithm>

#include "sim/engine/match.h"

namespace kvr {
namespace {

constexpr Fix CampRange = Fix::Ratio(18, 10);
constexpr Fix BuffRange = Fix::FromInt(2);
constexpr Fix NeutralRange = Fix::Ratio(26, 10);

// clang-format off
constexpr CampSpec Camp    {.Type = UnitType::JungleCamp, .Hp = 220,  .Dmg = 25, .Atk = 40,
                            .Range = CampRange,    .Respawn = 1500, .Reward = RewardKind::Farm};
constexpr CampSpec BlueBuff{.Type = UnitType::Buff,       .Hp = 360,  .Dmg = 30, .Atk = 40,
                            .Range = BuffRange,    .Respawn = 2400, .Reward = RewardKind::BlueBuff};
constexpr CampSpec RedBuff {.Type = UnitType::Buff,       .Hp = 360,  .Dmg = 30, .Atk = 40,
                            .Range = BuffRange,    .Respawn = 2400, .Reward = RewardKind::RedBuff};
constexpr CampSpec Demon   {.Type = UnitType::Demon,      .Hp = 1300, .Dmg = 80, .Atk = 45,
                            .Range = NeutralRange, .Respawn = 3600, .Reward = RewardKind::DemonObj};
constexpr CampSpec Dragon  {.Type = UnitType::Dragon,     .Hp = 900,  .Dmg = 60, .Atk = 40,
                            .Range = NeutralRange, .Respawn = 3000, .Reward = RewardKind::DragonObj};
// clang-format on

int GrowthPct(UnitType type) {
    switch (type) {
        case UnitType::Dragon: return 7;
        case UnitType::Demon: return 9;
        case UnitType::Buff: return 4;
        default: return 3;
    }
}

}  // namespace

void Jungle::BuildJungle(Match& match, const Terrain& terrain) {
    for (const SimVec2 pos : terrain.jungle.camps) AddCamp(match, Camp, pos);
    for (const SimVec2 pos : terrain.jungle.blueBuffs) AddCamp(match, BlueBuff, pos);
    for (const SimVec2 pos : terrain.jungle.redBuffs) AddCamp(match, RedBuff, pos);
    AddCamp(match, Demon, terrain.map.BaronPit);
    AddCamp(match, Dragon, terrain.map.DragonPit);
}

void Jungle::AddCamp(Match& match, CampSpec spec, SimVec2 pos) {
    spec.Pos = pos;
    CreateCamp(match, sites.emplace_back(Site{.spec = spec}));
}

void Jungle::CreateCamp(Match& match, Site& site) {
    const CampSpec& spec = site.spec;
    // Strength is set at creation: a Dragon made after 3 growth steps has 7 * 3 + 100 = 121
    // percent, so 900 * 121 / 100 = 1089 health and 7260 / 100 = 72 damage, rounded down.
    // Multiplying first keeps the part that 121 / 100 would lose.
    const int strengthPct = GrowthPct(spec.Type) * match.GrowthSteps() + 100;
    Unit& monster =
        match.Add(spec.Type, TeamSide::Neutral, spec.Pos, spec.Hp * strengthPct / 100,
                  spec.Dmg * strengthPct / 100, spec.Atk, Fix::Zero, spec.Range, spec.Range);
    // The two enums are offset by one, so their orders must change together.
    monster.Reward = static_cast<NeutralReward>(static_cast<int>(spec.Reward) + 1);
    site.unitId = monster.Id;
}

int Jungle::SiteOf(int unitId) const {
    const auto site = std::ranges::find(sites, unitId, &Site::unitId);
    return site == sites.end() ? -1 : static_cast<int>(site - sites.begin());
}

RewardKind Jungle::RewardOf(int unitId) const {
    const int site = SiteOf(unitId);
    return site < 0 ? RewardKind::Farm : sites[site].spec.Reward;
}

void Jungle::ScheduleRespawn(int deadUnitId, int tick) {
    const int site = SiteOf(deadUnitId);
    if (site < 0) return;
    // With the link cut, a second call for the same death does nothing. RewardOf also answers Farm
    // for this id from here on, so the reward has to be read first.
    sites[site].unitId = -1;
    pendingRespawns.push_back({.dueTick = tick + sites[site].spec.Respawn, .site = site});
}

void Jungle::RespawnDue(Match& match) {
    // Runs backwards because erasing shifts only the entries after i, which have already been
    // dealt with.
    for (auto i = std::ssize(pendingRespawns) - 1; i >= 0; --i) {
        if (pendingRespawns[i].dueTick > match.Tick) continue;
        CreateCamp(match, sites[pendingRespawns[i].site]);
        pendingRespawns.erase(pendingRespawns.begin() + i);
    }
}

}  // namespace kvr
