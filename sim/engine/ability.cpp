/*
 * Builds abilities from their table definitions and runs their cooldowns. The constructor clamps
 * the counts and deduces the intent flags when the definition gives none. Spend, TickCooldown and
 * ResetCooldown then share Charges and Remaining, where Remaining is either the time until ready
 * or, with several charges, the time until the next one.
 */
#include "sim/engine/ability.h"

#include <algorithm>
#include <utility>

namespace kvr {
namespace {

AbilityIntent IntentOf(const Effect& effect, bool friendly) {
    using enum AbilityIntent;
    switch (effect.Kind) {
        case EffectKind::Damage:
        case EffectKind::Dot: return Assediar;
        case EffectKind::ExecuteBonus: return Executar;
        case EffectKind::Heal:
        case EffectKind::Shield:
        case EffectKind::Cleanse: return Sustentar;
        case EffectKind::Control:
        case EffectKind::Taunt: return Interromper | (friendly ? Proteger : Iniciar);
        case EffectKind::Dash: return friendly ? Fugir : Perseguir;
        case EffectKind::Speed: return Perseguir;
        // The sign of the power chooses the meaning: above zero it protects, otherwise it
        // initiates.
        case EffectKind::Displace: return effect.Power > 0 ? Proteger : Iniciar;
        case EffectKind::Reveal: return Visao;
        case EffectKind::Zone: return Negar;
        default: return Nenhuma;
    }
}

}  // namespace

// Members are initialised in the order of their declaration. Intent comes after Effects and Shape
// because it is deduced from them, def.effects having been moved from by then, and Charges comes
// after MaxCharges so that it starts full.
Ability::Ability(AbilityDef def)
    : Name(std::move(def.name)),
      Cooldown(def.cooldown),
      CustoDeCarga(def.custoDeCarga),
      Range(def.range),
      Radius(def.radius),
      Shape(def.shape),
      Effects(std::move(def.effects)),
      MinTargets(std::max(def.minTargets, 1)),
      ProjectileSpeed(def.projectileSpeed),
      MaxCharges(std::max(def.maxCharges, 1)),
      Charges(MaxCharges),
      Intent(def.intent == AbilityIntent::Nenhuma ? Deduzir(Effects, Shape) : def.intent) {}

AbilityIntent Ability::Deduzir(std::span<const Effect> effects, TargetShape shape) {
    using enum AbilityIntent;
    const bool friendly = shape == TargetShape::Self || shape == TargetShape::Ally ||
                          shape == TargetShape::AlliesAround;
    AbilityIntent intent = shape == TargetShape::Monster ? Objetivo : Nenhuma;
    for (const Effect& effect : effects) intent = intent | IntentOf(effect, friendly);
    // An ability whose effects yield no flag still gets one, so that Serve can match it.
    return intent == Nenhuma ? Assediar : intent;
}

int Ability::DamagePower() const {
    int sum = 0;
    for (const Effect& effect : Effects) {
        if (effect.Kind == EffectKind::Damage || effect.Kind == EffectKind::Dot) {
            sum += effect.Power;
        }
    }
    return sum;
}

bool Ability::Has(EffectKind kind) const {
    return std::ranges::find(Effects, kind, &Effect::Kind) != Effects.end();
}

void Ability::Spend(int cooldownTicks) {
    if (HasCharges()) {
        if (Charges > 0) --Charges;
        // A recharge already under way keeps its time. With 3 charges, the first cast leaves 2 and
        // starts the countdown; a second cast leaves 1 and does not restart it.
        if (Remaining > 0) return;
    }
    Remaining = cooldownTicks;
}

void Ability::TickCooldown(int cooldownTicks) {
    // Goes on only at the tick that brings a charged ability's countdown to zero. A plain ability
    // needs nothing more, since Remaining at zero already makes it ready.
    if (Remaining <= 0 || --Remaining > 0 || !HasCharges()) return;
    if (Charges < MaxCharges) ++Charges;
    if (Charges < MaxCharges) Remaining = cooldownTicks;
}

void Ability::ResetCooldown() {
    // Only a cast restarts a stopped recharge, and with no charge left none could ever come.
    if (HasCharges() && Charges == 0) return;
    Remaining = 0;
}

}  // namespace kvr
