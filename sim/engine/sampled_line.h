// The points at which a straight line is tested against walls, bodies and sight cells.
#pragma once

#include <algorithm>
#include <cstdint>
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

// Whether some sample of the line from `from` to `to` certainly lies nearer than `reach` to
// `centre`, worked out without sampling. The samples are multiples of the step, short of the end: a
// stretch of the line longer than the step, inside the reach and wholly past the start and before
// the end, holds one of them. Two margins off the reach cover the rounding of the samples, and each
// product below is exact or rounded the safe way, so a yes is certain; a no proves nothing.
inline bool SurelySampledNear(SimVec2 from, SimVec2 to, Fix step, SimVec2 centre, Fix reach) {
    const Fix inner = reach - RoundingMargin - RoundingMargin;
    const Fix halfStep = Fix::FromRaw(step.Raw / 2) + RoundingMargin;
    if (inner <= halfStep) return false;

    // |v| times how far along and how far aside the centre lies, and |v| squared, as raw values
    // rounded down: each is within two raw units of the truth.
    using Wide = __int128;
    const SimVec2 v = to - from;
    const SimVec2 w = centre - from;
    const auto raw = [](Wide product) { return static_cast<std::int64_t>(product >> 32); };
    const std::int64_t alongLow = raw(Wide{w.X.Raw} * v.X.Raw + Wide{w.Y.Raw} * v.Y.Raw) - 2;
    const std::int64_t aside = raw(Wide{v.X.Raw} * w.Y.Raw - Wide{v.Y.Raw} * w.X.Raw);
    const std::int64_t lengthSq = raw(Wide{v.X.Raw} * v.X.Raw + Wide{v.Y.Raw} * v.Y.Raw);
    const std::int64_t asideHigh = (aside < 0 ? -aside : aside) + 2;
    const std::int64_t innerSq = inner.Squared().Raw + 1;
    const std::int64_t chordRoom = (inner.Squared() - halfStep.Squared()).Raw - 2;
    if (alongLow < 0 || Wide{alongLow} * alongLow < Wide{innerSq} * (lengthSq + 2)) return false;
    if (chordRoom <= 0 || Wide{asideHigh} * asideHigh > Wide{chordRoom} * lengthSq) return false;

    const Fix length = v.Magnitude();
    const Fix beforeEnd = length - inner - RoundingMargin;
    return beforeEnd > Fix::Zero && alongLow + 4 <= raw(Wide{beforeEnd.Raw} * length.Raw);
}

}  // namespace kvr
