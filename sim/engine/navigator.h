// Where a body may stand and walk, given the walls and the solid bodies of the moment.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "sim/engine/navigation_mesh.h"
#include "sim/engine/obstacle_clearance.h"
#include "sim/engine/terrain.h"
#include "sim/engine/unit_locator.h"
#include "sim/engine/unit_registry.h"

namespace kvr {

class Navigator {
public:
    Navigator(const Terrain& terrain, const UnitRegistry& units, const UnitLocator& locator);

    // Bakes the meshes around the bodies that stand now.
    void BuildNavigationMesh();
    const NavigationMesh& Mesh() const { return *navigation; }

    bool BlockedForMovement(SimVec2 p, Fix radius) const;

    // The start is never tested, and a destination that touches a neutral body is accepted.
    bool PathClear(SimVec2 from, SimVec2 to, Fix radius) const;

    // Where a step ends: at its aim, slid along one axis, or where it began.
    SimVec2 ResolveMove(SimVec2 from, SimVec2 to, Fix radius) const;

    // The goal itself when the way is clear, else the next point to walk toward.
    SimVec2 NavSubTarget(SimVec2 from, SimVec2 goal, Fix radius);
    SimVec2 LaneSubTarget(SimVec2 from, SimVec2 goal, Fix radius, int lane);

private:
    struct Disc {
        SimVec2 center;
        Fix radius;

        bool operator==(const Disc&) const = default;
    };

    std::vector<Disc> SolidDiscs() const;
    std::string StartingBakeKey(std::span<const Disc> discs) const;
    void CreateMeshes(std::span<const Disc> discs);
    void RebakeAround(std::span<const Disc> discs, std::span<const Disc> except);
    bool Overlaps(const Unit& body, SimVec2 p, Fix radius) const;
    // Whether the test holds for an objective that may lie within `reach` of the point.
    template <class Test>
    bool AnyObjectiveWithin(SimVec2 p, Fix reach, Test test) const;
    bool NeutralAt(SimVec2 p, Fix radius) const;
    bool BlockedBetween(SimVec2 from, SimVec2 to, Fix step, Fix radius) const;
    // Part of PathClear, its only caller: most lines of a waypoint walk end here.
    [[gnu::always_inline]] inline bool LastBlockerSurelyBlocks(SimVec2 from, SimVec2 to, Fix step,
                                                               Fix radius) const;

    const Terrain& terrain;
    const UnitRegistry& units;
    const UnitLocator& locator;
    std::vector<Disc> bakedDiscs;
    std::optional<NavigationMesh> navigation;
    std::vector<NavigationMesh> laneNavigation;
    // The solid body, or the wall, that last stood in a line's way. Lines tested one after another
    // from the same place tend to meet the same obstacle, so it is tried first, for a certain
    // answer only; it never changes one.
    struct Blocker {
        bool wall = false;
        int id = -1;  // a unit id, or an index among the walls
    };
    mutable Blocker lastBlocker;
    mutable ObstacleClearance obstacles;
};

}  // namespace kvr
