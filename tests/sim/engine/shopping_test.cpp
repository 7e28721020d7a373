/*
 * Runs heroes through the item shop and compares gold, stats and inventory afterwards. A hero gets
 * gold and a build order, the world is stepped, and the match buys what the hero can pay for where
 * it stands; other tests call AddItem, RemoveItem and TryStep directly. Inventories and build
 * orders hold pointers to items, so the items, fixture members or locals, must outlive their use
 * by the hero.
 */
#include <gmock/gmock.h>

#include "sim/engine/purchase.h"
#include "tests/sim/engine/world.h"

namespace kvr {
namespace {

using testing::ElementsAre;

class Shopping : public test::World {
protected:
    Unit& Shopper(SimVec2 pos, int gold, std::vector<const Item*> order) {
        Unit& hero = Statue(Us, pos);
        hero.Gold = gold;
        hero.BuildOrder = std::move(order);
        return hero;
    }

    const SimVec2 fountain = match.Map().Fountain(Us);
    // With their parts, the four cost 300, 100, 550 (150 + 100 + 300) and 950 (400 + 550). The
    // later items point at the earlier members.
    const Item basic{.CombineCost = 300, .BonusMaxHp = 200, .BonusSpeedTenths = 3};
    const Item other{.CombineCost = 100};
    const Item upgrade{.CombineCost = 150, .Components = {&other, &basic}, .BonusMaxHp = 300};
    const Item finished{.CombineCost = 400, .Components = {&upgrade}, .BonusDamage = 40};
};

TEST_F(Shopping, AnItemIsBuiltThroughItsPrimaryComponentsAtTheFountainOnly) {
    Unit& rich = Shopper(fountain, 950, {&finished});
    Unit& poor = Shopper(fountain, 600, {&finished});
    Unit& away = Shopper(At(0), 950, {&finished});
    StepAt(30);

    // The step itself pays 4 gold, as the hero away from the fountain shows by going from 950 to
    // 954. So 950 - 950 + 4 leaves 4, and the health of the consumed parts is gone again.
    EXPECT_THAT(rich.Items, ElementsAre(&finished));
    EXPECT_EQ(std::tuple(rich.Gold, rich.MaxHp, rich.Hp, rich.BonusDamage, rich.BonusSpeed),
              std::tuple(4, 1000, 1000, 40, Fix::Zero));
    // With 600 the full 950 is out of reach, so the purchase stops at the 550 part, leaving 54;
    // the next step costs just the 400 for combining.
    EXPECT_THAT(poor.Items, ElementsAre(&upgrade));
    EXPECT_EQ(std::tuple(poor.Gold, poor.Hp, match.NextBuildStepCost(poor)),
              std::tuple(54, 1300, 400));
    EXPECT_EQ(away.Gold, 954);
    EXPECT_TRUE(match.CanBuyNow(away));
}

TEST_F(Shopping, AComponentConsumedByItsUpgradeIsNotWantedAgain) {
    Unit& hero = Shopper(fountain, 5000, {&basic, &upgrade});
    StepAt(30);
    EXPECT_THAT(hero.Items, ElementsAre(&upgrade));
    EXPECT_FALSE(match.CanBuyNow(hero));
}

TEST_F(Shopping, AFullInventoryStillTakesUpgrades) {
    Unit& hero = Shopper(fountain, 5000, {});
    const std::vector<Item> fillers(5);
    for (const Item& filler : fillers) AddItem(hero, filler);
    AddItem(hero, basic);
    // Six items are held by now. The upgrade still fits because it consumes basic, whose slot it
    // can take.
    EXPECT_FALSE(TryStep(hero, other));
    EXPECT_TRUE(TryStep(hero, upgrade));
}

TEST_F(Shopping, TheCostliestActiveStaysAndTheOlderOfEquals) {
    Unit& hero = Shopper(fountain, 0, {});
    const Item cheap{.CombineCost = 100, .Active = ItemActive()};
    const Item dear{.CombineCost = 900, .Active = ItemActive()};
    const Item equal = dear;
    for (const Item* item : {&cheap, &dear, &equal}) AddItem(hero, *item);
    RemoveItem(hero, dear);
    EXPECT_EQ(hero.Active, &*dear.Active);
}

TEST_F(Shopping, WithoutAnOrderAHeroAnswersTheEnemyTeamAsFirstRead) {
    const auto armEnemies = [&](DamageType type) {
        for (Unit* hero : match.Heroes()) {
            if (hero->Team != Them) continue;
            hero->DmgType = type;
            hero->HealPower = 0;
            // The heal comes after the first control, where the reading of a kit stops.
            hero->Abilities = {Skill(TargetShape::Enemy, {Effect::Controle(CrowdControl::Stun, 9)}),
                               Skill(TargetShape::Ally, {Effect::Cura(10)})};
        }
    };
    const auto expected = Shop::BuildOrderFor(
        HeroRole::Top, 0, {.KineticPct = 0, .HeavyControl = true}, DamageType::Kinetic);
    armEnemies(DamageType::Energy);
    EXPECT_THAT(match.BuildFor(Hero(Us, At(0))), testing::ElementsAreArray(expected));
    armEnemies(DamageType::Kinetic);
    // This hero is new and the enemies now deal kinetic damage, yet the order still answers
    // KineticPct 0: the first reading is kept for later heroes too.
    EXPECT_THAT(match.BuildFor(Hero(Us, At(0))), testing::ElementsAreArray(expected));
}

}  // namespace
}  // namespace kvr
