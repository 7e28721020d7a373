// The window's drawing surface, measured in pixels.
#pragma once

#include <string>

#include "platform/app/least_window.h"
#include "platform/io/image.h"
#include "platform/math/rect.h"

namespace kvr {

class Screen {
public:
    static int Width();
    static int Height();

    // The part that no notch covers, counted from the bottom left. A desktop window has no notch;
    // tests can give it one (an empty rectangle takes it away).
    static Rect SafeArea();
    static void OverrideSafeArea(Rect area);

    static int DisplayWidth();
    static int DisplayHeight();

    // Before the window opens this chooses its size. A window manager may take a few frames.
    static void SetResolution(int width, int height);

    // The desktop's window cannot be made smaller than this, in pixels, unless its display is.
    // Without a display any size can still be drawn, so that a test can try a smaller window.
    static void SetLeastSize(int width, int height);
    static WindowSize LeastSize();

    // The share of the window's resolution at which the 3D picture is drawn.
    static float RenderScale();
    static void SetRenderScale(float scale);

    // True without a display, and before the window opens.
    static bool IsHeadless();

    // True when OpenGL runs on the processor, where every pixel counts.
    static bool IsSoftwareRendered();

    // Makes the whole surface the target of OpenGL drawing. It has a 24-bit depth buffer.
    static void BindAsTarget();

    // What has been drawn so far, opaque. Call it at the end of a frame; without a display the
    // picture also lasts until the next frame begins.
    static Image ReadPixels();

    // Writes the next finished frame to a PNG file; a failure is logged.
    static void CaptureNextFrame(std::string path);
};

}  // namespace kvr
