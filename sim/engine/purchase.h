// Buying one step toward an item, and what holding an item does to a hero.
#pragma once

#include <limits>

namespace kvr {

class Unit;
struct Item;

inline constexpr int NotForSale = std::numeric_limits<int>::max();

bool Owns(const Unit& hero, const Item& item);

// A step is the deepest basic item of the chain of primary components, or the next upgrade along
// it. The other components are paid for inside the upgrade's price.
int StepCost(const Unit& hero, const Item& item);
bool TryStep(Unit& hero, const Item& item);

void AddItem(Unit& hero, const Item& item);
// Leaves the hero's active as it is.
void RemoveItem(Unit& hero, const Item& item);

}  // namespace kvr
