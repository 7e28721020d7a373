#include "sim/engine/unit_locator.h"

namespace kvr {

UnitLocator::UnitLocator(const MapSpec& map, const UnitRegistry& units)
    : map(map),
      groups{Group{units.OfSide(TeamSide::Team1), BoxIndex(map.Size.Floor())},
             Group{units.OfSide(TeamSide::Team2), BoxIndex(map.Size.Floor())},
             Group{units.OfSide(TeamSide::Neutral), BoxIndex(map.Size.Floor())},
             Group{units.Solids(), BoxIndex(map.Size.Floor())}} {}

void UnitLocator::Index() {
    for (Group& group : groups) {
        group.index.Rebuild(group.members, [this](const Unit* u) {
            return Box::Around(u->Pos, map.Footprint(u->Type));
        });
    }
}

void UnitLocator::Forget() {
    for (Group& group : groups) group.index.Clear();
}

}  // namespace kvr
