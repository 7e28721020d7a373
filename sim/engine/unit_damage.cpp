// A unit's health: mitigation, healing, damage over time and the hit of a basic attack.

#include <algorithm>

#include "sim/engine/match.h"
#include "sim/engine/unit.h"

namespace kvr {
namespace {

// Hits, ability damage and damage over time pass through TakeDamage, which applies resistances and
// adds the rest to PendingDamage; ReceiveHeal subtracts from the same sum. Hp does not move until
// ApplyDamage settles that sum in one go, so healing and damage gathered before it cancel out
// first. HealNow and GrowMaxHp are the exceptions and write Hp at once.
constexpr int FortifiedDamagePct = 45;
constexpr int DamagedRecentlyDuration = 90;

constexpr int TowerRampPct = 40;
constexpr int TowerMaxRamp = 3;
constexpr int TowerGrowthPeriod = 400;  // ticks for each extra point of damage

// A jungler's item must not make it the best lane farmer too.
constexpr int HuntItemPenaltyEnds = 10 * 60 * Match::TicksPerSecond;
constexpr int HuntItemMinionDamagePct = 70;

constexpr int RedBuffDamage = 12;
constexpr int RedBuffDamagePerLevel = 2;
constexpr int RedBuffSlowTicks = 45;

}  // namespace

// Negative resistance counts as zero, so penetration can never amplify a hit. With 60 resistance,
// 80 damage becomes 80 * 100 / 160 = 50.
int Unit::Reduce(int damage, int resist) {
    return damage <= 0 ? damage : damage * 100 / (100 + std::max(resist, 0));
}

int Unit::Mitigate(int amount, DamageType type, const Unit* source) const {
    if (type == DamageType::True) return amount;
    const bool energy = type == DamageType::Energy;
    int resist = energy ? Isolation : Armor;
    if (source) {
        const int penetrationPct = energy ? source->IsolationPenPct : source->ArmorPenPct;
        // The percentage goes before the flat part. With 80 armor, 25 percent and 10 flat
        // penetration, 60 and then 50 remain; the other order would leave 52.
        if (penetrationPct > 0) resist = (100 - std::min(penetrationPct, 100)) * resist / 100;
        resist -= energy ? source->IsolationPenFlat : source->ArmorPenFlat;
    }
    return Reduce(amount, resist);
}

// Returns the damage after resistances but before Fortified and the shield, which count only in
// ApplyDamage. Ability lifesteal is therefore also paid for damage that a shield later absorbs.
int Unit::TakeDamage(int amount, DamageType type, const Unit* source) {
    if (amount <= 0) return 0;
    const int applied = Mitigate(amount, type, source);
    PendingDamage += applied;
    return applied;
}

// Every heal passes through here. A dead hero takes none until it respawns, though damage already
// on it keeps landing.
int Unit::CutHeal(int amount) const {
    if (amount <= 0 || IsDead) return 0;
    if (HealCutTicks <= 0 || HealCutPct <= 0) return amount;
    return (100 - std::min(HealCutPct, 100)) * amount / 100;
}

void Unit::ReceiveHeal(int amount) {
    // The sum may go below zero, which ApplyDamage turns into healing: 30 damage and a heal of 50
    // leave -20, and the shield is not touched.
    PendingDamage -= CutHeal(amount);
}

void Unit::HealNow(int amount) {
    if (const int healed = CutHeal(amount); healed > 0) Hp = std::min(Hp + healed, MaxHp);
}

void Unit::GrowMaxHp(int amount) {
    MaxHp += amount;
    // A living unit keeps the same amount of missing health, while a dead one must not gain Hp
    // from a higher maximum.
    if (!IsDead) Hp += amount;
}

void Unit::DealAbilityDamage(int amount, DamageType type, Unit& target, Match& match) {
    DrenarPorHabilidade(target.TakeDamage(amount, type, this), target);
    match.RecordHeroDamage(*this, target);
}

void Unit::DrenarPorHabilidade(int danoAplicado, const Unit& alvo) {
    if (danoAplicado <= 0 || alvo.Team == Team) return;
    ReceiveHeal(danoAplicado * SpellLifestealPct / 100);
}

void Unit::AddDot(int perTick, int durationTicks, int every, DamageType type, int ownerId) {
    if (perTick <= 0 || durationTicks <= 0) return;
    for (Dot& dot : Dots) {
        // One owner holds at most one entry per damage type. Adding 6 per tick for 60 ticks to an
        // entry of 10 gives 10 for 60. Its Every and Countdown stay, so a refresh does not put off
        // the next hit.
        if (dot.OwnerId != ownerId || dot.Type != type) continue;
        dot.PerTick = std::max(dot.PerTick, perTick);
        dot.TicksLeft = durationTicks;
        return;
    }
    const int period = std::max(every, 1);
    Dots.push_back({.PerTick = perTick,
                    .TicksLeft = durationTicks,
                    .Every = period,
                    .Countdown = period,
                    .Type = type,
                    .OwnerId = ownerId});
}

void Unit::TickDots(Match& match) {
    // Newest first, so that the oldest has the last hit and with it the kill.
    for (std::size_t i = Dots.size(); i-- > 0;) {
        Dot& dot = Dots[i];
        if (--dot.Countdown <= 0) {
            const Unit* owner = match.FindById(dot.OwnerId);
            // Without an owner the damage still lands, but no penetration applies and nobody is
            // credited.
            TakeDamage(dot.PerTick, dot.Type, owner);
            if (owner) match.RecordHeroDamage(*owner, *this);
            dot.Countdown = dot.Every;
        }
        // Expiry comes after the hit, so 30 ticks with a period of 10 hit three times. Walking
        // backwards, an erase shifts only entries already handled.
        if (--dot.TicksLeft <= 0) Dots.erase(Dots.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

int Unit::RollAttackDamage(const Unit& victim, Match& match) {
    if (Type == UnitType::Tower) {
        // The first shot at a new target has no stacks; staying on it gives 140, 180 and at most
        // 220 percent.
        RampStacks = victim.Id == rampTargetId ? std::min(RampStacks + 1, TowerMaxRamp) : 0;
        rampTargetId = victim.Id;
        return (100 + TowerRampPct * RampStacks) * (Damage + match.Tick / TowerGrowthPeriod) / 100;
    }
    CritThisHit = match.Roll(CritChancePct);
    return CritThisHit ? EffectiveDamage() * CritDamagePct / 100 : EffectiveDamage();
}

void Unit::HitWithAttack(Unit& victim, Match& match) {
    int raw = RollAttackDamage(victim, match);
    if (victim.Type == UnitType::Minion && match.Tick < HuntItemPenaltyEnds && HasHuntItem()) {
        raw = raw * HuntItemMinionDamagePct / 100;
    }
    victim.TakeDamage(raw, DmgType, this);
    victim.TakeDamage(OnHitEnergy, DamageType::Energy, this);
    // Counts the hit before the victim's resistances, though after the hunt item's cut.
    if (LifestealPct > 0) ReceiveHeal((raw + OnHitEnergy) * LifestealPct / 100);
    victim.ReflectThorns(*this, raw, match);
    if (RedBuffTicks > 0) {
        // No source is passed, so the attacker's penetration does not help the burn. At level 5 it
        // is 2 * 5 + 12 = 22 before resistance.
        victim.TakeDamage(RedBuffDamagePerLevel * Level + RedBuffDamage, DamageType::Energy);
        victim.ApplyCC(CrowdControl::Slow, RedBuffSlowTicks);
    }
}

void Unit::ReflectThorns(Unit& attacker, int hit, Match& match) {
    if (hit <= 0 || ThornsPct <= 0) return;
    const int reflected = match.Roll(ThornsFullChancePct) ? hit : hit * ThornsPct / 100;
    // Reflection goes straight to TakeDamage, so it cannot set off the attacker's own thorns.
    attacker.TakeDamage(reflected, DamageType::Kinetic);
}

void Unit::ApplyDamage() {
    int net = PendingDamage;
    if (net == 0) return;
    PendingDamage = 0;

    // Fortified comes before the shield, which then lasts longer: 100 becomes 45, a shield of 30
    // absorbs its part and 15 reaches Hp.
    if (net > 0 && Fortified) net = net * FortifiedDamagePct / 100;
    if (net > 0 && Shield > 0) {
        const int absorbed = std::min(net, Shield);
        Shield -= absorbed;
        net -= absorbed;
        if (Shield == 0) ShieldTicks = 0;
    }
    // A hit that the shield absorbs whole neither breaks a recall nor sets off the items' damage
    // triggers.
    if (net > 0) {
        RecallTicks = 0;
        DamagedRecentlyTicks = DamagedRecentlyDuration;
        pendingDamageTrigger = true;
    }
    Hp = std::min(Hp - net, MaxHp);
}

}  // namespace kvr
