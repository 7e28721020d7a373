// The points at which a straight line is tested against walls, bodies and sight cells.
#pragma once

#include <algorithm>
#include <utility>

#include "sim/engine/box_index.h"
#include "sim/engine/sim_vec2.h"

namespace kvr {

// Every sample is worked out from the start. Adding up steps, or intersecting shapes exactly, would
// round differently and so change how matches play out.
struct SampledLine {
    SampledLine(SimVec2 from, SimVec2 to) : from(from), to(to), length((to - from).Magnitude()) {
        if (length > Fix::Zero) direction = (to - from) * (Fix::One / length);
    }

    SimVec2 At(Fix distance) const { return from + direction * distance; }

    // Whether the test holds at some multiple of the step that lies strictly between the ends.
    template <class Test>
    bool AnyBetween(Fix step, Test test) const {
        return AnyInStretch(step, step, length, test);
    }

    // The same for a test that can hold only within `reach` of the segment from a to b: samples
    // that are plainly farther away are skipped.
    template <class Test>
    bool AnyNear(Fix step, SimVec2 a, SimVec2 b, Fix reach, Test test) const {
        const Fix pad = reach + RoundingMargin;
        Offset low = OffsetOf(a);
        Offset high = OffsetOf(b);
        if (low.aside > high.aside) std::swap(low, high);
        if (low.aside > pad || high.aside < -pad) return false;

        // Only the part of the segment that runs within `pad` of the line can matter.
        const Fix along1 = low.aside < -pad ? AlongAt(low, high, -pad) : low.along;
        const Fix along2 = high.aside > pad ? AlongAt(low, high, pad) : high.along;
        const Fix start = std::max(std::min(along1, along2) - pad, step);
        const Fix end = std::min(std::max(along1, along2) + pad, length);
        return AnyInStretch(step, Fix::FromRaw(start.Raw - start.Raw % step.Raw), end, test);
    }

    SimVec2 from;
    SimVec2 to;
    Fix length;
    SimVec2 direction;

private:
    // A point in the line's own frame.
    struct Offset {
        Fix along;
        Fix aside;
    };

    Offset OffsetOf(SimVec2 p) const {
        return {.along = SimVec2::Dot(p - from, direction),
                .aside = SimVec2::Dot(p - from, {-direction.Y, direction.X})};
    }

    static Fix AlongAt(Offset a, Offset b, Fix aside) {
        return a.along + (b.along - a.along) * ((aside - a.aside) / (b.aside - a.aside));
    }

    template <class Test>
    bool AnyInStretch(Fix step, Fix first, Fix end, Test test) const {
        for (Fix t = first; t < end; t += step) {
            if (test(At(t))) return true;
        }
        return false;
    }
};

// The step for a line, or a body, of no width.
inline constexpr Fix ThinLineStep = Fix::Ratio(5, 10);

}  // namespace kvr
