// Draws the scene through a camera: to the window every frame, or to an image.
#pragma once

#include "platform/io/image.h"

namespace kvr {

class Camera;

struct RenderStats {
    int drawCalls = 0;  // of all passes, shadows included
    int triangles = 0;
    double prepareMilliseconds = 0;  // culling, skinning and batching, outside the driver
};

class SceneRenderer {
public:
    // Draws the main camera's picture over the whole bound framebuffer; nothing without a camera.
    static void DrawFrame(int width, int height);

    // The camera's picture alone, opaque.
    static Image RenderToImage(const Camera& camera, int width, int height);

    // The frame is drawn at this fraction of the window's size and stretched. Needs no window.
    static void SetRenderScale(float scale);
    static float RenderScale();

    // Of the last picture drawn.
    static RenderStats Stats();

    // Frees what lives in the graphics context, before the context goes.
    static void Shutdown();
};

}  // namespace kvr
