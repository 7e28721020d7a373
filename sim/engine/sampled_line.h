// The points at which a straight line is tested against walls, bodies and sight cells.
#pragma once

#include "sim/engine/sim_vec2.h"

namespace kvr {

// Every sample is worked out from the start. Adding up steps, or intersecting shapes exactly, would
// round differently and so change how matches play out.
struct SampledLine {
    SampledLine(SimVec2 from, SimVec2 to) : from(from), length((to - from).Magnitude()) {
        if (length > Fix::Zero) direction = (to - from) * (Fix::One / length);
    }

    SimVec2 At(Fix distance) const { return from + direction * distance; }

    // Whether the test holds at some multiple of the step that lies strictly between the ends.
    template <class Test>
    bool AnyBetween(Fix step, Test test) const {
        for (Fix t = step; t < length; t += step) {
            if (test(At(t))) return true;
        }
        return false;
    }

    SimVec2 from;
    Fix length;
    SimVec2 direction;
};

// The step for a line, or a body, of no width.
inline constexpr Fix ThinLineStep = Fix::Ratio(5, 10);

}  // namespace kvr
