// The tables from which the shop stocks its one copy of each item. Times are in ticks.
#pragma once

#include <array>
#include <cstddef>

#include "sim/content/item.h"
#include "sim/content/item_id.h"

namespace kvr::content {

// Every item has its place from the start, so a recipe may name a component not yet stocked.
struct ItemShelf {
    std::array<Item, ItemCount> items;

    Item& operator[](ItemId id) { return items[static_cast<std::size_t>(id)]; }
};

void StockBasicParts(ItemShelf& shelf);
void StockIntermediateParts(ItemShelf& shelf);

void StockAttackItems(ItemShelf& shelf);
void StockEnergyItems(ItemShelf& shelf);
void StockLifestealItems(ItemShelf& shelf);

void StockDefenseItems(ItemShelf& shelf);
void StockMovementItems(ItemShelf& shelf);
void StockUtilityItems(ItemShelf& shelf);

}  // namespace kvr::content
