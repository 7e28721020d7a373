// The ground along one lane, to which its minions keep.
#pragma once

#include <span>
#include <vector>

#include "sim/engine/box_index.h"
#include "sim/engine/sim_vec2.h"

namespace kvr {

class LaneCorridor {
public:
    LaneCorridor(int mapSize, std::span<const SimVec2> path);

    bool Contains(SimVec2 p, Fix halfWidth) const;

    // Whether it contains the two ends and evenly spaced points between, about two to a map unit.
    bool ContainsLine(SimVec2 from, SimVec2 to, Fix halfWidth) const {
        return Contains(from, halfWidth) && ContainsLineFromInside(from, to, halfWidth);
    }
    // The same, for a start already known to be inside.
    bool ContainsLineFromInside(SimVec2 from, SimVec2 to, Fix halfWidth) const;

private:
    struct Segment {
        // Whether the point lies within the reach of the segment.
        bool Holds(SimVec2 p, Fix reachSq) const;

        SimVec2 start;
        SimVec2 span;
        Fix lengthSq;
    };

    bool OneSegmentHolds(SimVec2 a, SimVec2 b, Fix halfWidth) const;

    std::vector<Segment> segments;
    BoxIndex index;
};

}  // namespace kvr
