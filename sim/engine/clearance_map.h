// How far the obstacles of a map lie, at the least, from each square of one map unit: a cheap
// first answer for the tests of points and lines against them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "sim/engine/box_index.h"
#include "sim/engine/sim_vec2.h"

namespace kvr {

// Bounds are in 64ths of a unit and capped, and zero beyond the map, where nothing is known.
class ClearanceMap {
public:
    static constexpr Fix Cap = Fix::FromRaw(std::int64_t{255} << (Fix::FractionBits - 6));
    // At least half the diagonal of a square: how far a point may lie from its square's centre.
    static constexpr Fix HalfDiagonal = Fix::Ratio(7072, 10000);

    explicit ClearanceMap(int mapSize)
        : squares(std::max(mapSize, 0)),
          bounds(static_cast<std::size_t>(squares) * squares, CapBound) {}

    void Clear() { std::ranges::fill(bounds, CapBound); }

    // For the obstacle that lies `gapAt(centre)` from a square's centre, at the least, lowers the
    // bound of every square that overlaps the box; squares outside it must lie beyond the cap.
    template <class GapAt>
    void Lower(const Box& near, GapAt gapAt) {
        const int left = std::max(Square(near.low.X), 0);
        const int right = std::min(Square(near.high.X), squares - 1);
        const int bottom = std::max(Square(near.low.Y), 0);
        const int top = std::min(Square(near.high.Y), squares - 1);
        const Fix half = Fix::Ratio(1, 2);
        for (int y = bottom; y <= top; ++y) {
            for (int x = left; x <= right; ++x) {
                const SimVec2 centre{Fix::FromInt(x) + half, Fix::FromInt(y) + half};
                const Fix gap = std::min(gapAt(centre) - HalfDiagonal - RoundingMargin, Cap);
                auto& bound = bounds[x + y * squares];
                bound = std::min(bound,
                                 static_cast<std::uint8_t>(std::max(gap, Fix::Zero).Raw >> Shift));
            }
        }
    }

    Fix At(SimVec2 p) const {
        // A negative square turns into a huge one, beyond the map as well.
        const auto x = static_cast<std::uint64_t>(p.X.Raw >> Fix::FractionBits);
        const auto y = static_cast<std::uint64_t>(p.Y.Raw >> Fix::FractionBits);
        const auto size = static_cast<std::uint64_t>(squares);
        if (x >= size || y >= size) return Fix::Zero;
        return Fix::FromRaw(std::int64_t{bounds[x + y * size]} << Shift);
    }

    // Whether no disc of the radius whose centre lies in the point's square can reach an obstacle.
    bool SurelyClear(SimVec2 p, Fix radius) const { return At(p) > radius + RoundingMargin; }

private:
    static constexpr int Shift = Fix::FractionBits - 6;
    static constexpr std::uint8_t CapBound = 255;

    static int Square(Fix coordinate) {
        const std::int64_t square = coordinate.Raw >> Fix::FractionBits;
        return static_cast<int>(
            std::min(std::max(square, std::int64_t{-1}), std::int64_t{1} << 30));
    }

    int squares;
    std::vector<std::uint8_t> bounds;
};

}  // namespace kvr
