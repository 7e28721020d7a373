/*
 * Answers questions about an item from its catalogue record alone: its category's name, its full
 * price through the recipe tree, the component it is built through, and whether it rewards monster
 * kills.
 */
#include "sim/content/item.h"

namespace kvr {

std::string_view ToString(ItemCategory category) {
    // Indexed by the enumerator's value, so the order must match ItemCategory; a category without
    // a name here would read past the end.
    constexpr std::string_view Names[] = {"Attack",   "Energy",    "Defense",
                                          "Movement", "Lifesteal", "Utility"};
    return Names[static_cast<int>(category)];
}

// Recurses down to basic items, whose Components are empty, so a recipe must not contain itself. A
// component listed twice is paid for twice: HeavySword costs 90 + 300 + 300 = 690.
int Item::TotalCost() const {
    int total = CombineCost;
    for (const Item* component : Components) total += component->TotalCost();
    return total;
}

const Item* Item::Primary() const {
    const Item* primary = nullptr;
    for (const Item* component : Components) {
        if (!primary || component->TotalCost() > primary->TotalCost()) primary = component;
    }
    return primary;
}

bool Item::IsHuntItem() const {
    // Stacking is tested before it is read because most items have none. RelentlessEdge and
    // RavenousBite pass; TrophyRig stacks too, but on OnKill and as an Attack item.
    return Category == ItemCategory::Utility && Stacking &&
           Stacking->Trigger == ItemTrigger::OnMonsterKill;
}

}  // namespace kvr
