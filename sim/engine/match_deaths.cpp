// What follows when a unit's health runs out: removal or respawn, and the rewards of the jungle.
#include <algorithm>

#include "sim/engine/bounty.h"
#include "sim/engine/match.h"

namespace kvr {
namespace {

constexpr int InhibitorRebuildTicks = 9000;
constexpr int SecondLifeCooldownTicks = 300;

constexpr int CampPermPower = 4;
constexpr int CampHealPct = 40;
constexpr int BuffPermPower = 2;
constexpr int BuffDurationTicks = 3600;
constexpr int DragonPermPower = 3;
constexpr int EmpowerTicks = 5400;

struct TeamBuff {
    int power;
    int ticks;
    int healPct = 0;
};

constexpr TeamBuff DragonBuff{.power = 12, .ticks = 3600};
constexpr TeamBuff DemonBuff{.power = 22, .ticks = 5400, .healPct = 30};

// The timer is overwritten but the larger power is kept, so a buff of 12 for 3600 ticks taken over
// one of 22 leaves 22 for 3600 ticks.
void ApplyTeamBuff(const Match& match, TeamSide team, TeamBuff buff) {
    for (Unit* hero : match.Heroes()) {
        if (hero->Team != team || !hero->Living()) continue;
        hero->BuffTicks = buff.ticks;
        hero->BuffPower = std::max(hero->BuffPower, buff.power);
        Match::Heal(*hero, buff.healPct);
    }
}

// Unlike the timed buff, this also reaches teammates who are dead at the moment.
void ApplyTeamPerm(const Match& match, TeamSide team, int perm) {
    for (Unit* hero : match.Heroes()) {
        if (hero->Team == team) hero->PermPower += perm;
    }
}

void TakeBuff(Unit& hero, int Unit::*timer) {
    hero.*timer = BuffDurationTicks;
    hero.Hp = hero.MaxHp;
    hero.PermPower += BuffPermPower;
}

// The wait is in ticks and grows with match time and level: at tick 18000 a level 10 hero waits
// 300 + 220 + 210 = 730, about 24 seconds.
int RespawnDelay(int tick, int level) {
    return tick / 60 + 22 * level + 210;
}

}  // namespace

// From the last to the first, so that removing a unit does not disturb the walk.
void Match::ResolveDeaths() {
    bool structureFell = false;
    for (auto i = std::ssize(Units()) - 1; i >= 0; --i) {
        Unit& dead = *Units()[i];
        if (dead.Alive()) continue;
        if (dead.IsHero) {
            // Heroes stay in the list while dead, so this flag keeps one death from being rewarded
            // again on later ticks.
            if (!dead.IsDead) ResolveHeroDeath(dead);
            continue;
        }
        // Rewards come before the removal below, because they still need the unit and its
        // position.
        AwardXp(*this, dead);
        AwardGold(*this, dead);
        if (IsCampOrObjective(dead.Type)) {
            GrantReward(dead);
            jungle.ScheduleRespawn(dead.Id, Tick);
        } else if (dead.Type == UnitType::Inhibitor) {
            // Copies what a rebuild needs, since the inhibitor itself leaves the list in this same
            // pass.
            pendingInhibitors.push_back({.dueTick = Tick + InhibitorRebuildTicks,
                                         .team = dead.Team,
                                         .lane = dead.LaneId,
                                         .pos = dead.Pos});
        }
        structureFell |= IsStructure(dead.Type);
        units.RemoveAt(i);
    }
    // Waiting for the walk to end means one rebuild however many structures fell, made once they
    // are all out of the list.
    if (structureFell) {
        navigator.BuildNavigationMesh();
        structuresChanged = true;
    }
}

void Match::ResolveHeroDeath(Unit& hero) {
    // A second life returns early: no kill, experience or gold is given, and the hero stays where
    // it fell. SecondLifeHp is left in place, so only the cooldown of 300 ticks holds back
    // another.
    if (hero.SecondLifeHp > 0 && hero.SecondLifeCooldown <= 0) {
        hero.Hp = hero.SecondLifeHp;
        hero.SecondLifeCooldown = SecondLifeCooldownTicks;
        hero.Shield = 0;
        return;
    }
    // These run while the hero still holds its attackers, last hitter and place of death, which
    // the lines below wipe.
    CreditKill(*this, hero);
    AwardXp(*this, hero);
    AwardGold(*this, hero);

    hero.RecentAttackers.clear();
    hero.LastHitByHeroId = -1;
    hero.IsDead = true;
    hero.Hp = 0;
    hero.TargetId = -1;
    hero.BuffTicks = hero.BlueBuffTicks = hero.RedBuffTicks = 0;
    hero.SecondLifeHp = 0;
    // The move to the spawn point happens at death, not at respawn, so from here on Pos no longer
    // tells where the hero fell.
    hero.Pos = hero.SpawnPos;
    hero.RespawnTick = Tick + RespawnDelay(Tick, hero.Level);
}

// The reward goes to whoever stands nearest, of either side, not to whoever struck last.
void Match::GrantReward(Unit& camp) {
    Unit* const receiver = NearestLivingHero(camp.Pos);
    // With no hero alive the reward is lost, though ResolveDeaths still schedules the camp's
    // return.
    if (!receiver) return;
    // Item passives fire before the reward is applied, so they act on the hero as it was at the
    // kill.
    receiver->FireItemPassives(ItemTrigger::OnMonsterKill, &camp, *this);

    SideState& side = SideOf(receiver->Team);
    switch (jungle.RewardOf(camp.Id)) {
        case RewardKind::Farm:
            receiver->PermPower += CampPermPower;
            Heal(*receiver, CampHealPct);
            break;
        case RewardKind::BlueBuff: TakeBuff(*receiver, &Unit::BlueBuffTicks); break;
        case RewardKind::RedBuff: TakeBuff(*receiver, &Unit::RedBuffTicks); break;
        case RewardKind::DragonObj:
            ++side.dragons;
            ApplyTeamBuff(*this, receiver->Team, DragonBuff);
            ApplyTeamPerm(*this, receiver->Team, DragonPermPower);
            break;
        case RewardKind::DemonObj:
            ++side.demons;
            ApplyTeamBuff(*this, receiver->Team, DemonBuff);
            // Set rather than added, so a second demon restarts the 5400 ticks instead of stacking
            // them.
            side.empowerTicks = EmpowerTicks;
            break;
    }
}

}  // namespace kvr
