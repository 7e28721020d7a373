// What a hero's items do by themselves: stacks, passives and the active.

#include <algorithm>
#include <utility>

#include "sim/content/item.h"
#include "sim/engine/match.h"
#include "sim/engine/unit.h"

namespace kvr {

void Unit::FireItemPassives(ItemTrigger trigger, Unit* victim, Match& match) {
    for (const Item* item : Items) {
        if (item->Stacking && item->Stacking->Trigger == trigger) GatherStack(*item);
        for (const ItemPassive& passive : item->Passives) {
            if (passive.Trigger == trigger) FirePassive(passive, victim, match);
        }
    }
}

void Unit::GatherStack(const Item& item) {
    auto held = std::ranges::find(stacks, &item, &ItemStacks::item);
    if (held == stacks.end()) held = stacks.insert(held, {.item = &item, .count = 0});

    const ItemStacking& rule = *item.Stacking;
    if (held->count >= rule.MaxStacks) return;
    ++held->count;
    BonusDamage += rule.PerStackDamage;
    GrowMaxHp(rule.PerStackMaxHp);
    Armor += rule.PerStackArmor;
}

void Unit::FirePassive(const ItemPassive& passive, Unit* victim, Match& match) {
    // A passive meant for an enemy waits for one; it never turns on its owner.
    Unit* target = passive.Target == PassiveTarget::Victim ? victim : this;
    if (!target) return;
    if (passive.Trigger == ItemTrigger::OnLowHealth && !HpBelow(passive.ThresholdPct)) return;
    if (std::ranges::count(passiveCd, &passive, &PassiveCooldown::passive) > 0) return;
    if (!match.Roll(passive.ChancePct)) return;

    ApplyEffects(passive.Effects, *target, match);
    if (passive.CooldownTicks > 0) {
        passiveCd.push_back({.passive = &passive, .ticks = passive.CooldownTicks});
    }
}

void Unit::FirePendingDamageTriggers(Match& match) {
    if (!std::exchange(pendingDamageTrigger, false) || !Living() || Items.empty()) return;

    // An item that burns its owner makes the owner the last hitter, and striking an attacker who
    // has already fallen would steal the kill.
    Unit* attacker = match.FindById(LastHitByHeroId);
    if (attacker && (attacker->Team == Team || !attacker->Living())) attacker = nullptr;

    FireItemPassives(ItemTrigger::OnTakeDamage, attacker, match);
    FireItemPassives(ItemTrigger::OnLowHealth, attacker, match);
}

bool Unit::AtivoVale(const Match& match) const {
    switch (Active->Trigger) {
        case ActiveTrigger::VidaBaixa: return HpBelow(Active->ThresholdPct);
        case ActiveTrigger::SobControle: return Controlado() || SlowPct > 0;
        case ActiveTrigger::InimigosPerto:
            return match.FindNearestEnemyHero(*this, Active->Radius.Squared()) != nullptr;
        case ActiveTrigger::Perseguindo: {
            const Unit* foe = match.FindNearestEnemyHero(*this, Active->Radius.Squared());
            return foe && DistanceSq(foe->Pos, Pos) > atkRangeSq;
        }
    }
    return false;
}

void Unit::DispararAtivo(Match& match) {
    const ItemActive& active = *Active;
    const auto reaches = [&](const Unit& unit) {
        if (active.Target == ActiveTarget::Proprio) return &unit == this;
        const bool onWantedSide = active.Target == ActiveTarget::AliadosNoRaio
                                      ? unit.IsHero && unit.Team == Team
                                      : unit.Team != Team && unit.Team != TeamSide::Neutral;
        return onWantedSide && unit.Living() && Within(unit.Pos, Pos, active.Radius);
    };
    // By index: an effect can summon, and summons join the list during this pass.
    const Match::UnitList& units = match.Units();
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (reaches(*units[i])) ApplyEffects(active.Effects, *units[i], match);
    }
    ActiveRemaining = active.Cooldown;
    AnnounceCast(active.Name);
}

}  // namespace kvr
