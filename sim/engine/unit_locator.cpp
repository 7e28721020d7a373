#include "sim/engine/unit_locator.h"

#include <algorithm>
#include <utility>

namespace kvr {

UnitLocator::UnitLocator(const MapSpec& map, const UnitRegistry& units)
    : map(map),
      groups{Group{units.OfSide(TeamSide::Team1), BoxIndex(map.Size.Floor())},
             Group{units.OfSide(TeamSide::Team2), BoxIndex(map.Size.Floor())},
             Group{units.OfSide(TeamSide::Neutral), BoxIndex(map.Size.Floor())},
             Group{units.Solids(), BoxIndex(map.Size.Floor())}} {}

void UnitLocator::Index() {
    for (Group& group : groups) Index(group);
}

// Most units keep their bands from one index to the next, whether they stand or walk, and are
// passed over after a look at their position.
void UnitLocator::Index(Group& group) {
    const auto boxOf = [this](const Unit* u) { return BoxOf(*u); };
    // The list keeps its order and its ids are never reused, so the unit last indexed holds its
    // place unless one of those before it, or itself, has left.
    const std::size_t indexed = group.stays.size();
    const bool shifted = group.members.size() < indexed ||
                         (indexed > 0 && group.members[indexed - 1]->Id != group.lastId);
    if (shifted) {
        group.index.Rebuild(group.members, boxOf);
        group.stays.clear();
    } else {
        // A unit that has left its stay is indexed anew at its position, which the stay follows.
        const auto stillInBands = [&](std::size_t i) {
            const Unit& u = *group.members[i];
            Box& stay = group.stays[i];
            if (u.Pos.X >= stay.low.X && u.Pos.X <= stay.high.X && u.Pos.Y >= stay.low.Y &&
                u.Pos.Y <= stay.high.Y) {
                return true;
            }
            stay = group.index.StayOf(u.Pos, BoxOf(u));
            return false;
        };
        group.index.Update(group.members, boxOf, stillInBands);
    }
    for (std::size_t i = group.stays.size(); i < group.members.size(); ++i) {
        group.stays.push_back(group.index.StayOf(group.members[i]->Pos, BoxOf(*group.members[i])));
    }
    group.lastId = group.members.empty() ? -1 : group.members.back()->Id;
}

void UnitLocator::Forget() {
    for (Group& group : groups) group.index.Clear();
}

}  // namespace kvr
