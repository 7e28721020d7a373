#include "sim/engine/grid_search.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <functional>

namespace kvr {
namespace {

constexpr auto StepCosts = [] {
    std::array<int, GridDirections.size()> costs{};
    for (std::size_t j = 0; j < costs.size(); ++j) costs[j] = GridDirections[j].Cost();
    return costs;
}();

// The direction of a step by (dx, dy), or -1 when it is no single step.
constexpr int DirectionOf(int dx, int dy) {
    for (std::size_t j = 0; j < GridDirections.size(); ++j) {
        if (GridDirections[j].dx == dx && GridDirections[j].dy == dy) return static_cast<int>(j);
    }
    return -1;
}

// When a cell is left, every cell it links to costs at most the step there more than it does. A
// cell reached from it by step j costs that step more, so by the triangle inequality of the step
// costs nothing the first cell links to, nor the first cell itself, gets cheaper through it.
// Futile[j][links of the first cell] holds those steps from the cell reached.
constexpr auto Futile = [] {
    constexpr int Back = -2;
    constexpr std::size_t Count = GridDirections.size();
    // Where step j and then step k lead from the first cell: back to it, one step of it, or
    // neither.
    std::array<std::array<int, Count>, Count> over{};
    for (std::size_t j = 0; j < Count; ++j) {
        for (std::size_t k = 0; k < Count; ++k) {
            const int dx = GridDirections[j].dx + GridDirections[k].dx;
            const int dy = GridDirections[j].dy + GridDirections[k].dy;
            over[j][k] = dx == 0 && dy == 0 ? Back : DirectionOf(dx, dy);
        }
    }
    std::array<std::array<std::uint8_t, 256>, Count> futile{};
    for (std::size_t j = 0; j < Count; ++j) {
        for (unsigned links = 0; links < 256; ++links) {
            unsigned mask = 0;
            for (std::size_t k = 0; k < Count; ++k) {
                const int to = over[j][k];
                if (to == Back || (to >= 0 && (links >> to & 1) != 0)) mask |= 1U << k;
            }
            futile[j][links] = static_cast<std::uint8_t>(mask);
        }
    }
    return futile;
}();

// The cost of the shortest route across an empty grid. It never overestimates a step, so a closed
// cell is never reached more cheaply.
inline int Heuristic(int dx, int dy) {
    const int x = std::abs(dx);
    const int y = std::abs(dy);
    // The straight steps are the longer side less the diagonal ones, which number the shorter.
    return StraightStepCost * std::max(x, y) +
           (DiagonalStepCost - StraightStepCost) * std::min(x, y);
}

// An emptied slot keeps what an ordinary search needs. Otherwise each slot would keep the largest
// size it ever had, and together they would hold far more than the open cells ever were at once.
void EmptySlot(std::vector<std::uint64_t>& slot) {
    if (slot.capacity() > GridSearch::KeptPerSlot) {
        slot = std::vector<std::uint64_t>();  // not {}, which would keep the capacity
    } else {
        slot.clear();
    }
}

// Takes the least key off a heap. Which child comes first is a coin toss to the branch predictor,
// so unlike std::pop_heap this takes no branch on it.
template <class Key>
Key PopLeast(std::vector<Key>& heap) {
    const Key least = heap.front();
    const Key last = heap.back();
    std::size_t hole = 0;
    for (std::size_t child = 1; child + 1 < heap.size(); child = 2 * hole + 1) {
        child += heap[child + 1] < heap[child];
        if (last <= heap[child]) break;
        heap[hole] = heap[child];
        hole = child;
    }
    heap[hole] = last;
    heap.pop_back();
    return least;
}

}  // namespace

GridSearch::Work& GridSearch::ThreadWork() {
    thread_local Work work;
    return work;
}

std::vector<int> GridSearch::Find(int start, int target, std::span<const std::uint8_t> links,
                                  std::span<const int> penalty) {
    work = &ThreadWork();
    if (work->search == MaxSearches) {
        work->search = 0;
        std::ranges::fill(work->nodes, Node{});
    }
    if (std::ssize(work->nodes) < grid.Total()) work->nodes.resize(grid.Total());
    work->open.clear();
    for (std::vector<std::uint64_t>& slot : work->ring.slots) EmptySlot(slot);
    ++work->search;
    return penalty.empty() ? Search<true>(start, target, links, penalty)
                           : Search<false>(start, target, links, penalty);
}

template <bool Ringed>
inline void GridSearch::Reach(int id, int cost, int parent, unsigned direction, int remaining) {
    work->nodes[id] = {.mark = 2 * work->search, .cost = cost, .parent = parent};
    const int tie = tieBreak == TieBreak::LowerId ? 0 : remaining;
    const std::uint64_t key =
        std::uint64_t(tie) << 32 | std::uint64_t(id) << DirectionBits | direction;
    if constexpr (!Ringed) {
        work->open.push_back(Open(cost + remaining) << 64 | Open(key));
        std::ranges::push_heap(work->open, std::greater());
    } else {
        const int total = cost + remaining;
        const unsigned slot = static_cast<unsigned>(total) % RingSlots;
        std::vector<std::uint64_t>& cells = work->ring.slots[slot];
        cells.push_back(key);
        if (total != work->ring.lowest) return;
        // A cell of the lowest total was reached from the least cell of its slot. Nearer the
        // target, it comes before every cell left there but the ones reached with it, so it sinks
        // only past those.
        auto at = cells.end() - 1;
        for (; at != cells.begin() && *(at - 1) < key; --at) *at = *(at - 1);
        *at = key;
    }
}

// A cell reached again more cheaply left a dearer key behind, in the slot of a larger total. Its
// cheaper key came out first and closed it, so what is closed in a slot whose turn comes is stale.
void GridSearch::TakeTurn(std::vector<std::uint64_t>& cells) {
    const int closed = 2 * work->search + 1;
    std::erase_if(cells,
                  [&](std::uint64_t key) { return work->nodes[CellOf(key)].mark == closed; });
    std::ranges::sort(cells, std::greater());
}

// The least key of the lowest total, or -1 once no open cell is left.
inline std::int64_t GridSearch::PopFromRing() {
    unsigned slot = static_cast<unsigned>(work->ring.lowest) % RingSlots;
    // The lowest total changes far less often than cells are reached, so the next slot in use is
    // looked for only then.
    while (work->ring.slots[slot].empty()) {
        EmptySlot(work->ring.slots[slot]);
        int ahead = 1;
        while (ahead < RingSlots && work->ring.slots[(slot + ahead) % RingSlots].empty()) ++ahead;
        if (ahead == RingSlots) return -1;
        work->ring.lowest += ahead;
        slot = static_cast<unsigned>(work->ring.lowest) % RingSlots;
        TakeTurn(work->ring.slots[slot]);
    }
    std::vector<std::uint64_t>& cells = work->ring.slots[slot];
    const auto key = static_cast<std::int64_t>(cells.back());
    cells.pop_back();
    return key;
}

template <bool Ringed>
std::vector<int> GridSearch::Search(int start, int target, std::span<const std::uint8_t> links,
                                    std::span<const int> penalty) {
    const int targetX = grid.X(target);
    const int targetY = grid.Y(target);
    // The start is alone when it leaves, so its own estimate orders nothing; it only opens the
    // ring.
    const int startRemaining = Heuristic(grid.X(start) - targetX, grid.Y(start) - targetY);
    work->ring.lowest = startRemaining;
    Reach<Ringed>(start, 0, -1, NoDirection, startRemaining);
    // Marks of earlier searches are all below this one's.
    const int reached = 2 * work->search;
    const int closed = reached + 1;
    std::array<int, GridDirections.size()> offsets{};
    for (std::size_t j = 0; j < offsets.size(); ++j) {
        offsets[j] = grid.Id(GridDirections[j].dx, GridDirections[j].dy);
    }
    while (true) {
        const std::int64_t key = Ringed ? PopFromRing() : work->open.empty() ? -1 : PopFromHeap();
        if (key < 0) break;
        const int id = CellOf(static_cast<std::uint64_t>(key));
        if (id == target) return RouteTo(target);

        // A cell that was reached again at a lower cost left its dearer entry behind.
        Node& node = work->nodes[id];
        if (node.mark == closed) continue;
        node.mark = closed;
        const int costHere = node.cost;
        const int dx = grid.X(id) - targetX;
        const int dy = grid.Y(id) - targetY;
        // Without penalties, what the cell this one was reached from links to is no cheaper
        // through this one.
        unsigned untried = links[id];
        if constexpr (Ringed) {
            const unsigned from = ReachedBy(key);
            if (from != NoDirection) untried &= ~unsigned{Futile[from][links[node.parent]]};
        }
        for (; untried != 0; untried &= untried - 1) {
            const auto j = static_cast<std::size_t>(std::countr_zero(untried));
            const GridDirection step = GridDirections[j];
            const int next = id + offsets[j];
            int cost = costHere + StepCosts[j];
            if constexpr (!Ringed) cost += penalty[next];
            const Node& seen = work->nodes[next];
            if (seen.mark < reached || cost < seen.cost) {
                Reach<Ringed>(next, cost, id, static_cast<unsigned>(j),
                              Heuristic(dx + step.dx, dy + step.dy));
            }
        }
    }
    return {};
}

std::int64_t GridSearch::PopFromHeap() {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(PopLeast(work->open)));
}

std::vector<int> GridSearch::RouteTo(int target) const {
    std::size_t length = 0;
    for (int id = target; id >= 0; id = work->nodes[id].parent) ++length;
    std::vector<int> route(length);
    for (int id = target; id >= 0; id = work->nodes[id].parent) route[--length] = id;
    return route;
}

}  // namespace kvr
