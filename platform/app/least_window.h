// How small the desktop's window may be dragged: the least size that the game asks for, held to the
// display that the window lies on.
#pragma once

namespace kvr {

struct WindowSize {
    int width = 0;
    int height = 0;

    friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

// The least size in the desktop's own units, of `density` pixels each, never short of a pixel of
// the least size asked for. A display with less room than that keeps the window within what it
// can show (a dimension of 0 or less is no limit), since a window larger than its display could
// not be seen whole; every screen still shrinks whole there.
WindowSize LeastWindowUnits(WindowSize leastPixels, float density, WindowSize displayUnits);

}  // namespace kvr
