// A grid of walkable cells, searched with A* for the next point on the way to a goal.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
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

    // Shared bakes are filed under the map's navigation parameters and the key given, so only
    // meshes whose tests agree on every point may share one.
    enum class Bake { Private, Shared };

    NavigationMesh(const MapSpec& map, BlockedTest blockedAtClearance, Bake bake,
                   std::string bakeKey = {});

    // The farthest cell of the route that the body can reach in a straight line. When there is no
    // route, the cell where the body enters the mesh. The path test is called as
    // pathClear(from, to, radius).
    template <class PathTest>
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
    template <class PathTest>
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

namespace navigation_detail {

// The nearest of the cells offered; of equally near ones, the lowest id.
struct NearestCell {
    void Offer(int cell, Fix cellDistanceSq) {
        if (id >= 0 && std::tie(distanceSq, id) <= std::tie(cellDistanceSq, cell)) return;
        id = cell;
        distanceSq = cellDistanceSq;
    }

    int id = -1;
    Fix distanceSq;
};

}  // namespace navigation_detail

// Searches outward in square rings, clipped to the grid. A free point takes the nearest cell that
// it can walk to, a blocked one simply the nearest.
template <class PathTest>
int NavigationMesh::Anchor(SimVec2 point, Fix radius, const PathTest& pathClear) const {
    using navigation_detail::NearestCell;
    const int centerX = grid.Coord(point.X);
    const int centerY = grid.Coord(point.Y);
    // Whether the point is blocked is asked only once a line from it fails: -1 until then.
    int pointBlocked = -1;
    const auto reaches = [&](SimVec2 cell) {
        if (pointBlocked == 1 || pathClear(point, cell, radius)) return true;
        if (pointBlocked < 0) pointBlocked = blocked(point) ? 1 : 0;
        return pointBlocked == 1;
    };
    NearestCell nearest;
    for (int ring = 0; ring < grid.width; ++ring) {
        const int left = std::max(0, centerX - ring);
        const int right = std::min(grid.width - 1, centerX + ring);
        const int bottom = std::max(0, centerY - ring);
        const int top = std::min(grid.width - 1, centerY + ring);
        NearestCell reachable;
        for (int y = bottom; y <= top; ++y) {
            const int stride = y == bottom || y == top ? 1 : right - left;
            for (int x = left; x <= right; x += stride) {
                const int id = grid.Id(x, y);
                if (!baked->Walkable[id]) continue;
                const Fix distanceSq = DistanceSq(grid.Pos(x, y), point);
                nearest.Offer(id, distanceSq);
                if (reaches(grid.Pos(x, y))) reachable.Offer(id, distanceSq);
            }
        }
        if (reachable.id >= 0) return reachable.id;
    }
    return nearest.id;
}

template <class PathTest>
SimVec2 NavigationMesh::NextWaypoint(SimVec2 from, SimVec2 goal, Fix radius,
                                     const PathTest& pathClear) {
    const int start = Anchor(from, radius, pathClear);
    const int target = Anchor(goal, radius, pathClear);
    if (start < 0 || target < 0) return goal;

    const std::vector<int>& route = Route(start, target);
    for (auto i = std::ssize(route) - 1; i >= 1; --i) {
        if (pathClear(from, grid.Pos(route[i]), radius)) return grid.Pos(route[i]);
    }
    return grid.Pos(start);
}

}  // namespace kvr
