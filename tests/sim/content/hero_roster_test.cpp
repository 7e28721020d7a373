/*
 * Checks the hero roster as data: how many heroes each role has, how they are found and drawn,
 * what their subtypes give them, and which abilities carry unusual traits. Every hero builds its
 * kit on demand, so the tests inspect fresh abilities each time. The summoner spells, looked up by
 * exact name, are covered at the end.
 */
#include "sim/content/hero_roster.h"

#include <set>

#include <gmock/gmock.h>

#include "base/error.h"
#include "sim/content/summoner_spell.h"
#include "sim/engine/det_random.h"

namespace kvr {
namespace {

using enum HeroRole;
using testing::ElementsAre;

// Walks the roster in order and each kit from its first slot, so callers check the order of the
// names as well as the set. The names are copied because a kit lives only as long as its loop.
template <class Predicate>
std::vector<std::string> AbilitiesThat(Predicate holds) {
    std::vector<std::string> names;
    for (const HeroDef& hero : HeroRoster::Todos()) {
        for (const Ability& ability : hero.CreateKit()) {
            if (holds(ability)) names.push_back(ability.Name);
        }
    }
    return names;
}

TEST(HeroRoster, ListsEachRoleWithItsDefaultFirst) {
    // The sizes add up to 34, the number of distinct names expected below; adding a hero means
    // changing both.
    const std::tuple<HeroRole, std::size_t, const char*> roles[] = {{Top, 8, "brecha"},
                                                                    {Mid, 8, "estilhaco"},
                                                                    {Bot, 5, "agulha"},
                                                                    {Support, 5, "sutura"},
                                                                    {Jungle, 8, "estilete"}};
    for (const auto& [role, size, first] : roles) {
        // The size is asserted first because front() on an empty list is undefined.
        ASSERT_EQ(HeroRoster::For(role).size(), size);
        EXPECT_EQ(HeroRoster::For(role).front().Id, first);
    }
    EXPECT_TRUE(HeroRoster::For(None).empty());

    std::set<std::string> names;
    for (const HeroDef& hero : HeroRoster::Todos()) {
        names.insert(hero.Name);
        // Stops the test before the ultimate is read from slot 0 of a kit that might be empty.
        ASSERT_EQ(hero.CreateKit().size(), 3u) << hero.Id;
        EXPECT_TRUE(hero.CreateKit()[0].IsUltimate()) << hero.Id;
    }
    EXPECT_EQ(names.size(), 34u);
}

TEST(HeroRoster, FindsIdsExactlyAndWithinTheRole) {
    // Both lookups return the same catalogue entry. Ids are case-sensitive, and a role given as
    // well must be the hero's own.
    EXPECT_EQ(HeroRoster::FindById("brecha"), HeroRoster::FindByName("Brecha, Capataz de Frente"));
    EXPECT_NE(HeroRoster::FindById(Mid, "estilhaco"), nullptr);
    EXPECT_EQ(HeroRoster::FindById(Top, "estilhaco"), nullptr);
    EXPECT_EQ(HeroRoster::FindById("Brecha"), nullptr);
    EXPECT_EQ(HeroRoster::FindById(""), nullptr);
}

TEST(HeroRoster, PickTakesOneDrawAndNoneWhenItFails) {
    DetRandom rng(7);
    // A second generator with the same seed repeats the draws by hand. The five Bot heroes explain
    // the % 5.
    DetRandom twin(7);
    EXPECT_EQ(&HeroRoster::Pick(Bot, rng), &HeroRoster::For(Bot)[twin.NextRaw() % 5]);
    EXPECT_THROW(HeroRoster::Pick(None, rng), ArgumentError);
    // Equal states mean that the valid pick used exactly one draw and that the refused one threw
    // before drawing. An extra draw would shift every later random result of a match.
    EXPECT_EQ(rng.State(), twin.State());
}

TEST(HeroDef, SubtypeDecidesCriticalsAndPenetrationOfItsOwnDamageType) {
    // The columns are critical chance, critical damage, flat armour penetration and flat isolation
    // penetration. For instance talho has 5% chance at 50 with 4 armour penetration, while vazio
    // has its 6 in the last column; no case has both kinds of penetration.
    const std::pair<const char*, std::array<int, 4>> cases[] = {
        {"brecha", {3, 50, 0, 0}}, {"talho", {5, 50, 4, 0}},  {"bigorna", {0, 0, 5, 0}},
        {"acido", {0, 0, 0, 10}},  {"broca", {0, 0, 10, 0}},  {"vazio", {8, 50, 0, 6}},
        {"obus", {6, 50, 3, 0}},   {"agulha", {4, 50, 0, 0}}, {"sutura", {0, 0, 0, 0}}};
    for (const auto& [id, expected] : cases) {
        const HeroDef& hero = *HeroRoster::FindById(id);
        EXPECT_EQ((std::array{hero.CritChancePct, hero.CritDamagePct, hero.ArmorPenFlat,
                              hero.IsolationPenFlat}),
                  expected)
            << id;
    }
    // An id of blanks alone is refused on construction.
    EXPECT_THROW(HeroDef({.Id = " "}, {}), ArgumentError);
}

TEST(HeroKits, RareTraitsSurviveTheBuilders) {
    // Each check lists every ability in the roster with the trait, so it fails both when a builder
    // loses the trait and when another ability gains it by accident.
    EXPECT_THAT(AbilitiesThat([](const Ability& a) { return a.MinTargets > 1; }),
                ElementsAre("Bloqueio Sanitário"));
    EXPECT_THAT(AbilitiesThat([](const Ability& a) { return a.HasCharges(); }),
                ElementsAre("Mina de Proximidade"));
    // A projectile with a speed of zero is left out on purpose, since being a projectile does not
    // imply a travel speed.
    EXPECT_THAT(AbilitiesThat([](const Ability& a) {
                    return a.IsProjectile() && a.ProjectileSpeed > Fix::Zero;
                }),
                ElementsAre("Canhão de Trilho", "Tiro Orbital"));
    EXPECT_THAT(
        AbilitiesThat([](const Ability& a) { return a.Range == Fix::Ratio(999, 10); }),
        ElementsAre("Varredura Preditiva", "Tiro Orbital", "Bloqueio Sanitário", "Rota Fantasma"));
    EXPECT_THAT(HeroRoster::FindById("fornalha")->CreateKit()[0].Effects,
                ElementsAre(Effect::MarcarChao(22, 0, 32, DamageType::Energy, 240)));
}

TEST(SummonerSpell, EachRoleHasADefaultAndNamesMatchExactly) {
    const std::pair<HeroRole, const char*> defaults[] = {{Top, "Ignição"},
                                                         {Mid, "Piscar"},
                                                         {Bot, "Piscar"},
                                                         {Support, "Purificar"},
                                                         {Jungle, "Golpear"}};
    for (const auto& [role, name] : defaults) {
        EXPECT_EQ(SummonerSpell::ParaPapel(role).Name, name);
        EXPECT_TRUE(SummonerSpell::Find(name));
    }
    // Accents are part of the name: without them the spell is not found.
    EXPECT_FALSE(SummonerSpell::Find("Ignicao"));
}

}  // namespace
}  // namespace kvr
