// Finds the units near a place.
#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "base/scope_exit.h"
#include "sim/engine/box_index.h"
#include "sim/engine/map_spec.h"
#include "sim/engine/unit.h"
#include "sim/engine/unit_registry.h"

namespace kvr {

// Anyone may write a unit's position, so an index is trusted only inside WhileStill. At other
// times a search walks the whole list, with the same result. Each WhileStill brings the index up to
// date from where the units were at the last one, and builds a list's index afresh only after one
// of its units was removed.
class UnitLocator {
public:
    UnitLocator(const MapSpec& map, const UnitRegistry& units);

    // Runs a phase in which units may be added, but none moves or is removed.
    template <class Phase>
    void WhileStill(Phase phase) {
        Index();
        const ScopeExit forget([this] { Forget(); });
        phase();
    }

    // Tests, in id order, at least every unit of the side whose footprint overlaps the box.
    template <class Test>
    bool AnyNear(TeamSide side, const Box& box, Test test) const {
        return groups[static_cast<std::size_t>(side)].Any(box, test);
    }

    // The same within a cover, as CoverOf or CoverAround give it.
    template <class Test>
    bool AnyNear(TeamSide side, const BoxIndex::Cover& cover, Test test) const {
        return groups[static_cast<std::size_t>(side)].Any(cover, test);
    }

    template <class Visit>
    void ForEachNear(TeamSide side, const Box& box, Visit visit) const {
        AnyNear(side, box, [&](Unit& u) {
            visit(u);
            return false;
        });
    }

    // A search of several sides measures its box once. Most such searches find nobody to test, and
    // can learn it first in a few look-ups.
    BoxIndex::Cover CoverOf(const Box& box) const { return groups.front().index.CoverOf(box); }
    BoxIndex::Cover CoverAround(SimVec2 p, Fix reach, BoxIndex::KeptCover& kept) const {
        return groups.front().index.CoverAround(p, reach, kept);
    }

    template <std::size_t Count>
    bool AnyoneNear(const std::array<TeamSide, Count>& sides, const BoxIndex::Cover& cover) const {
        return std::ranges::any_of(sides, [&](TeamSide side) {
            const Group& group = groups[static_cast<std::size_t>(side)];
            return group.index.Size() < group.members.size() || group.index.AnyIn(cover);
        });
    }

    // The same as ForEachNear for each of the sides in turn.
    template <class Visit, std::size_t Count>
    void ForEachNear(const std::array<TeamSide, Count>& sides, const BoxIndex::Cover& cover,
                     Visit visit) const {
        for (const TeamSide side : sides) {
            groups[static_cast<std::size_t>(side)].Any(cover, [&](Unit& u) {
                visit(u);
                return false;
            });
        }
    }

    // The same among the structures and objectives of all sides.
    template <class Test>
    bool AnySolidNear(const Box& box, Test test) const {
        return groups.back().Any(box, test);
    }

private:
    struct Group {
        // Where is a Box, or a Cover of the same map size.
        template <class Where, class Test>
        bool Any(const Where& where, Test test) const {
            if (index.Any(where, [&](std::size_t i) { return test(*members[i]); })) return true;
            for (std::size_t i = index.Size(); i < members.size(); ++i) {
                if (test(*members[i])) return true;
            }
            return false;
        }

        const UnitRegistry::List& members;
        BoxIndex index;
        // By member: the positions at which its box stays in the bands it was last indexed in.
        std::vector<Box> stays;
        int lastId = -1;  // of the last member when last indexed
    };

    Box BoxOf(const Unit& u) const { return Box::Around(u.Pos, map.Footprint(u.Type)); }
    void Index(Group& group);

    void Index();
    void Forget();

    const MapSpec& map;
    std::array<Group, 4> groups;  // the three sides, then the solid bodies
};

}  // namespace kvr
