#include "sim/engine/unit_locator.h"

namespace kvr {

UnitLocator::UnitLocator(const MapSpec& map, const UnitRegistry& units)
    : map(map),
      units(units),
      groups{Group{units.OfSide(TeamSide::Team1), BoxIndex(map.Size.Floor())},
             Group{units.OfSide(TeamSide::Team2), BoxIndex(map.Size.Floor())},
             Group{units.OfSide(TeamSide::Neutral), BoxIndex(map.Size.Floor())},
             Group{units.Solids(), BoxIndex(map.Size.Floor())}} {}

void UnitLocator::Index() {
    const bool afresh = units.Removals() != indexedRemovals;
    indexedRemovals = units.Removals();
    const auto boxOf = [this](const Unit* u) {
        return Box::Around(u->Pos, map.Footprint(u->Type));
    };
    for (Group& group : groups) {
        if (afresh) {
            group.index.Rebuild(group.members, boxOf);
        } else {
            group.index.Update(group.members, boxOf);
        }
    }
}

void UnitLocator::Forget() {
    for (Group& group : groups) group.index.Clear();
}

}  // namespace kvr
