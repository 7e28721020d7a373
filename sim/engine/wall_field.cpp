#include "sim/engine/wall_field.h"

#include <utility>

#include "base/numbers.h"

namespace kvr {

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
    : walls(std::move(segments)), index(mapSize) {
    index.Rebuild(walls,
                  [](const WallSeg& wall) { return Box::Around(wall.A, wall.B, wall.HalfWidth); });
}

bool WallField::BlockedAt(SimVec2 p, Fix radius) const {
    return index.Any(Box::Around(p, radius),
                     [&](std::size_t i) { return walls[i].Overlaps(p, radius); });
}

bool WallField::BlocksBetween(const SampledLine& line, Fix step, Fix radius) const {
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
