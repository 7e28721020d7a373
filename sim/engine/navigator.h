// Where a body may stand and walk, given the walls and the solid bodies of the moment.
#pragma once

#include <optional>
#include <vector>

#include "sim/engine/navigation_mesh.h"
#include "sim/engine/terrain.h"
#include "sim/engine/unit_registry.h"

namespace kvr {

class Navigator {
public:
    Navigator(const Terrain& terrain, const UnitRegistry& units);

    // Bakes the meshes around the bodies that stand now.
    void BuildNavigationMesh();
    const NavigationMesh& Mesh() const { return *navigation; }

    // Structures and objectives are solid discs on maps with separate fountains; otherwise zero.
    Fix Footprint(UnitType type) const {
        if (!terrain.map.SeparateFountains) return Fix::Zero;
        switch (type) {
            case UnitType::Tower: return Fix::Ratio(18, 10);
            case UnitType::Inhibitor: return Fix::One;
            case UnitType::Nexus: return Fix::FromInt(3);
            case UnitType::Dragon:
            case UnitType::Demon: return Fix::Ratio(6, 10);
            default: return Fix::Zero;
        }
    }

    bool BlockedForMovement(SimVec2 p, Fix radius) const;

    // The start is never tested, and a destination that touches a neutral body is accepted.
    bool PathClear(SimVec2 from, SimVec2 to, Fix radius) const;

    // Where a step ends: at its aim, slid along one axis, or where it began.
    SimVec2 ResolveMove(SimVec2 from, SimVec2 to, Fix radius) const;

    // The goal itself when the way is clear, else the next point to walk toward.
    SimVec2 NavSubTarget(SimVec2 from, SimVec2 goal, Fix radius);
    SimVec2 LaneSubTarget(SimVec2 from, SimVec2 goal, Fix radius, int lane);

private:
    bool NeutralAt(SimVec2 p, Fix radius) const;
    bool StaysInLane(SimVec2 from, SimVec2 to, Fix radius, int lane) const;

    const Terrain& terrain;
    const UnitRegistry& units;
    std::optional<NavigationMesh> navigation;
    std::vector<NavigationMesh> laneNavigation;
};

}  // namespace kvr
