// Turns real time into whole simulation ticks, for whoever steps a match while it is shown.
#pragma once

#include <cstdint>

namespace kvr {

class SimClock {
public:
    explicit SimClock(int ticksPerSecond);

    // The number of ticks that became due. After a long pause the caller decides how many to step.
    int Advance(std::int64_t elapsedMicros);

    // How much of the next tick has elapsed, in [0, 1).
    float InterpolationAlpha() const;

    int TicksPerSecond() const { return ticksPerSecond; }

    std::int64_t CurrentTick = 0;

private:
    int ticksPerSecond;
    std::int64_t accumulator = 0;  // in millionths of a tick
};

}  // namespace kvr
