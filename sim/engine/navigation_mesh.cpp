#include "sim/engine/navigation_mesh.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <tuple>

#include "base/error.h"
#include "base/text.h"
#include "sim/engine/value_hash.h"

namespace kvr {
namespace {

CellGrid GridOf(const MapSpec& map) {
    if (map.NavigationCellSize <= 0) throw ArgumentError("NavigationCellSize deve ser positivo.");
    return {map.Size.Floor(), map.NavigationCellSize};
}

}  // namespace

NavigationMesh::NavigationMesh(const MapSpec& map, BlockedTest blockedAtClearance, Bake bake,
                               std::string bakeKey)
    : mapId(map.Id),
      version(map.NavigationVersion),
      grid(GridOf(map)),
      blocked(std::move(blockedAtClearance)),
      search(grid, GridSearch::TieBreak::NearerTargetThenLowerId) {
    if (!blocked) throw ArgumentError("blockedAtClearance não pode faltar.");
    baked = bake == Bake::Shared ? SharedBake(map, std::move(bakeKey)) : BakeWhole();
}

void NavigationMesh::BakeRegion(BakedData& data, const Box& region) const {
    // One cell more on every side, since a cell's links depend on its neighbours.
    const int left = std::max(grid.Coord(region.low.X) - 1, 0);
    const int right = std::min(grid.Coord(region.high.X) + 1, grid.width - 1);
    const int bottom = std::max(grid.Coord(region.low.Y) - 1, 0);
    const int top = std::min(grid.Coord(region.high.Y) + 1, grid.width - 1);
    for (int y = bottom; y <= top; ++y) {
        for (int x = left; x <= right; ++x) data.Walkable[grid.Id(x, y)] = !blocked(grid.Pos(x, y));
    }
    for (int y = bottom; y <= top; ++y) {
        for (int x = left; x <= right; ++x) data.Links[grid.Id(x, y)] = LinksOf(data, x, y);
    }
}

std::uint8_t NavigationMesh::LinksOf(const BakedData& data, int x, int y) const {
    const auto walkable = [&](int atX, int atY) { return data.Walkable[grid.Id(atX, atY)] != 0; };
    if (!walkable(x, y)) return 0;
    std::uint8_t links = grid.OpenDirections(x, y, walkable);
    for (std::size_t j = 0; j < GridDirections.size(); ++j) {
        if ((links >> j & 1) == 0) continue;
        const SimVec2 neighbour = grid.Pos(x + GridDirections[j].dx, y + GridDirections[j].dy);
        if (blocked((grid.Pos(x, y) + neighbour) * Fix::Ratio(1, 2))) links ^= 1 << j;
    }
    return links;
}

std::shared_ptr<const NavigationMesh::BakedData> NavigationMesh::BakeWhole() const {
    const std::vector<std::uint8_t> cells(grid.Total());
    BakedData data{.Walkable = cells, .Links = cells};
    BakeRegion(data, {.low = grid.Pos(0, 0), .high = grid.Pos(grid.width, grid.width)});
    return std::make_shared<const BakedData>(std::move(data));
}

void NavigationMesh::Rebake(const Box& changed) {
    BakedData data = *baked;
    BakeRegion(data, changed);
    if (data == *baked) return;
    baked = std::make_shared<const BakedData>(std::move(data));
    routes.clear();
    routesTo.clear();
}

std::shared_ptr<const NavigationMesh::BakedData> NavigationMesh::SharedBake(
    const MapSpec& map, std::string bakeKey) const {
    using Key = std::tuple<std::string, int, int, Fix, Fix, std::string>;
    static std::mutex bakeLock;
    static std::map<Key, std::shared_ptr<const BakedData>> bakedByVersion;

    const std::lock_guard lock(bakeLock);
    auto& entry = bakedByVersion[{mapId, version, grid.cell, map.Size, map.NavigationClearance,
                                  std::move(bakeKey)}];
    if (!entry) entry = BakeWhole();
    return entry;
}

int NavigationMesh::NodeCount() const {
    return static_cast<int>(std::ranges::count(baked->Walkable, 1));
}

std::uint64_t NavigationMesh::Checksum() const {
    ValueHash hash;
    for (const char16_t unit : ToUtf16(mapId)) hash.Add(unit);
    for (const int value : {version, grid.cell, grid.width}) hash.Add(value);
    for (int id = 0; id < grid.Total(); ++id) hash.Add(baked->Walkable[id] + 2 * baked->Links[id]);
    return hash.Value();
}

// A search from a cell of a route found earlier to the same target follows the rest of that route,
// so that rest is the answer: past that cell, the best predecessors of each cell seen from it are
// best ones seen from the earlier start too, and both searches order them alike (their totals
// differ by one constant; nearness to the target and ids are the same), so each cell keeps its
// parent. Only the latest few routes to each target are looked through.
const std::vector<int>& NavigationMesh::Route(int start, int target) {
    constexpr std::size_t Remembered = 8;
    const auto [entry, isNew] = routes.try_emplace(std::int64_t{start} << 32 | target);
    if (!isNew) return entry->second;
    std::vector<std::int64_t>& latest = routesTo[target];
    for (const std::int64_t key : latest) {
        const std::vector<int>& earlier = routes.at(key);
        const auto rest = std::ranges::find(earlier, start);
        if (rest == earlier.end()) continue;
        entry->second.assign(rest, earlier.end());
        return entry->second;
    }
    entry->second = search.Find(start, target, baked->Links);
    if (latest.size() == Remembered) latest.erase(latest.begin());
    latest.push_back(entry->first);
    return entry->second;
}

}  // namespace kvr
