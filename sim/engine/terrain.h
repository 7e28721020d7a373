// Everything about a battlefield that never changes during a match, worked out from a definition.
#pragma once

#include <array>
#include <vector>

#include "contract/map_definition.h"
#include "sim/engine/lane_corridor.h"
#include "sim/engine/map_spec.h"
#include "sim/engine/occlusion_grid.h"
#include "sim/engine/wall_field.h"

namespace kvr {

// Lane 0 is the middle, 1 the top and 2 the bottom.
inline constexpr int LaneCount = 3;

// On a map with separate fountains each lane has a navigation grid of its own, this fine whatever
// the map's cell.
inline constexpr int LaneCellSize = 1;

using LanePath = std::vector<SimVec2>;

struct BushZone {
    SimVec2 Center;
    Fix Radius;
};

// Both halves: each site of Team 1 is followed by its mirror image.
struct JungleSites {
    std::vector<SimVec2> camps;
    std::vector<SimVec2> blueBuffs;
    std::vector<SimVec2> redBuffs;
};

struct Terrain {
    // Throws when the definition cannot be played on.
    explicit Terrain(const MapDefinition& definition);

    // The index of the first bush that holds the point, or -1.
    int BushAt(SimVec2 p) const;

    // False for a lane that does not exist.
    bool InLane(SimVec2 p, int lane, Fix halfWidth) const {
        return lane >= 0 && lane < LaneCount && corridors[lane].Contains(p, halfWidth);
    }

    // The lane in the direction in which a side's minions walk it.
    const LanePath& PathFor(TeamSide side, int lane) const {
        return side == TeamSide::Team1 ? laneT1[lane] : laneT2[lane];
    }

    // In the order in which they are built: each may depend on those above it.
    MapDefinition def;
    WallField walls;
    JungleSites jungle;
    MapSpec map;
    std::array<LanePath, LaneCount> laneT1;
    std::array<LanePath, LaneCount> laneT2;
    std::array<LaneCorridor, LaneCount> corridors;
    std::vector<BushZone> bushes;
    OcclusionGrid occlusao;
};

// The point at a fraction of a path's length.
SimVec2 PointOnLane(const LanePath& path, Fix fraction);

}  // namespace kvr
