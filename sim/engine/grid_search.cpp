#include "sim/engine/grid_search.h"

#include <algorithm>
#include <functional>

namespace kvr {

std::vector<int> GridSearch::Find(int start, int target, std::span<const std::uint8_t> links,
                                  std::span<const int> penalty) {
    nodes.resize(grid.Total());
    open.clear();
    ++search;
    Reach(start, 0, -1, target);
    while (!open.empty()) {
        std::ranges::pop_heap(open, std::greater());
        const int id = open.back().id;
        open.pop_back();
        if (id == target) return RouteTo(target);

        // A cell that was reached again at a lower cost left its dearer entry behind.
        Node& node = nodes[id];
        if (node.closed) continue;
        node.closed = true;
        for (std::size_t j = 0; j < GridDirections.size(); ++j) {
            if ((links[id] >> j & 1) == 0) continue;
            const GridDirection step = GridDirections[j];
            const int next = id + grid.Id(step.dx, step.dy);
            Reach(next, node.cost + step.Cost() + (penalty.empty() ? 0 : penalty[next]), id,
                  target);
        }
    }
    return {};
}

void GridSearch::Reach(int id, int cost, int parent, int target) {
    Node& node = nodes[id];
    if (node.search == search && (node.closed || node.cost <= cost)) return;
    node = {.search = search, .cost = cost, .parent = parent};
    const int remaining = grid.Heuristic(id, target);
    open.push_back({.total = cost + remaining,
                    .tie = tieBreak == TieBreak::LowerId ? 0 : remaining,
                    .id = id});
    std::ranges::push_heap(open, std::greater());
}

std::vector<int> GridSearch::RouteTo(int target) const {
    std::vector<int> route;
    for (int id = target; id >= 0; id = nodes[id].parent) route.push_back(id);
    std::ranges::reverse(route);
    return route;
}

}  // namespace kvr
