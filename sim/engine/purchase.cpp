/*
 * Sells items one step at a time and keeps a hero's stats in line with what the hero holds.
 * TryStep takes its price from StepCost and its item from NextStep, pays, then lets RemoveItem and
 * AddItem swap the primary component for the upgrade. Items are held and compared by address, so
 * an equal copy of an item would not count as owned.
 */
#include "sim/engine/purchase.h"

#include <algorithm>

#include "sim/content/shop.h"
#include "sim/engine/unit.h"

namespace kvr {
namespace {

struct ItemBonus {
    int Item::*bonus;
    int Unit::*stat;
};

// Adding and removing an item both walk this table, so a bonus listed here is given back in the
// same amount.
constexpr ItemBonus ItemBonuses[] = {
    {&Item::BonusDamage, &Unit::BonusDamage},
    {&Item::BonusMaxHp, &Unit::MaxHp},
    {&Item::AtkSpeedBonus, &Unit::AtkSpeedBonus},
    {&Item::BonusArmor, &Unit::Armor},
    {&Item::BonusIsolation, &Unit::Isolation},
    {&Item::LifestealPct, &Unit::LifestealPct},
    {&Item::ThornsPct, &Unit::ThornsPct},
    {&Item::OnHitEnergy, &Unit::OnHitEnergy},
    {&Item::CritChancePct, &Unit::CritChancePct},
    {&Item::CritDamagePct, &Unit::CritDamagePct},
    {&Item::ArmorPenPct, &Unit::ArmorPenPct},
    {&Item::ArmorPenFlat, &Unit::ArmorPenFlat},
    {&Item::IsolationPenPct, &Unit::IsolationPenPct},
    {&Item::IsolationPenFlat, &Unit::IsolationPenFlat},
    {&Item::TenacityPct, &Unit::TenacityPct},
    {&Item::CdrPct, &Unit::CdrPct},
    {&Item::SpellLifestealPct, &Unit::SpellLifestealPct},
    {&Item::BonusPotencia, &Unit::Potencia},
    {&Item::BonusCarga, &Unit::MaxCarga},
};

void AddBonuses(Unit& hero, const Item& item, int sign) {
    for (const auto [bonus, stat] : ItemBonuses) hero.*stat += sign * (item.*bonus);
    hero.BonusSpeed += Fix::Ratio(sign * item.BonusSpeedTenths, 10);
}

// Walks down the primaries until the one below is owned or there is none. With a chain A, B, C, a
// hero who wants C gets A first, then B once A is held.
const Item& NextStep(const Unit& hero, const Item& item) {
    const Item* step = &item;
    while (step->Primary() && !Owns(hero, *step->Primary())) step = step->Primary();
    return *step;
}

}  // namespace

bool Owns(const Unit& hero, const Item& item) {
    return std::ranges::find(hero.Items, &item) != hero.Items.end();
}

int StepCost(const Unit& hero, const Item& item) {
    if (Owns(hero, item)) return NotForSale;
    const Item& step = NextStep(hero, item);
    // NextStep stops above a primary only when it is owned, so its full price is credited: 3000
    // over a primary of 1100 costs 1900. No free slot is needed, since the primary gives up its
    // own.
    if (step.Primary()) return step.TotalCost() - step.Primary()->TotalCost();
    return std::ssize(hero.Items) < Shop::MaxSlots ? step.CombineCost : NotForSale;
}

bool TryStep(Unit& hero, const Item& item) {
    const int cost = StepCost(hero, item);
    if (cost == NotForSale || hero.Gold < cost) return false;
    const Item& step = NextStep(hero, item);
    hero.Gold -= cost;
    if (step.Primary()) RemoveItem(hero, *step.Primary());
    AddItem(hero, step);
    return true;
}

void AddItem(Unit& hero, const Item& item) {
    hero.Items.push_back(&item);
    AddBonuses(hero, item, 1);
    hero.Hp += item.BonusMaxHp;
    hero.Carga += item.BonusCarga;
    // Only a dearer item replaces the current active; at equal cost the earlier one stays.
    if (item.Active && (!hero.Active || hero.CustoDoAtivo < item.TotalCost())) {
        hero.Active = &*item.Active;
        hero.ActiveRemaining = 0;
        hero.CustoDoAtivo = item.TotalCost();
    }
}

void RemoveItem(Unit& hero, const Item& item) {
    const auto held = std::ranges::find(hero.Items, &item);
    if (held == hero.Items.end()) return;
    hero.Items.erase(held);
    AddBonuses(hero, item, -1);
    // The floor of 1 keeps the loss of an item from killing the hero.
    if (hero.Hp > hero.MaxHp) hero.Hp = std::max(hero.MaxHp, 1);
    hero.Carga = std::min(hero.Carga, hero.MaxCarga);
}

}  // namespace kvr
