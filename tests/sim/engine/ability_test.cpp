/*
 * Checks what an Ability and its Effects work out for themselves: the spell power a pulse carries,
 * the intent flags that follow from shape and effects, and how charges refill. The cooldown tests
 * share one pattern: Spend, let ticks pass through Wait, then read Ready, Charges or Remaining.
 */
#include "sim/engine/ability.h"

#include <gtest/gtest.h>

namespace kvr {
namespace {

void Wait(Ability& ability, int ticks) {
    for (int i = 0; i < ticks; ++i) ability.TickCooldown(ability.Cooldown);
}

TEST(Effect, DamageOverTimeSpreadsSpellPowerOverItsPulses) {
    // A pulse gets 100 * interval / duration percent, rounded down: 100 * 30 / 90 = 33. An
    // interval longer than the duration, or one of 0, gives 0.
    EXPECT_EQ(Effect::Continuo(10, 90, 30, DamageType::True).EscalaPct, 33);
    EXPECT_EQ(Effect::Continuo(10, 20, 30, DamageType::True).EscalaPct, 0);
    EXPECT_EQ(Effect::Continuo(10, 20, 0, DamageType::True).EscalaPct, 0);
    EXPECT_EQ(Effect::Escudo(10, 90).EscalaPct, 100);
    EXPECT_EQ(Effect::MarcarChao(10, 90, 25).EscalaPct, 0);
}

TEST(Ability, DeducesItsIntentFromEffectsAndShape) {
    using enum AbilityIntent;
    const Effect stun = Effect::Controle(CrowdControl::Stun, 30);
    const Effect mark = Effect::Marcar(1, 30, 3);
    const struct {
        TargetShape shape;
        std::vector<Effect> effects;
        AbilityIntent intent;
    } cases[] = {
        {TargetShape::Enemy, {mark}, Assediar},
        {TargetShape::Monster, {mark}, Objetivo},
        {TargetShape::Ally, {stun}, Proteger | Interromper},
        {TargetShape::Enemy, {stun, Effect::Execucao(30)}, Iniciar | Interromper | Executar},
        {TargetShape::Self, {Effect::Avanco(), Effect::Cura(5)}, Fugir | Sustentar},
        {TargetShape::Enemy, {Effect::Avanco(), Effect::Dano(5)}, Perseguir | Assediar},
        {TargetShape::SelfArea, {Effect::Empurrar(5), Effect::Revelar(5)}, Proteger | Visao},
        {TargetShape::Enemy, {Effect::Puxar(5), Effect::MarcarChao(5, 5, 5)}, Iniciar | Negar},
    };
    for (const auto& [shape, effects, intent] : cases) {
        EXPECT_EQ(Ability({.shape = shape, .effects = effects}).Intent, intent);
    }
    // An intent given outright replaces the deduced one; the stun adds no flag to it.
    EXPECT_EQ(Ability({.effects = {stun}, .intent = Estrutura}).Intent, Estrutura);
}

TEST(Ability, ChargesRefillOneAtATime) {
    Ability ability({.cooldown = 10, .maxCharges = 2});
    ability.Spend(10);
    Wait(ability, 4);
    ability.Spend(10);
    // Nine ticks after the first Spend. The second Spend did not restart the refill, so the tenth
    // tick brings a charge.
    Wait(ability, 5);
    EXPECT_FALSE(ability.Ready());
    Wait(ability, 1);
    EXPECT_EQ(ability.Charges, 1);
    Wait(ability, 10);
    EXPECT_EQ(ability.Charges, 2);
    EXPECT_EQ(ability.Remaining, 0);
}

TEST(Ability, AResetNeverStrandsAnEmptyChargedAbility) {
    Ability plain({.cooldown = 10});
    plain.Spend(10);
    plain.ResetCooldown();
    EXPECT_TRUE(plain.Ready());

    Ability charged({.cooldown = 10, .maxCharges = 2});
    charged.Spend(10);
    charged.Spend(10);
    charged.ResetCooldown();
    // With both charges gone a reset does not make it ready, so the refill must keep running to
    // bring one back.
    EXPECT_FALSE(charged.Ready());
    Wait(charged, 10);
    EXPECT_TRUE(charged.Ready());
}

}  // namespace
}  // namespace kvr
