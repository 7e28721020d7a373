#include "sim/engine/wall_field.h"

#include <algorithm>

#include "base/numbers.h"
#include "sim/engine/sampled_line.h"

namespace kvr {
namespace {

int ObstacleCell(Fix v) {
    return static_cast<int>(v.Raw >> 35);
}
std::int64_t ObstacleKey(int x, int y) {
    return (std::int64_t{x} << 32) | static_cast<std::uint32_t>(y);
}

bool Overlaps(const WallSeg& w, SimVec2 p, Fix radius) {
    const Fix r = w.HalfWidth + radius;
    if (p.X < std::min(w.A.X, w.B.X) - r || p.X > std::max(w.A.X, w.B.X) + r ||
        p.Y < std::min(w.A.Y, w.B.Y) - r || p.Y > std::max(w.A.Y, w.B.Y) + r) {
        return false;
    }
    return w.DistSqTo(p) < r * r;
}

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

WallField::WallField(std::vector<WallSeg> segments) : walls(std::move(segments)) {
    for (std::size_t i = 0; i < walls.size(); ++i) {
        const WallSeg& w = walls[i];
        const Fix m = w.HalfWidth + Fix::FromInt(4);
        for (int y = ObstacleCell(std::min(w.A.Y, w.B.Y) - m);
             y <= ObstacleCell(std::max(w.A.Y, w.B.Y) + m); ++y) {
            for (int x = ObstacleCell(std::min(w.A.X, w.B.X) - m);
                 x <= ObstacleCell(std::max(w.A.X, w.B.X) + m); ++x) {
                wallBuckets[ObstacleKey(x, y)].push_back(static_cast<int>(i));
            }
        }
    }
}

bool WallField::BlockedAt(SimVec2 p, Fix radius) const {
    if (radius > Fix::FromInt(4)) {
        return std::ranges::any_of(walls, [&](const WallSeg& w) { return Overlaps(w, p, radius); });
    }
    const auto bucket = wallBuckets.find(ObstacleKey(ObstacleCell(p.X), ObstacleCell(p.Y)));
    return bucket != wallBuckets.end() && std::ranges::any_of(bucket->second, [&](int i) {
               return Overlaps(walls[i], p, radius);
           });
}

bool WallField::CaminhoLivre(SimVec2 de, SimVec2 ate) const {
    const SampledLine line(de, ate);
    if (line.length <= Fix::Zero) return true;
    return !line.AnyBetween(ThinLineStep, [&](SimVec2 p) { return BlockedAt(p); }) &&
           !BlockedAt(ate);
}

}  // namespace kvr
