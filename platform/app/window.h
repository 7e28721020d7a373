// What the frame loop needs of the window. The rest of the game sees it as `Screen` and `Input`.
#pragma once

namespace kvr::window {

// Raises IoError when there is no usable OpenGL. Opening it again does nothing.
void Open();
bool IsOpen();

// Follows a resize.
void BeginFrame();
void Clear();

// Writes the captures that were asked for and shows the picture.
void Present();

// Pixels for each of the desktop's own units; above 1 on a high-density display.
float PixelDensity();

struct Requests {
    bool quit = false;
    bool pause = false;
    bool resume = false;
};

// Moves the desktop's input events into the `Input` queue.
Requests PumpEvents();

}  // namespace kvr::window
