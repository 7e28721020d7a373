#include "client/ui-toolkit/text/window_shape.h"

#include "platform/app/screen.h"

namespace kvr {

bool NarrowWindow() {
    // Whole pixels, so that no rounding moves a window across the line.
    const long long width = Screen::Width();
    const long long height = Screen::Height();
    return width * WideAspect.height < height * WideAspect.width;
}

bool NarrowWindow(Vec2 window) {
    return window.x * WideAspect.height < window.y * WideAspect.width;
}

}  // namespace kvr
