/*
 * Keeps one process-wide clock that the rest of the program reads through static methods. In real
 * mode the time is `base` plus a running stopwatch; in virtual mode it is `base` alone, which
 * moves only in BeginFrame and Skip. BeginFrame takes one reading for the frame, and Unscaled,
 * Game and both deltas repeat it until the next call.
 */
#include "platform/app/time.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <optional>

namespace kvr {
namespace {

constexpr float MaxGameDelta = 1.0f / 3;

template <class Clock>
double SecondsOf() {
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

struct Clock {
    Stopwatch running;  // since `base` was taken; counts only in real time
    // Atomic, since the calendar may be read from any thread.
    std::atomic<double> base = 0;
    std::optional<double> virtualStep;
    double calendarAtStart = SecondsOf<std::chrono::system_clock>();

    double unscaled = 0;
    double game = 0;
    float unscaledDelta = 0;
    int frame = 0;
};

Clock& TheClock() {
    static Clock clock;
    return clock;
}

void SwitchMode(std::optional<double> virtualStep) {
    Clock& clock = TheClock();
    // Real() still reads the old mode and the old stopwatch here, so the time so far goes into
    // `base` first. Restarting the stopwatch before this would lose what it had counted.
    clock.base = Time::Real();
    clock.running = Stopwatch();
    clock.virtualStep = virtualStep;
}

}  // namespace

double Time::Real() {
    const Clock& clock = TheClock();
    const double base = clock.base;
    return clock.virtualStep ? base : base + clock.running.Seconds();
}

double Time::Unscaled() {
    return TheClock().unscaled;
}

float Time::UnscaledDelta() {
    return TheClock().unscaledDelta;
}

double Time::Game() {
    return TheClock().game;
}

float Time::Delta() {
    // A frame of 0.5 s yields 1/3 here, while UnscaledDelta still reports 0.5.
    return std::min(UnscaledDelta(), MaxGameDelta);
}

int Time::Frame() {
    return TheClock().frame;
}

std::int64_t Time::UnixMilliseconds() {
    const double seconds =
        IsVirtual() ? TheClock().calendarAtStart + Real() : SecondsOf<std::chrono::system_clock>();
    return static_cast<std::int64_t>(seconds * 1000);
}

void Time::UseVirtual(double secondsPerFrame) {
    SwitchMode(secondsPerFrame);
}

void Time::UseReal() {
    SwitchMode(std::nullopt);
}

bool Time::IsVirtual() {
    return TheClock().virtualStep.has_value();
}

void Time::Skip(double seconds) {
    Clock& clock = TheClock();
    clock.base = clock.base + seconds;
}

void Time::BeginFrame() {
    Clock& clock = TheClock();
    clock.base = clock.base + clock.virtualStep.value_or(0);
    const double now = Real();
    clock.unscaledDelta = static_cast<float>(now - clock.unscaled);
    clock.unscaled = now;
    // Delta() derives from `unscaledDelta`, so this must come after that is set.
    clock.game += Delta();
    ++clock.frame;
}

Stopwatch::Stopwatch() : start(SecondsOf<std::chrono::steady_clock>()) {}

double Stopwatch::Seconds() const {
    return SecondsOf<std::chrono::steady_clock>() - start;
}

}  // namespace kvr
