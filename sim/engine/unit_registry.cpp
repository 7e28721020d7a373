/*
 * Adding and removal pick a unit's lists through one function, from its Team and Type at that
 * moment, so neither may change in between, or removal would leave a pointer behind in a list.
 */
#include "sim/engine/unit_registry.h"

#include "sim/engine/unit.h"

namespace kvr {

UnitRegistry::UnitRegistry() = default;
UnitRegistry::~UnitRegistry() = default;

template <class Visit>
void UnitRegistry::ForEachListOf(const Unit& unit, Visit visit) {
    visit(units);
    for (std::size_t side = 0; side < enemyCandidates.size(); ++side) {
        visit(static_cast<TeamSide>(side) == unit.Team ? bySide[side] : enemyCandidates[side]);
    }
    if (unit.Type == UnitType::Hero) visit(heroes);
    if (IsStructure(unit.Type) || IsObjective(unit.Type)) visit(solids);
    if (IsStructure(unit.Type)) {
        visit(structures);
    } else if (unit.Team == TeamSide::Neutral) {
        visit(neutralBodies);
    }
}

Unit& UnitRegistry::Add(std::unique_ptr<Unit> unit) {
    Unit& added = *byId.emplace_back(std::move(unit));
    ForEachListOf(added, [&](List& list) { list.push_back(&added); });
    return added;
}

void UnitRegistry::RemoveAt(std::size_t index) {
    // Held as a pointer because the erasing below shifts units as well, after which index means
    // another unit.
    Unit* const unit = units[index];
    ForEachListOf(*unit, [&](List& list) { std::erase(list, unit); });
    // The emptied slot stays in byId, so Find gives null for this id and NextId does not go back.
    removed.push_back(std::move(byId[unit->Id]));
    ++removals;
}

void UnitRegistry::FreeRemoved() {
    removed.clear();
}

}  // namespace kvr
