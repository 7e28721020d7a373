// The line between a wide window, which the screens and the match overlays lay out by its height
// alone, and a narrow one, whose layouts close up and whose overlays are fitted to its width. Move
// the line here, and every screen and the overlays' scale follow.
#pragma once

#include "platform/math/rect.h"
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

// The narrowest shape that the screens are laid out for at all.
inline constexpr Aspect NarrowestAspect{5, 4};

// The part of the window, in whole pixels from its top left, that the screens are laid out in: the
// whole of it, or in a window narrower than the narrowest aspect (a tall one) the band of its
// full width that has that aspect, in its middle. Beyond the band lie only the backdrop and the
// battle, so that every screen stays as it is at the narrowest aspect. The band is at least a
// pixel high.
Rect LayoutBand();
Rect LayoutBand(Vec2 window);

}  // namespace kvr
