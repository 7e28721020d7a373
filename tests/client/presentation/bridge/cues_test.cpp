/*
 * Checks the pure lookups that turn abilities, replay labels and events into gestures, kit slots
 * and narration keys. The tests build small abilities, units and events by hand and compare the
 * returned value, with no scene involved. The slot lookup also writes to the log, which one test
 * counts.
 */
#include <algorithm>

#include "client/presentation/bridge/narration_keys.h"
#include "client/presentation/bridge/operator_cues.h"
#include "sim/content/hero_roster.h"
#include "sim/engine/unit.h"
#include "tests/harness/app_test.h"

namespace kvr::test {
namespace {

using enum AttackGesture;
using CuesTest = AppTest;

TEST_F(CuesTest, TheFirstRuleThatFitsAnAbilityGivesItsGesture) {
    using enum TargetShape;
    // The rows come in pairs that show which rule wins. An Invocar effect gives Plantar even on an
    // Ally shape, and SelfArea gives Empurrar or Erguer depending on its effect. Range 30 is still
    // a Golpe, while 31 becomes Apontar.
    const struct {
        TargetShape shape;
        Effect effect;
        int range;
        AttackGesture expected;
    } cases[] = {
        {Ally, Effect::Invocar(10, 1, 30), 5, Plantar},
        {SelfArea, Effect::Empurrar(20), 5, Empurrar},
        {AllEnemyHeroes, Effect::Dano(1), 5, Acionar},
        {Self, Effect::Cura(1), 5, Estender},
        {SelfArea, Effect::Dano(1), 5, Erguer},
        {EnemyHero, Effect::Avanco(), 5, Estocada},
        {AreaAtEnemy, Effect::Avanco(), 5, Investida},
        {Enemy, Effect::Dano(1), 30, Golpe},
        {Enemy, Effect::Dano(1), 31, Apontar},
        {AreaAtEnemy, Effect::Dano(1), 5, Arremesso},
        {LineSkillshot, Effect::Dano(1), 5, Apontar},
    };
    for (const auto& one : cases) {
        const Ability ability(
            {.shape = one.shape, .range = Fix::FromInt(one.range), .effects = {one.effect}});
        // Comparing the names makes a failed row print readable gestures.
        EXPECT_EQ(ToString(ResolveCastGesture(ability, HeroRole::Top)), ToString(one.expected));
    }
}

TEST_F(CuesTest, EnergyUsersCastAndUnknownLabelsAreGuessed) {
    Unit unit(1, UnitType::Hero, TeamSide::Team1, {}, 1, 0, 30, {}, {}, {});
    unit.Abilities.emplace_back(AbilityDef{
        .name = "Raio", .shape = TargetShape::LineSkillshot, .effects = {Effect::Dano(1)}});
    // The unit overload finds the ability by this name, so it must match the one added above. The
    // line shape then gives Apontar until the damage type overrides it.
    unit.LastCast = "Raio";
    EXPECT_EQ(ResolveCastGesture(unit), Apontar);
    unit.DmgType = DamageType::Energy;
    EXPECT_EQ(ResolveCastGesture(unit), Cast);

    // A replay offers only a label and a lane. A known word is found inside a longer label in
    // capitals; otherwise the lane decides.
    EXPECT_EQ(ResolveReplayCastGesture({}, "super PISCAR"), Dash);
    EXPECT_EQ(ResolveReplayCastGesture({.Rota = "support"}, "?"), Support);
    EXPECT_EQ(ResolveReplayCastGesture({.Rota = "Top"}, "?"), Cast);
}

TEST_F(CuesTest, AnAbilityOutsideTheKitSoundsLikeAnAttackAndWarnsOnce) {
    const HeroDef& hero = HeroRoster::Todos().front();
    // Slots count from 1, so kit index 2 is slot 3, and 0 is left to mean that the label is not in
    // the kit.
    EXPECT_EQ(SlotDeHabilidade(hero.Name, hero.CreateKit()[2].Name), 3);
    EXPECT_EQ(SlotDeHabilidade(hero.Name, "Aposentada"), 0);
    EXPECT_EQ(SlotDeHabilidade(hero.Name, "Aposentada"), 0);
    EXPECT_EQ(logLines.size(), 1u);
}

TEST_F(CuesTest, NarrationKeysAgreeWithWhatTheyName) {
    using enum ReplayEventoTipo;
    // Only the type and label are filled in, so the keys below depend on nothing else in the
    // event.
    const auto key = [](ReplayEventoTipo tipo, std::string label, bool aliado) {
        return ChaveNarracao({.Tipo = tipo, .Rotulo = std::move(label)}, aliado);
    };
    EXPECT_EQ(key(Objetivo, "Demon", true), "objetivo-container-aliado");
    EXPECT_EQ(key(Objetivo, "Dragon", false), "objetivo-drone-rival");
    // The side goes in after the first word of the label, ahead of lane and number.
    EXPECT_EQ(key(Estrutura, "torre-top-2", true), "torre-aliada-top-2");
    EXPECT_EQ(key(Estrutura, "inibidor-mid", false), "inibidor-rival-mid");
    EXPECT_EQ(key(Estrutura, "nexus", true), "nucleo-aliada");
    EXPECT_EQ(key(Estrutura, "", true), "");
    EXPECT_EQ(key(Abate, "nexus", true), "");
    // The key stops at the comma, loses its accent and capitals, and joins words with a hyphen.
    EXPECT_EQ(ChaveDeMorte("Forja Ânima, Variante", true), "morte-aliado-forja-anima");
}

}  // namespace
}  // namespace kvr::test
