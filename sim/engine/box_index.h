// Finds which of a list of things may overlap a box, without looking at the others.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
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
        Reserve();
        marked.resize(size);
        for (std::size_t first = 0; first < size; first += BlockSize) {
            Block& block = blocks[first / BlockSize];
            std::fill_n(block.begin(), lastBand + 2, Boundary{});
            for (std::size_t i = first; i < std::min(first + BlockSize, size); ++i) {
                marked[i] = BandsOf(boxOf(things[i]));
                Mark(block, marked[i], Bits{1} << (i - first));
            }
            Accumulate(block);
        }
    }

    // The same as Rebuild, for a list that has only grown at its end since the last Rebuild or
    // Update: only the things that have changed bands since are touched.
    template <class Things, class BoxOf>
    void Update(const Things& things, BoxOf boxOf) {
        Update(things, boxOf, [](std::size_t) { return false; });
    }

    // The same, where kept(i) is true only of a thing known to be in the bands it was last indexed
    // in; its box is not asked for.
    template <class Things, class BoxOf, class Kept>
    void Update(const Things& things, BoxOf boxOf, Kept kept) {
        const std::size_t indexed = marked.size();
        if (things.size() < indexed) return Rebuild(things, boxOf);
        size = things.size();
        Reserve();
        // A new thing moves in from beyond the last band, where no bit is set.
        marked.resize(size, Bands{lastBand + 1, lastBand + 1, lastBand + 1, lastBand + 1});
        for (std::size_t i = 0; i < indexed; ++i) {
            if (!kept(i)) Remark(i, BandsOf(boxOf(things[i])));
        }
        for (std::size_t i = indexed; i < size; ++i) {
            if (i % BlockSize == 0) blocks[i / BlockSize].fill(Boundary{});
            Remark(i, BandsOf(boxOf(things[i])));
        }
    }

    // Queries then find nothing, but an Update can still follow.
    void Clear() { size = 0; }
    std::size_t Size() const { return size; }

    // The raw coordinates that fall in a band, the border bands reaching far beyond the map.
    struct Span {
        std::int64_t low;
        std::int64_t high;
    };

    Span SpanOf(int band) const {
        constexpr std::int64_t Beyond = std::int64_t{1} << 62;
        return {.low = band <= 0 ? -Beyond : std::int64_t{band} << bandShift,
                .high = band >= lastBand ? Beyond : (std::int64_t{band + 1} << bandShift) - 1};
    }

    // The band boundaries around a box. Indexes built for the same map size share them.
    struct Cover {
        int left;
        int right;
        int bottom;
        int top;
    };

    Cover CoverOf(const Box& box) const {
        return {.left = Band(box.low.X),
                .right = Band(box.high.X) + 1,
                .bottom = Band(box.low.Y),
                .top = Band(box.high.Y) + 1};
    }

    // The positions of p at which a box placed as `box` is around p keeps the bands it has now.
    Box StayOf(SimVec2 p, const Box& box) const {
        const Cover cover = CoverOf(box);
        const auto axis = [&](Fix at, Fix low, Fix high, int lowBand, int highBand) {
            const std::int64_t below = (at - low).Raw;
            const std::int64_t above = (high - at).Raw;
            const Span lowSpan = SpanOf(lowBand);
            const Span highSpan = SpanOf(highBand);
            return std::array{Fix::FromRaw(std::max(lowSpan.low + below, highSpan.low - above)),
                              Fix::FromRaw(std::min(lowSpan.high + below, highSpan.high - above))};
        };
        const auto [left, right] = axis(p.X, box.low.X, box.high.X, cover.left, cover.right - 1);
        const auto [bottom, top] = axis(p.Y, box.low.Y, box.high.Y, cover.bottom, cover.top - 1);
        return {.low = {left, bottom}, .high = {right, top}};
    }

    // The cover of the box within a reach of a point, kept while the point stays in its bands.
    struct KeptCover {
        Box stay;
        Fix reach = Fix::FromRaw(-1);
        Cover cover{};
    };

    Cover CoverAround(SimVec2 p, Fix reach, KeptCover& kept) const {
        if (!Holds(kept, p, reach)) Keep(p, reach, kept);
        return kept.cover;
    }

    // Whether the kept cover is still the cover of the box within the reach of p.
    static bool Holds(const KeptCover& kept, SimVec2 p, Fix reach) {
        return kept.reach == reach && p.X >= kept.stay.low.X && p.X <= kept.stay.high.X &&
               p.Y >= kept.stay.low.Y && p.Y <= kept.stay.high.Y;
    }

    // Tests, in list order, every thing that overlaps the box and some that only come near it.
    template <class Test>
    bool Any(const Box& box, Test test) const {
        return Any(CoverOf(box), test);
    }

    // Whether Any would test anything at all.
    bool AnyIn(const Cover& cover) const {
        for (const Block& block : std::span(blocks).first((size + BlockSize - 1) / BlockSize)) {
            if ((block[cover.right].startedX & ~block[cover.left].endedX &
                 block[cover.top].startedY & ~block[cover.bottom].endedY) != 0) {
                return true;
            }
        }
        return false;
    }

    template <class Test>
    bool Any(const Cover& cover, Test test) const {
        for (std::size_t first = 0; first < size; first += BlockSize) {
            const Block& block = blocks[first / BlockSize];
            Bits found = block[cover.right].startedX & ~block[cover.left].endedX &
                         block[cover.top].startedY & ~block[cover.bottom].endedY;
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

    // The bands of a box's four edges, in the order of Boundary's members.
    using Bands = std::array<int, 4>;
    static constexpr std::array<Bits Boundary::*, 4> Edges = {
        &Boundary::startedX, &Boundary::endedX, &Boundary::startedY, &Boundary::endedY};

    Bands BandsOf(const Box& box) const {
        return {Band(box.low.X), Band(box.high.X), Band(box.low.Y), Band(box.high.Y)};
    }

    [[gnu::noinline]] void Keep(SimVec2 p, Fix reach, KeptCover& kept) const {
        const Box box = Box::Around(p, reach);
        kept = {.stay = StayOf(p, box), .reach = reach, .cover = CoverOf(box)};
    }

    void Remark(std::size_t i, const Bands& now) {
        if (now == marked[i]) return;
        Block& block = blocks[i / BlockSize];
        const Bits bit = Bits{1} << (i % BlockSize);
        for (std::size_t edge = 0; edge < now.size(); ++edge) {
            Move(block, edge, marked[i][edge], now[edge], bit);
        }
        marked[i] = now;
    }

    void Reserve() { blocks.resize(std::max(blocks.size(), (size + BlockSize - 1) / BlockSize)); }

    void Mark(Block& block, const Bands& bands, Bits bit) const {
        for (std::size_t edge = 0; edge < bands.size(); ++edge) {
            block[bands[edge] + 1].*Edges[edge] |= bit;
        }
    }

    // After Accumulate a thing's bit is set at every boundary above its band.
    static void Move(Block& block, std::size_t edge, int from, int to, Bits bit) {
        for (int i = to + 1; i <= from; ++i) block[i].*Edges[edge] |= bit;
        for (int i = from + 1; i <= to; ++i) block[i].*Edges[edge] &= ~bit;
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
    std::vector<Bands> marked;  // by thing, as last indexed
};

}  // namespace kvr
