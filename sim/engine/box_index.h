// Finds which of a list of things may overlap a box, without looking at the others.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "sim/engine/sim_vec2.h"

namespace kvr {

// Far more than any rounding in a distance. A shortcut that keeps this much in hand skips only
// tests whose answer is certain, and so never changes a match.
inline constexpr Fix RoundingMargin = Fix::Ratio(1, 64);

struct Box {
    // Holds everything within `reach` of the segment from a to b.
    static constexpr Box Around(SimVec2 a, SimVec2 b, Fix reach) {
        const Fix pad = reach + RoundingMargin;
        return {.low = {std::min(a.X, b.X) - pad, std::min(a.Y, b.Y) - pad},
                .high = {std::max(a.X, b.X) + pad, std::max(a.Y, b.Y) + pad}};
    }
    static constexpr Box Around(SimVec2 p, Fix reach) { return Around(p, p, reach); }

    SimVec2 low;
    SimVec2 high;
};

// Each axis is cut into bands. For every band boundary a bit set tells which things start before
// it and another which end before it, so a query is four look-ups for every 64 things.
class BoxIndex {
public:
    // Things beyond the map count as lying in its border bands.
    explicit BoxIndex(int mapSize)
        : bandShift(Fix::FractionBits +
                    static_cast<int>(std::bit_width(static_cast<unsigned>(mapSize) / MaxBands))),
          lastBand(static_cast<int>(Fix::FromInt(mapSize).Raw >> bandShift)) {}

    template <class Things, class BoxOf>
    void Rebuild(const Things& things, BoxOf boxOf) {
        size = things.size();
        blocks.resize(std::max(blocks.size(), (size + BlockSize - 1) / BlockSize));
        for (std::size_t first = 0; first < size; first += BlockSize) {
            Block& block = blocks[first / BlockSize];
            std::fill_n(block.begin(), lastBand + 2, Boundary{});
            for (std::size_t i = first; i < std::min(first + BlockSize, size); ++i) {
                Mark(block, boxOf(things[i]), Bits{1} << (i - first));
            }
            Accumulate(block);
        }
    }

    void Clear() { size = 0; }
    std::size_t Size() const { return size; }

    // Tests, in list order, every thing that overlaps the box and some that only come near it.
    template <class Test>
    bool Any(const Box& box, Test test) const {
        const int left = Band(box.low.X);
        const int right = Band(box.high.X) + 1;
        const int bottom = Band(box.low.Y);
        const int top = Band(box.high.Y) + 1;
        for (std::size_t first = 0; first < size; first += BlockSize) {
            const Block& block = blocks[first / BlockSize];
            Bits found = block[right].startedX & ~block[left].endedX & block[top].startedY &
                         ~block[bottom].endedY;
            for (; found != 0; found &= found - 1) {
                if (test(first + std::countr_zero(found))) return true;
            }
        }
        return false;
    }

private:
    using Bits = std::uint64_t;

    static constexpr std::size_t BlockSize = 64;
    static constexpr int MaxBands = 64;

    struct Boundary {
        Bits startedX = 0;
        Bits endedX = 0;
        Bits startedY = 0;
        Bits endedY = 0;
    };

    using Block = std::array<Boundary, MaxBands + 1>;

    int Band(Fix coordinate) const {
        return std::min(std::max(static_cast<int>(coordinate.Raw >> bandShift), 0), lastBand);
    }

    void Mark(Block& block, const Box& box, Bits bit) const {
        block[Band(box.low.X) + 1].startedX |= bit;
        block[Band(box.high.X) + 1].endedX |= bit;
        block[Band(box.low.Y) + 1].startedY |= bit;
        block[Band(box.high.Y) + 1].endedY |= bit;
    }

    void Accumulate(Block& block) const {
        Boundary sum;
        for (int i = 1; i <= lastBand + 1; ++i) {
            sum.startedX |= block[i].startedX;
            sum.endedX |= block[i].endedX;
            sum.startedY |= block[i].startedY;
            sum.endedY |= block[i].endedY;
            block[i] = sum;
        }
    }

    int bandShift;
    int lastBand;
    std::size_t size = 0;
    std::vector<Block> blocks;
};

}  // namespace kvr
