#include "sim/engine/lane_corridor.h"

namespace kvr {

// Beside a segment, the distance from its line comes from the cross product without a division.
// The rounded distance at the end, through the foot of the perpendicular, lies far inside the
// margin of it for any segment of a unit or longer, so outside the margin the cross product
// decides.
bool LaneCorridor::Segment::Holds(SimVec2 p, Fix reachSq) const {
    const SimVec2 offset = p - start;
    const Fix along = SimVec2::Dot(offset, span);
    if (along <= Fix::Zero) return offset.SqrMagnitude() <= reachSq;
    if (along >= lengthSq) return DistanceSq(offset, span) <= reachSq;
    if (lengthSq >= Fix::One) {
        const double cross = (static_cast<double>(offset.X.Raw) * static_cast<double>(span.Y.Raw) -
                              static_cast<double>(offset.Y.Raw) * static_cast<double>(span.X.Raw)) *
                             0x1p-64;
        const double fromLineSq = cross * cross / lengthSq.ToDouble();
        const double reach = reachSq.ToDouble();
        if (fromLineSq < reach - RoundingMargin.ToDouble()) return true;
        if (fromLineSq > reach + RoundingMargin.ToDouble()) return false;
    }
    // Divides where a wall multiplies by a stored reciprocal; the two round differently.
    return DistanceSq(offset, span * (along / lengthSq)) <= reachSq;
}

LaneCorridor::LaneCorridor(int mapSize, std::span<const SimVec2> path) : index(mapSize) {
    for (std::size_t i = 1; i < path.size(); ++i) {
        const SimVec2 span = path[i] - path[i - 1];
        segments.push_back({.start = path[i - 1], .span = span, .lengthSq = span.SqrMagnitude()});
    }
    index.Rebuild(segments, [](const Segment& segment) {
        return Box::Around(segment.start, segment.start + segment.span, Fix::Zero);
    });
}

bool LaneCorridor::Contains(SimVec2 p, Fix halfWidth) const {
    return index.Any(Box::Around(p, halfWidth),
                     [&](std::size_t i) { return segments[i].Holds(p, halfWidth.Squared()); });
}

bool LaneCorridor::OneSegmentHolds(SimVec2 a, SimVec2 b, Fix halfWidth) const {
    return halfWidth > Fix::Zero && index.Any(Box::Around(a, halfWidth), [&](std::size_t i) {
        return segments[i].Holds(b, halfWidth.Squared()) &&
               segments[i].Holds(a, halfWidth.Squared());
    });
}

bool LaneCorridor::ContainsLineFromInside(SimVec2 from, SimVec2 to, Fix halfWidth) const {
    const SimVec2 span = to - from;
    const int intervals = (span.Magnitude() * Fix::FromInt(2)).Floor() | 1;
    const auto sample = [&](int i) { return from + span * Fix::Ratio(i, intervals); };

    // The ground around one segment is convex: with two samples well inside it, so are all those
    // between them. Otherwise the stretch is halved, where a line that strays shows it soonest.
    const auto between = [&](const auto& self, int first, int last) -> bool {
        if (last - first < 2) return true;
        if (OneSegmentHolds(sample(first), sample(last), halfWidth - RoundingMargin)) return true;
        const int middle = (first + last) / 2;
        return Contains(sample(middle), halfWidth) && self(self, first, middle) &&
               self(self, middle, last);
    };
    return Contains(to, halfWidth) && between(between, 0, intervals);
}

}  // namespace kvr
