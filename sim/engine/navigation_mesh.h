// A grid of walkable cells, searched with A* for the next point on the way to a goal.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "sim/engine/box_index.h"
#include "sim/engine/cell_grid.h"
#include "sim/engine/grid_search.h"
#include "sim/engine/map_spec.h"

namespace kvr {

// A bake never changes and may be shared between threads; a mesh, which remembers its routes, not.
class NavigationMesh {
public:
    using BlockedTest = std::function<bool(SimVec2 p)>;
    using PathTest = std::function<bool(SimVec2 from, SimVec2 to, Fix radius)>;

    // Shared bakes are filed under the map's navigation parameters and the key given, so only
    // meshes whose tests agree on every point may share one.
    enum class Bake { Private, Shared };

    NavigationMesh(const MapSpec& map, BlockedTest blockedAtClearance, Bake bake,
                   std::string bakeKey = {});

    // The farthest cell of the route that the body can reach in a straight line. When there is no
    // route, the cell where the body enters the mesh.
    SimVec2 NextWaypoint(SimVec2 from, SimVec2 goal, Fix radius, const PathTest& pathClear);

    // Brings the bake up to date after the blocking test has changed its answers inside the box.
    void Rebake(const Box& changed);

    const std::string& MapId() const { return mapId; }
    int Version() const { return version; }
    int NodeCount() const;
    std::uint64_t Checksum() const;

private:
    struct BakedData {
        std::vector<std::uint8_t> Walkable;
        std::vector<std::uint8_t> Links;

        bool operator==(const BakedData&) const = default;
    };

    void BakeRegion(BakedData& data, const Box& region) const;
    std::uint8_t LinksOf(const BakedData& data, int x, int y) const;
    std::shared_ptr<const BakedData> BakeWhole() const;
    std::shared_ptr<const BakedData> SharedBake(const MapSpec& map, std::string bakeKey) const;
    int Anchor(SimVec2 point, Fix radius, const PathTest& pathClear) const;
    const std::vector<int>& Route(int start, int target);

    std::string mapId;
    int version;
    CellGrid grid;
    BlockedTest blocked;
    std::shared_ptr<const BakedData> baked;
    GridSearch search;
    std::unordered_map<std::int64_t, std::vector<int>> routes;
    // The keys of the latest routes found to each target, oldest first.
    std::unordered_map<int, std::vector<std::int64_t>> routesTo;
};

}  // namespace kvr
