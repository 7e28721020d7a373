/*
 * Checks the item catalogue and the purchase orders built from it. The first tests go over the
 * stock for unique names, tiers, prices and derived properties; the last feeds readings of the
 * enemy team into BuildOrderFor and compares the whole order. Items are identified by their
 * address in the catalogue, so the tests compare pointers wherever they can.
 */
#include "sim/content/shop.h"

#include <map>

#include <gmock/gmock.h>

namespace kvr {
namespace {

using enum HeroRole;
using enum ItemId;
using testing::ElementsAre;

// Turns an order into names so that a failure is readable. Names are unique, as the next test
// checks, so nothing is lost in the comparison.
std::vector<std::string> Names(const std::vector<const Item*>& order) {
    std::vector<std::string> names;
    for (const Item* item : order) names.push_back(item->Name);
    return names;
}

TEST(Shop, EveryPlaceIsStockedAndPricesAddUp) {
    std::map<std::pair<int, int>, int> byTierAndCost;
    for (const Item& item : Shop::Todos()) {
        // A lookup can return only one item per name, so a repeated name makes this fail for the
        // other.
        EXPECT_EQ(Shop::Find(item.Name), &item) << "repeated name " << item.Name;
        // Tier 1 items are bought outright, and everything above is built from components.
        EXPECT_EQ(item.Components.empty(), item.Tier == 1) << item.Name;
        ++byTierAndCost[{item.Tier, item.TotalCost()}];
    }
    // Keys are tier and total cost, values the number of items: 26, 25 and 50 items in tiers 1 to
    // 3. A changed price moves an item to another key, even if the total stays at 101.
    const std::map<std::pair<int, int>, int> expected = {
        {{1, 250}, 1},  {{1, 300}, 25}, {{2, 390}, 1},  {{2, 690}, 24},  {{3, 950}, 1},
        {{3, 1000}, 2}, {{3, 1020}, 1}, {{3, 1300}, 3}, {{3, 1600}, 39}, {{3, 1620}, 4}};
    EXPECT_EQ(byTierAndCost, expected);

    // Saved builds name it so.
    EXPECT_EQ(Shop::Find("Coturnos Reforcados"), &Shop::Get(PlatedBoots));
}

TEST(Item, PrimaryIsTheCostliestComponentAndTheFirstOfEquals) {
    EXPECT_EQ(Shop::Get(AssaultBoots).Primary(), &Shop::Get(Dagger));
    EXPECT_EQ(Shop::Get(RavenousBite).Primary(), &Shop::Get(ArmorPenBlade));
    EXPECT_EQ(Shop::Get(TitanBlade).Primary(), &Shop::Get(HeavySword));
    // An item without components has no primary, so callers must expect null.
    EXPECT_EQ(Shop::Get(SwordLong).Primary(), nullptr);
}

TEST(Item, OnlyUtilityItemsThatStackOnMonstersAreHuntItems) {
    std::vector<const Item*> hunt;
    for (const Item& item : Shop::Todos()) {
        if (item.IsHuntItem()) hunt.push_back(&item);
    }
    // The order is that of the catalogue, not of the names.
    EXPECT_THAT(hunt, ElementsAre(&Shop::Get(RelentlessEdge), &Shop::Get(RavenousBite)));
}

TEST(Shop, OrdersAdaptToTheOpponents) {
    struct Case {
        HeroRole role;
        DamageType damage;
        int variant;
        Shop::EnemyRead enemy;
        std::vector<ItemId> order;
    };
    using enum DamageType;
    // The first two cases differ by one point: at 50% kinetic damage ThornArmor comes before
    // Aegis, at 49% after it. Heavy control swaps PlatedBoots for StabilizedBoots. Variant 1 opens
    // with three defensive items and moves the boots from first to fourth place. A role of None
    // yields an empty order, not an error.
    const Case cases[] = {
        {Jungle,
         Kinetic,
         0,
         {.KineticPct = 50, .Sustains = true},
         {PlatedBoots, SiegeBreaker, SepsisRounds, ThornArmor, Aegis, LifeCrown}},
        {Jungle,
         Kinetic,
         0,
         {.KineticPct = 49, .Sustains = true},
         {PlatedBoots, SiegeBreaker, SepsisRounds, Aegis, ThornArmor, LifeCrown}},
        {Jungle,
         Kinetic,
         1,
         {.KineticPct = 40, .Sustains = true, .HeavyControl = true},
         {Aegis, ThornArmor, LifeCrown, StabilizedBoots, SiegeBreaker, SepsisRounds}},
        {Top,
         Kinetic,
         0,
         {.KineticPct = 40, .HeavyControl = true},
         {StabilizedBoots, TitanBlade, LifeCrown, ThornArmor, CrisisPlating, Bloodthirster}},
        {Top,
         Energy,
         0,
         {.Sustains = true},
         {PlatedBoots, PhaseCutter, ThornArmor, LifeCrown, CrisisPlating, OverloadCoil}},
        {Mid,
         Kinetic,
         0,
         {.KineticPct = 70, .Sustains = true, .HeavyControl = true},
         {StabilizedBoots, TitanBlade, Executioner, ThornArmor, Aegis, LifeCrown}},
        {Support,
         Energy,
         1,
         {.KineticPct = 30, .Sustains = true, .HeavyControl = true},
         {Aegis, FortMagicArmor, LifeCrown, StabilizedBoots, OrbitalBattery, ChargeSurge}},
        {None, Kinetic, 1, {.Sustains = true, .HeavyControl = true}, {}},
    };
    for (const Case& c : cases) {
        std::vector<const Item*> expected;
        for (const ItemId id : c.order) expected.push_back(&Shop::Get(id));
        // The comparison covers the sequence too, since the hero buys in this order.
        EXPECT_EQ(Names(Shop::BuildOrderFor(c.role, c.variant, c.enemy, c.damage)),
                  Names(expected));
    }
}

}  // namespace
}  // namespace kvr
