/*
 * Stocks the item catalogue and builds purchase orders from it. An order starts from a fixed list
 * for the role and damage type, may be sorted by sturdiness, and is then adapted to the opponents:
 * boots first, then anti-healing, then the placing of defences. Orders hold pointers into a single
 * shelf, filled on first use and kept until the program ends, which is why items can be compared
 * by address.
 */
#include "sim/content/shop.h"

#include <algorithm>
#include <array>
#include <functional>

#include "sim/content/items/item_tables.h"

namespace kvr {
namespace {

using Order = std::vector<const Item*>;

// Stocked in place: the items point at each other.
struct StockedShelf : content::ItemShelf {
    StockedShelf() {
        using namespace content;
        for (const auto stock :
             {StockBasicParts, StockIntermediateParts, StockAttackItems, StockEnergyItems,
              StockLifestealItems, StockDefenseItems, StockMovementItems, StockUtilityItems}) {
            stock(*this);
        }
    }
};

struct RoleBuilds {
    HeroRole role;
    std::array<ItemId, Shop::MaxSlots> energy;
    std::array<ItemId, Shop::MaxSlots> kinetic;
};

using enum ItemId;

// Each list must name six items: a shorter one still compiles, and its tail is filled with the
// ItemId of value 0.
constexpr RoleBuilds BaseBuilds[] = {
    {.role = HeroRole::Top,
     .energy = {PlatedBoots, PhaseCutter, CrisisPlating, ThornArmor, LifeCrown, OverloadCoil},
     .kinetic = {PlatedBoots, TitanBlade, CrisisPlating, ThornArmor, LifeCrown, Bloodthirster}},
    {.role = HeroRole::Mid,
     .energy = {PlatedBoots, HelionCore, ChargeSurge, Aegis, LifeCrown, PhaseLance},
     .kinetic = {PlatedBoots, TitanBlade, Executioner, Aegis, LifeCrown, ThornArmor}},
    {.role = HeroRole::Bot,
     .energy = {PlatedBoots, HelionCore, PhaseLance, RefluxReactor, Aegis, LifeCrown},
     .kinetic = {PlatedBoots, Executioner, TitanBlade, Bloodthirster, Aegis, LifeCrown}},
    {.role = HeroRole::Support,
     .energy = {PlatedBoots, Aegis, OrbitalBattery, FortMagicArmor, LifeCrown, ChargeSurge},
     .kinetic = {PlatedBoots, Aegis, EchoAmplifier, FortMagicArmor, LifeCrown, MagicWard}},
    {.role = HeroRole::Jungle,
     .energy = {PlatedBoots, PlasmaTorch, PhaseRegulator, ThornArmor, Aegis, LifeCrown},
     .kinetic = {PlatedBoots, SiegeBreaker, Bloodthirster, ThornArmor, Aegis, LifeCrown}},
};

void AnswerHeavyControl(Order& order) {
    // Found by category because sorting for another variant can move the boots away from the
    // front. An order without boots is left as it is.
    const auto boots = std::ranges::find(order, ItemCategory::Movement, &Item::Category);
    if (boots != order.end()) *boots = &Shop::Get(StabilizedBoots);
}

// The last weapon gives way to the anti-healing one, but the opening purchases are never touched.
void AnswerHealing(Order& order) {
    constexpr std::size_t OpeningPurchases = 2;
    const Item* antiHealing = &Shop::Get(SepsisRounds);
    if (std::ranges::count(order, antiHealing) > 0) return;
    // The index is compared before it drops, so in a six-item order slots 5, 4, 3 and 2 are tried,
    // and 0 and 1 never.
    for (std::size_t i = order.size(); i-- > OpeningPurchases;) {
        const ItemCategory category = order[i]->Category;
        if (category == ItemCategory::Attack || category == ItemCategory::Lifesteal) {
            order[i] = antiHealing;
            return;
        }
    }
}

// The first defensive slot answers the opponents' main damage type, the next the other, and so on.
void PlaceDefences(Order& order, bool contraFisico) {
    const auto isDefence = [](const Item* item) { return item->Category == ItemCategory::Defense; };
    Order candidates;
    std::ranges::copy_if(order, std::back_inserter(candidates), isDefence);
    for (const Item*& slot : order) {
        if (!isDefence(slot)) continue;
        // There are as many candidates as defensive slots at the start and each such slot uses up
        // one, so the list is never empty here. On a tie the earlier item in the order wins.
        const auto best = std::ranges::max_element(candidates, {}, [&](const Item* item) {
            return Shop::RespostaAoDano(*item, contraFisico);
        });
        slot = *best;
        candidates.erase(best);
        contraFisico = !contraFisico;
    }
}

}  // namespace

std::span<const Item> Shop::Todos() {
    static const StockedShelf shelf;
    return shelf.items;
}

const Item& Shop::Get(ItemId id) {
    // The enum value is the index, so the shelf must hold its items in ItemId order; the index is
    // not checked.
    return Todos()[static_cast<std::size_t>(id)];
}

const Item* Shop::Find(std::string_view name) {
    const std::span<const Item> items = Todos();
    const auto found = std::ranges::find(items, name, &Item::Name);
    return found == items.end() ? nullptr : &*found;
}

std::vector<const Item*> Shop::BaseBuild(HeroRole role, DamageType dmg) {
    const auto builds = std::ranges::find(BaseBuilds, role, &RoleBuilds::role);
    if (builds == std::end(BaseBuilds)) return {};
    Order order;
    // Every damage type but Energy, True included, gets the kinetic list.
    for (const ItemId id : dmg == DamageType::Energy ? builds->energy : builds->kinetic) {
        order.push_back(&Get(id));
    }
    return order;
}

std::vector<const Item*> Shop::BuildOrderFor(HeroRole role, int variant, DamageType dmg) {
    Order order = BaseBuild(role, dmg);
    if (variant != 0) {
        // Stable, so items of equal weight keep the order of the base build.
        std::ranges::stable_sort(order, std::greater(),
                                 [](const Item* item) { return DefenseWeight(*item); });
    }
    return order;
}

std::vector<const Item*> Shop::BuildOrderFor(HeroRole role, int variant, const EnemyRead& inimigo,
                                             DamageType dmg) {
    Order order = BuildOrderFor(role, variant, dmg);
    if (inimigo.HeavyControl) AnswerHeavyControl(order);
    const bool carriesAntiHealing =
        role == HeroRole::Top || role == HeroRole::Bot || role == HeroRole::Jungle;
    if (inimigo.Sustains && carriesAntiHealing) AnswerHealing(order);
    // Runs for a neutral read too, where 50 counts as kinetic, so even then the order can differ
    // from the plain one.
    PlaceDefences(order, inimigo.KineticPct >= 50);
    return order;
}

int Shop::RespostaAoDano(const Item& it, bool contraFisico) {
    // Thirty armour and 400 health score 30 * 3 + 400 / 40 = 100 against kinetic damage; the
    // division drops any health short of a full 40.
    return (contraFisico ? it.BonusArmor : it.BonusIsolation) * 3 + it.BonusMaxHp / 40;
}

int Shop::DefenseWeight(const Item& it) {
    return it.BonusMaxHp + (it.BonusArmor + it.BonusIsolation) * 8;
}

}  // namespace kvr
