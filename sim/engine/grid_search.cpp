#include "sim/engine/grid_search.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <functional>

namespace kvr {
namespace {

// The cost of the shortest route across an empty grid. It never overestimates a step, so a closed
// cell is never reached more cheaply.
int Heuristic(int dx, int dy) {
    const auto [shorter, longer] = std::minmax({std::abs(dx), std::abs(dy)});
    return StraightStepCost * (longer - shorter) + DiagonalStepCost * shorter;
}

}  // namespace

std::vector<int> GridSearch::Find(int start, int target, std::span<const std::uint8_t> links,
                                  std::span<const int> penalty) {
    nodes.resize(grid.Total());
    open.clear();
    ++search;
    const int targetX = grid.X(target);
    const int targetY = grid.Y(target);
    Reach(start, 0, -1, 0);
    while (!open.empty()) {
        const int id = PopFirst();
        if (id == target) return RouteTo(target);

        // A cell that was reached again at a lower cost left its dearer entry behind.
        Node& node = nodes[id];
        if (node.closed) continue;
        node.closed = true;
        const int dx = grid.X(id) - targetX;
        const int dy = grid.Y(id) - targetY;
        for (unsigned untried = links[id]; untried != 0; untried &= untried - 1) {
            const GridDirection step = GridDirections[std::countr_zero(untried)];
            const int next = id + grid.Id(step.dx, step.dy);
            const int cost = node.cost + step.Cost() + (penalty.empty() ? 0 : penalty[next]);
            if (nodes[next].search != search || cost < nodes[next].cost) {
                Reach(next, cost, id, Heuristic(dx + step.dx, dy + step.dy));
            }
        }
    }
    return {};
}

void GridSearch::Reach(int id, int cost, int parent, int remaining) {
    nodes[id] = {.search = search, .cost = cost, .parent = parent};
    const int tie = tieBreak == TieBreak::LowerId ? 0 : remaining;
    open.push_back(Open(cost + remaining) << 64 | Open(tie) << 32 | Open(id));
    std::ranges::push_heap(open, std::greater());
}

// Which child comes first is a coin toss to the branch predictor, so unlike std::pop_heap this
// takes no branch on it.
int GridSearch::PopFirst() {
    const auto id = static_cast<int>(open.front() & 0xFFFFFFFF);
    const Open last = open.back();
    std::size_t hole = 0;
    for (std::size_t child = 1; child + 1 < open.size(); child = 2 * hole + 1) {
        child += open[child + 1] < open[child];
        if (last <= open[child]) break;
        open[hole] = open[child];
        hole = child;
    }
    open[hole] = last;
    open.pop_back();
    return id;
}

std::vector<int> GridSearch::RouteTo(int target) const {
    std::vector<int> route;
    for (int id = target; id >= 0; id = nodes[id].parent) route.push_back(id);
    std::ranges::reverse(route);
    return route;
}

}  // namespace kvr
