/*
 * Shares out the rewards of a death. CreditKill updates the score of a dead hero, while AwardXp
 * and AwardGold look up the bounty of any unit and pay the heroes entitled to it. Killer and
 * assistants are read from the dead unit's LastHitByHeroId and RecentAttackers, so these must
 * still be intact when the functions run. Experience is split among nearby heroes, but gold
 * follows the last hit, the assists or presence, depending on what died.
 */
#include "sim/engine/bounty.h"

#include <algorithm>

#include "sim/engine/match.h"

namespace kvr {
namespace {

constexpr Fix XpRadius = Fix::FromInt(12);
constexpr int MaxLevel = 18;
constexpr int DamagePerLevel = 5;
constexpr int HpPerLevel = 55;
constexpr int CargaPerLevel = 25;

constexpr int AssistWindowTicks = 300;
constexpr int AssistGold = 292;
constexpr int CannonGold = 110;
constexpr int SupportSharePct = 20;
constexpr int HuntXpFactor = 2;
constexpr int HuntGoldFactor = 3;

struct Bounty {
    int xp = 0;
    int gold = 0;
};

Bounty BountyOf(const Unit& dead) {
    switch (dead.Type) {
        case UnitType::Minion:
            return {.xp = 12, .gold = dead.Kind == MinionKind::Cannon ? CannonGold : 50};
        case UnitType::Tower: return {.xp = 70, .gold = 580};
        case UnitType::Inhibitor: return {.xp = 50, .gold = 460};
        case UnitType::Dragon: return {.xp = 90, .gold = 400};
        case UnitType::Demon: return {.xp = 110, .gold = 550};
        case UnitType::Hero: return {.xp = 120, .gold = 650};
        case UnitType::JungleCamp: return {.xp = 30, .gold = 145};
        case UnitType::Buff: return {.xp = 55, .gold = 260};
        case UnitType::Nexus: break;
    }
    return {};
}

bool Hunted(const Unit& hero, const Unit& dead) {
    return (dead.Type == UnitType::JungleCamp || dead.Type == UnitType::Buff) && hero.HasHuntItem();
}

// Experience and objective gold both use this test, so a dead hero or one more than 12 map units
// away gets neither.
bool SharesIn(const Unit& hero, const Unit& dead) {
    return hero.Living() && hero.Team != dead.Team && Within(hero.Pos, dead.Pos, XpRadius);
}

// Null when no hero is found for the last hit or when that hero is on the dead unit's own team, so
// callers must test the result.
Unit* KillerOf(const Match& match, const Unit& dead) {
    Unit* const lastHitter = match.FindById(dead.LastHitByHeroId);
    return lastHitter && lastHitter->Team != dead.Team ? lastHitter : nullptr;
}

template <class Visit>
void ForEachAssistant(const Match& match, const Unit& victim, Visit visit) {
    for (const auto [id, tick] : victim.RecentAttackers) {
        // The last hitter is left out so that a hero is not paid for both kill and assist. A hit
        // exactly 300 ticks old still counts.
        if (id == victim.LastHitByHeroId || match.Tick - tick > AssistWindowTicks) continue;
        Unit* const assistant = match.FindById(id);
        if (assistant && assistant->Team != victim.Team) visit(*assistant);
    }
}

// Adds the same amount to the purse and to the tally chosen by the member pointer, which keeps the
// record of where gold came from in step with what was paid.
void Pay(Unit& hero, int Unit::*source, int gold) {
    hero.Gold += gold;
    hero.*source += gold;
}

// Pays an extra amount that is not taken from the last hitter: a cannon minion worth 110 gives the
// support 22, another minion 10. The support must be near both the dead minion and the last
// hitter, and the first one that qualifies ends the search.
void AwardSupportFarmContribution(const Match& match, const Unit& dead, const Unit& lastHitter,
                                  int gold) {
    if (lastHitter.Role == HeroRole::Support) return;
    for (Unit* hero : match.Heroes()) {
        if (hero->Role == HeroRole::Support && hero->Team == lastHitter.Team &&
            SharesIn(*hero, dead) && Within(hero->Pos, lastHitter.Pos, XpRadius)) {
            Pay(*hero, &Unit::SupportGoldEarned, gold * SupportSharePct / 100);
            return;
        }
    }
}

void AwardFarmGold(const Match& match, const Unit& dead, int gold) {
    Unit* const lastHitter = KillerOf(match, dead);
    // A last hitter who is dead by now forfeits the gold, and the support's share goes with it.
    if (!lastHitter || !lastHitter->IsHero || lastHitter->IsDead) return;
    Pay(*lastHitter, &Unit::FarmGoldEarned,
        gold * (Hunted(*lastHitter, dead) ? HuntGoldFactor : 1));
    if (dead.Type == UnitType::Minion) AwardSupportFarmContribution(match, dead, *lastHitter, gold);
}

}  // namespace

void CreditKill(Match& match, Unit& victim) {
    // Counted before the killer is looked up, so a death without an enemy killer still counts.
    ++victim.Deaths;
    if (Unit* const killer = KillerOf(match, victim)) {
        ++killer->Kills;
        killer->FireItemPassives(ItemTrigger::OnKill, &victim, match);
    }
    ForEachAssistant(match, victim, [](Unit& assistant) { ++assistant.Assists; });
}

// Each further hero adds 15 % to the pot before it is split, so that sharing a lane costs less.
void AwardXp(const Match& match, const Unit& dead) {
    const int xp = BountyOf(dead).xp;
    const auto shares = [&](const Unit* hero) { return SharesIn(*hero, dead); };
    const int sharers = static_cast<int>(std::ranges::count_if(match.Heroes(), shares));
    // Leaving here when nobody shares also keeps the division below from dividing by zero.
    if (xp == 0 || sharers == 0) return;

    // For a hero worth 120, one sharer gets 120, two get 120 * 115 / 200 = 69 each and three get
    // 52 each. Fractions are dropped. The hunt factor applies after the split, so it does not
    // reduce what the others receive.
    const int share = xp * (15 * sharers + 85) / (100 * sharers);
    for (Unit* hero : match.Heroes()) {
        if (shares(hero)) Match::GrantXp(*hero, share * (Hunted(*hero, dead) ? HuntXpFactor : 1));
    }
}

void AwardGold(const Match& match, const Unit& dead) {
    const int gold = BountyOf(dead).gold;
    if (dead.Type == UnitType::Hero) {
        if (Unit* const killer = KillerOf(match, dead)) Pay(*killer, &Unit::KillGoldEarned, gold);
        ForEachAssistant(match, dead, [](Unit& assistant) {
            Pay(assistant, &Unit::KillGoldEarned, AssistGold);
        });
    } else if (IsStructure(dead.Type) || IsObjective(dead.Type)) {
        for (Unit* hero : match.Heroes()) {
            // Each hero in range receives the full amount; unlike experience, it is not divided.
            if (SharesIn(*hero, dead)) Pay(*hero, &Unit::ObjectiveGoldEarned, gold);
        }
    } else {
        AwardFarmGold(match, dead, gold);
    }
}

void Match::GrantXp(Unit& hero, int xp) {
    hero.Xp += xp;
    // A loop, since one grant may cover several levels. Each level subtracts its own cost and the
    // remainder counts towards the next; at the level cap, experience simply accumulates.
    while (hero.Level < MaxLevel && hero.Xp >= XpForNextLevel(hero.Level)) {
        hero.Xp -= XpForNextLevel(hero.Level);
        ++hero.Level;
        hero.BonusDamage += DamagePerLevel;
        hero.GrowMaxHp(HpPerLevel);
        hero.Carga += CargaPerLevel;
        hero.MaxCarga += CargaPerLevel;
    }
}

float Match::XpProgress(const Unit& hero) {
    // At the cap there is no next level to measure against, so the bar shows full.
    if (hero.Level >= MaxLevel) return 1.0f;
    const int needed = XpForNextLevel(hero.Level);
    return needed > 0 ? static_cast<float>(hero.Xp) / static_cast<float>(needed) : 0.0f;
}

}  // namespace kvr
