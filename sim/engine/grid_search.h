// A* over a cell grid, with working arrays that are reused from one search to the next.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "sim/engine/cell_grid.h"

namespace kvr {

class GridSearch {
public:
    // Which of two open cells with the same estimated total goes first. It decides between
    // equally short routes, so it is part of how a match plays out.
    enum class TieBreak { LowerId, NearerTargetThenLowerId };

    GridSearch(CellGrid grid, TieBreak tieBreak) : grid(grid), tieBreak(tieBreak) {}

    // The cells from start to target, or none when they do not connect. Bit j of links[id] allows
    // a step in direction j; a penalty, if given, is added to every step into its cell.
    std::vector<int> Find(int start, int target, std::span<const std::uint8_t> links,
                          std::span<const int> penalty = {});

private:
    struct Node {
        int search = 0;  // the rest is stale unless this is the current search
        int cost = 0;
        int parent = -1;
        bool closed = false;
    };

    // An open cell's estimated total, its tie-break and its id, packed so as to compare as one.
    using Open = unsigned __int128;

    void Reach(int id, int cost, int parent, int remaining);
    int PopFirst();
    std::vector<int> RouteTo(int target) const;

    CellGrid grid;
    TieBreak tieBreak;
    int search = 0;
    std::vector<Node> nodes;
    std::vector<Open> open;
};

}  // namespace kvr
