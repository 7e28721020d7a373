/*
 * Multiplies elapsed microseconds by the tick rate before dividing, so the remainder carries over
 * without loss: at 30 ticks per second, 50,000 microseconds add 1,500,000, which yields one tick
 * and leaves 500,000, half a tick.
 */
#include "sim/engine/sim_clock.h"

#include "base/error.h"

namespace kvr {
namespace {

constexpr std::int64_t MicrosPerSecond = 1'000'000;

}  // namespace

SimClock::SimClock(int ticksPerSecond) : ticksPerSecond(ticksPerSecond) {
    if (ticksPerSecond <= 0) throw ArgumentError("ticksPerSecond deve ser positivo.");
}

int SimClock::Advance(std::int64_t elapsedMicros) {
    if (elapsedMicros < 0) throw ArgumentError("elapsedMicros não pode ser negativo.");
    accumulator += elapsedMicros * ticksPerSecond;
    const std::int64_t ticks = accumulator / MicrosPerSecond;
    accumulator %= MicrosPerSecond;
    CurrentTick += ticks;
    return static_cast<int>(ticks);
}

float SimClock::InterpolationAlpha() const {
    return static_cast<float>(accumulator) / MicrosPerSecond;
}

}  // namespace kvr
