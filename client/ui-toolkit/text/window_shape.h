// The line between a wide window, which the screens and the match overlays lay out by its height
// alone, and a narrow one, whose layouts close up and whose overlays are fitted to its width. Move
// the line here, and every screen and the overlays' scale follow.
#pragma once

#include "platform/math/vec2.h"

namespace kvr {

struct Aspect {
    int width = 0;
    int height = 0;
};

// The narrowest shape that is wide.
inline constexpr Aspect WideAspect{16, 9};

// Whether the window, or a window of that size in pixels, is narrower than the wide aspect.
bool NarrowWindow();
bool NarrowWindow(Vec2 window);

}  // namespace kvr
