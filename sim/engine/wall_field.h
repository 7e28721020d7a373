// The walls of a map, and the tests of points and lines against them.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "sim/engine/sim_vec2.h"

namespace kvr {

// Every point nearer than HalfWidth to the segment from A to B. Height matters only to sight.
struct WallSeg {
    WallSeg(SimVec2 a, SimVec2 b, Fix halfWidth, Fix height);

    Fix DistSqTo(SimVec2 p) const;

    SimVec2 A;
    SimVec2 B;
    Fix HalfWidth;
    Fix Height;
    Fix invLenSq;  // zero when the ends coincide
};

class WallField {
public:
    explicit WallField(std::vector<WallSeg> walls);

    const std::vector<WallSeg>& Segments() const { return walls; }

    // Whether a disc overlaps a wall; one that only touches it does not.
    bool BlockedAt(SimVec2 p, Fix radius = Fix::Zero) const;

    // Whether a line of no width crosses no wall.
    bool CaminhoLivre(SimVec2 de, SimVec2 ate) const;

private:
    std::vector<WallSeg> walls;
    std::unordered_map<std::int64_t, std::vector<int>> wallBuckets;
};

}  // namespace kvr
