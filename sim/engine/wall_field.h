// The walls of a map, and the tests of points and lines against them.
#pragma once

#include <vector>

#include "sim/engine/box_index.h"
#include "sim/engine/clearance_map.h"
#include "sim/engine/sampled_line.h"
#include "sim/engine/sim_vec2.h"

namespace kvr {

// Every point nearer than HalfWidth to the segment from A to B. Height matters only to sight.
struct WallSeg {
    WallSeg(SimVec2 a, SimVec2 b, Fix halfWidth, Fix height);

    Fix DistSqTo(SimVec2 p) const;

    // A disc that only touches the wall does not overlap it.
    bool Overlaps(SimVec2 p, Fix radius) const;

    // How much farther DistSqTo may measure than the true distance, from the rounding of invLenSq,
    // for points within a few units of the wall.
    Fix Slack() const;

    SimVec2 A;
    SimVec2 B;
    Fix HalfWidth;
    Fix Height;
    Fix invLenSq;  // zero when the ends coincide
};

class WallField {
public:
    WallField(int mapSize, std::vector<WallSeg> walls);

    const std::vector<WallSeg>& Segments() const { return walls; }
    const ClearanceMap& Clearance() const { return clearance; }

    bool BlockedAt(SimVec2 p, Fix radius = Fix::Zero) const {
        return !clearance.SurelyClear(p, radius) && BlockedNear(p, radius);
    }

    // Whether a disc is blocked at one of the line's samples between its ends.
    bool BlocksBetween(const SampledLine& line, Fix step, Fix radius) const {
        return BlockingWall(line, step, radius) >= 0;
    }
    // The first wall, in list order, that does so, or -1.
    int BlockingWall(const SampledLine& line, Fix step, Fix radius) const;

    // Whether that wall certainly blocks the disc at one of the samples of the line from `from` to
    // `to`, worked out without sampling; false when it cannot tell.
    bool SurelyBlocksBetween(int wall, SimVec2 from, SimVec2 to, Fix step, Fix radius) const;

    // Whether a line of no width crosses no wall.
    bool CaminhoLivre(SimVec2 de, SimVec2 ate) const;

private:
    // The same, for a point whose square lies near a wall.
    bool BlockedNear(SimVec2 p, Fix radius) const;

    std::vector<WallSeg> walls;
    std::vector<Fix> slack;  // of each wall
    BoxIndex index;
    ClearanceMap clearance;
};

}  // namespace kvr
