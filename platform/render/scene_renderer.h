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
    // Draws the main camera's picture over the window, at Screen::RenderScale; nothing without a
    // camera. It is antialiased unless OpenGL runs in software.
    static void DrawFrame();

    // The camera's picture alone, antialiased and opaque.
    static Image RenderToImage(const Camera& camera, int width, int height);

    // Of the last picture drawn.
    static RenderStats Stats();
};

}  // namespace kvr
