#include "sim/engine/wall_field.h"

#include <algorithm>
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

// The stored reciprocal is short of the truth by less than one raw unit, which moves the measured
// nearest point along the wall by about the cube of its length in raw units.
Fix WallSeg::Slack() const {
    const Fix length = (B - A).Magnitude() + Fix::FromInt(8);
    const auto cube = static_cast<std::int64_t>(
        (static_cast<__int128>(length.Squared().Raw) * length.Raw) >> (2 * Fix::FractionBits));
    return Fix::FromRaw(cube + (std::int64_t{1} << 12));
}

WallField::WallField(int mapSize, std::vector<WallSeg> segments)
    : walls(std::move(segments)), index(mapSize), clearance(mapSize) {
    index.Rebuild(walls,
                  [](const WallSeg& wall) { return Box::Around(wall.A, wall.B, wall.HalfWidth); });
    for (const WallSeg& wall : walls) {
        slack.push_back(wall.Slack());
        const Box near = Box::Around(
            wall.A, wall.B, wall.HalfWidth + ClearanceMap::Cap + ClearanceMap::HalfDiagonal);
        clearance.Lower(near, [&](SimVec2 centre) {
            return Fix::Sqrt(wall.DistSqTo(centre)) - wall.HalfWidth - slack.back();
        });
    }
}

bool WallField::BlockedNear(SimVec2 p, Fix radius) const {
    return index.Any(Box::Around(p, radius),
                     [&](std::size_t i) { return walls[i].Overlaps(p, radius); });
}

int WallField::BlockingWall(const SampledLine& line, Fix step, Fix radius) const {
    // Every sample lies within the line's length of its start.
    if (clearance.SurelyClear(line.from, radius + line.length)) return -1;
    int blocking = -1;
    index.Any(Box::Around(line.from, line.to, radius), [&](std::size_t i) {
        const WallSeg& wall = walls[i];
        if (!line.AnyNear(step, wall.A, wall.B, wall.HalfWidth + radius,
                          [&](SimVec2 p) { return wall.Overlaps(p, radius); })) {
            return false;
        }
        blocking = static_cast<int>(i);
        return true;
    });
    return blocking;
}

// Any point of the wall's own segment is the centre of a disc that the wall covers: the point
// where the line crosses the segment, or the end nearer to the crossing when they do not meet.
bool WallField::SurelyBlocksBetween(int wall, SimVec2 from, SimVec2 to, Fix step,
                                    Fix radius) const {
    const WallSeg& seg = walls[wall];
    const SimVec2 v = to - from;
    const SimVec2 ab = seg.B - seg.A;
    const Fix across = ab.X * v.Y - ab.Y * v.X;
    const Fix offset = (from - seg.A).X * v.Y - (from - seg.A).Y * v.X;
    if (across == Fix::Zero) return false;
    // offset / across, the crossing's share of the segment, clamped to the segment.
    const bool sameSign = (offset < Fix::Zero) == (across < Fix::Zero);
    const Fix offsetSize = offset < Fix::Zero ? -offset : offset;
    const Fix acrossSize = across < Fix::Zero ? -across : across;
    // Only the most negative raw value has no magnitude; the plain quotient handles it.
    const Fix share = !sameSign || offset == Fix::Zero ? Fix::Zero
                      : offsetSize >= acrossSize       ? Fix::One
                      : offsetSize > Fix::Zero         ? Fix::Share(offsetSize, acrossSize)
                                                       : offset / across;
    const SimVec2 centre = seg.A + ab * share;
    return SurelySampledNear(from, to, step, centre, seg.HalfWidth + radius - slack[wall]);
}

bool WallField::CaminhoLivre(SimVec2 de, SimVec2 ate) const {
    const SampledLine line(de, ate);
    if (line.length <= Fix::Zero) return true;
    return !BlocksBetween(line, ThinLineStep, Fix::Zero) && !BlockedAt(ate);
}

}  // namespace kvr
