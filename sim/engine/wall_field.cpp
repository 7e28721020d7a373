#include "sim/engine/wall_field.h"

#include <algorithm>
#include <utility>

#include "base/numbers.h"

namespace kvr {
namespace {

constexpr Fix MaxClearance = Fix::FromRaw(std::int64_t{255} << (Fix::FractionBits - 6));
// At least half the diagonal of a square: how far a point may lie from its square's centre.
constexpr Fix HalfDiagonal = Fix::Ratio(7072, 10000);

}  // namespace

WallSeg::WallSeg(SimVec2 a, SimVec2 b, Fix halfWidth, Fix height)
    : A(a),
      B(b),
      HalfWidth(halfWidth),
      Height(height),
      invLenSq(a == b ? Fix::Zero : Fix::One / DistanceSq(b, a)) {}

Fix WallSeg::DistSqTo(SimVec2 p) const {
    const SimVec2 ab = B - A;
    const Fix t = Clamp(SimVec2::Dot(p - A, ab) * invLenSq, Fix::Zero, Fix::One);
    return DistanceSq(p, A + ab * t);
}

bool WallSeg::Overlaps(SimVec2 p, Fix radius) const {
    const Fix reach = HalfWidth + radius;
    return reach > Fix::Zero && DistSqTo(p) < reach.Squared();
}

WallField::WallField(int mapSize, std::vector<WallSeg> segments)
    : walls(std::move(segments)), index(mapSize), squares(std::max(mapSize, 0)) {
    index.Rebuild(walls,
                  [](const WallSeg& wall) { return Box::Around(wall.A, wall.B, wall.HalfWidth); });
    MeasureClearance();
}

// A wall's own box that misses the box around a centre lies farther from it than the cap.
void WallField::MeasureClearance() {
    clearance.assign(static_cast<std::size_t>(squares) * squares, 0);
    const Fix half = Fix::Ratio(1, 2);
    for (int y = 0; y < squares; ++y) {
        for (int x = 0; x < squares; ++x) {
            const SimVec2 centre{Fix::FromInt(x) + half, Fix::FromInt(y) + half};
            Fix nearest = MaxClearance;
            index.Any(Box::Around(centre, MaxClearance + HalfDiagonal), [&](std::size_t i) {
                const Fix gap = Fix::Sqrt(walls[i].DistSqTo(centre)) - walls[i].HalfWidth;
                nearest = std::min(nearest, gap - HalfDiagonal - RoundingMargin);
                return false;
            });
            clearance[x + y * squares] =
                static_cast<std::uint8_t>(std::max(nearest, Fix::Zero).Raw >> ClearanceShift);
        }
    }
}

bool WallField::BlockedAt(SimVec2 p, Fix radius) const {
    if (SurelyClearAt(p, radius)) return false;
    return index.Any(Box::Around(p, radius),
                     [&](std::size_t i) { return walls[i].Overlaps(p, radius); });
}

bool WallField::BlocksBetween(const SampledLine& line, Fix step, Fix radius) const {
    // Every sample lies within the line's length of its start.
    if (SurelyClearAt(line.from, radius + line.length)) return false;
    return index.Any(Box::Around(line.from, line.to, radius), [&](std::size_t i) {
        const WallSeg& wall = walls[i];
        return line.AnyNear(step, wall.A, wall.B, wall.HalfWidth + radius,
                            [&](SimVec2 p) { return wall.Overlaps(p, radius); });
    });
}

bool WallField::CaminhoLivre(SimVec2 de, SimVec2 ate) const {
    const SampledLine line(de, ate);
    if (line.length <= Fix::Zero) return true;
    return !BlocksBetween(line, ThinLineStep, Fix::Zero) && !BlockedAt(ate);
}

}  // namespace kvr
