// A* over a cell grid, with working arrays that are reused from one search to the next.
#pragma once

#include <array>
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

    // What each slot of open cells keeps between uses.
    static constexpr std::size_t KeptPerSlot = 128;

    // The widest grid that it can search: a cell's id shares 32 bits of a key with a step's
    // direction.
    static constexpr int MaxWidth = 1 << 14;

    GridSearch(CellGrid grid, TieBreak tieBreak) : grid(grid), tieBreak(tieBreak) {}

    // The cells from start to target, or none when they do not connect. Bit j of links[id] allows
    // a step in direction j; a penalty, if given, is added to every step into its cell.
    std::vector<int> Find(int start, int target, std::span<const std::uint8_t> links,
                          std::span<const int> penalty = {});

private:
    // Twice the search that last reached a cell, and one more once it is closed: the rest is
    // stale unless the mark is of the current search.
    struct Node {
        int mark = 0;
        int cost = 0;
        int parent = -1;
    };

    // An open cell's estimated total, its tie-break, its id and the direction of the step that
    // reached it, packed so as to compare as one. A cell has at most one key of each total, so the
    // direction never decides an order.
    using Open = unsigned __int128;
    static constexpr int DirectionBits = 4;
    static_assert(std::int64_t{MaxWidth} * MaxWidth == std::int64_t{1} << (32 - DirectionBits));
    static constexpr unsigned NoDirection = 8;  // the start's, reached from no cell
    static constexpr int CellOf(std::uint64_t key) {
        return static_cast<int>(key >> DirectionBits & 0x0FFFFFFF);
    }
    static constexpr unsigned ReachedBy(std::int64_t key) {
        return static_cast<unsigned>(key) & ((1U << DirectionBits) - 1);
    }

    // Without penalties the estimate is consistent and a step adds at most two diagonal steps to
    // an estimated total, so the open cells span fewer totals than the ring has slots. Each slot
    // holds the cells of one total as keys of their tie-breaks and ids. The slot of the lowest
    // total is sorted, least key last; the others take their cells in any order and are sorted
    // when their turn comes.
    static constexpr int RingSlots = 64;
    struct Ring {
        std::array<std::vector<std::uint64_t>, RingSlots> slots;
        int lowest = 0;  // no open cell has a smaller total, and this total's slot is sorted
    };

    // What a search works in. Searches on one thread run one at a time, so they all share one,
    // sized for the largest grid.
    struct Work {
        int search = 0;
        std::vector<Node> nodes;
        std::vector<Open> open;
        Ring ring;
    };
    // Marks stay below the largest int; after this many searches they start again from zero.
    static constexpr int MaxSearches = (1 << 30) - 1;
    static Work& ThreadWork();

    template <bool Ringed>
    std::vector<int> Search(int start, int target, std::span<const std::uint8_t> links,
                            std::span<const int> penalty);
    // These two run once for every cell a search reaches or leaves, so they are kept inline.
    template <bool Ringed>
    [[gnu::always_inline]] void Reach(int id, int cost, int parent, unsigned direction,
                                      int remaining);
    [[gnu::always_inline]] std::int64_t PopFromRing();
    std::int64_t PopFromHeap();
    void TakeTurn(std::vector<std::uint64_t>& cells);
    std::vector<int> RouteTo(int target) const;

    CellGrid grid;
    TieBreak tieBreak;
    Work* work = nullptr;
};

}  // namespace kvr
