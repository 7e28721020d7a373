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
            stay = StayOf(group.index, u);
            return false;
        };
        group.index.Update(group.members, boxOf, stillInBands);
    }
    for (std::size_t i = group.stays.size(); i < group.members.size(); ++i) {
        group.stays.push_back(StayOf(group.index, *group.members[i]));
    }
    group.lastId = group.members.empty() ? -1 : group.members.back()->Id;
}

// On each axis the position must keep both edges of the box in their bands.
Box UnitLocator::StayOf(const BoxIndex& index, const Unit& u) const {
    const Box box = BoxOf(u);
    const BoxIndex::Cover cover = index.CoverOf(box);
    const auto axis = [&](Fix pos, Fix low, Fix high, int lowBand, int highBand) {
        const std::int64_t below = (pos - low).Raw;
        const std::int64_t above = (high - pos).Raw;
        const BoxIndex::Span lowSpan = index.SpanOf(lowBand);
        const BoxIndex::Span highSpan = index.SpanOf(highBand);
        return std::pair{Fix::FromRaw(std::max(lowSpan.low + below, highSpan.low - above)),
                         Fix::FromRaw(std::min(lowSpan.high + below, highSpan.high - above))};
    };
    const auto [left, right] = axis(u.Pos.X, box.low.X, box.high.X, cover.left, cover.right - 1);
    const auto [bottom, top] = axis(u.Pos.Y, box.low.Y, box.high.Y, cover.bottom, cover.top - 1);
    return {.low = {left, bottom}, .high = {right, top}};
}

void UnitLocator::Forget() {
    for (Group& group : groups) group.index.Clear();
}

}  // namespace kvr
