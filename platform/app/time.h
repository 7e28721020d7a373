// The one clock of the client. All times are seconds since the program started.
#pragma once

#include <cstdint>

namespace kvr {

class Time {
public:
    // Keeps running within a frame.
    static double Real();

    // Real time as it was when the frame began, and the length of the frame before.
    static double Unscaled();
    static float UnscaledDelta();

    // Game time takes at most a third of a second from each frame, so a stall skips no animation.
    static double Game();
    static float Delta();

    static int Frame();

    // The calendar, in UTC; it moves with virtual time too. Any thread may read it, though not
    // while UseVirtual or UseReal runs.
    static std::int64_t UnixMilliseconds();

    // From now on time moves only between frames, by this much each, and no frame sleeps.
    static void UseVirtual(double secondsPerFrame);
    static void UseReal();
    static bool IsVirtual();

    // Jumps ahead, as a stall would.
    static void Skip(double seconds);

    // For the frame loop.
    static void BeginFrame();
};

// Measures work, so it ignores virtual time.
class Stopwatch {
public:
    Stopwatch();
    double Seconds() const;
    double Milliseconds() const { return Seconds() * 1000; }

private:
    double start;
};

}  // namespace kvr
