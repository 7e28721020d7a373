// The frame loop.
#pragma once

#include <optional>

namespace kvr {

class App {
public:
    // Opens the window and the sound device. Raises IoError when there is no usable OpenGL.
    static void Open();

    // Runs frames until a quit is asked for, and returns its exit code.
    static int Run();

    // One frame. While the window is not open nothing is drawn and the GUI does not run.
    static void Step();

    // The current frame is finished first; the first code other than 0 holds.
    static void Quit(int exitCode = 0);
    static std::optional<int> RequestedExitCode();

    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    // Lets a test run through a whole match without paying for its 3D picture.
    static void SetSceneDrawing(bool enabled);

    // Off, frames still run their GUI passes and record them, but no pixel is touched.
    static void SetPictureDrawing(bool enabled);

    // Back to the state before the first frame; the window stays open.
    static void Reset();
};

}  // namespace kvr
