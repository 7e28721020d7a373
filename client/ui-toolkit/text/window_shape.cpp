#include "client/ui-toolkit/text/window_shape.h"

#include <algorithm>

#include "platform/app/screen.h"

namespace kvr {

bool NarrowWindow() {
    // Whole pixels, so that no rounding moves a window across the line.
    const long long width = Screen::Width();
    const long long height = Screen::Height();
    return width * WideAspect.height < height * WideAspect.width;
}

Rect LayoutBand() {
    return LayoutBand(
        Vec2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())));
}

Rect LayoutBand(Vec2 window) {
    // Whole pixels, as above: a window of the narrowest aspect is laid out whole.
    const long long width = static_cast<long long>(window.x);
    const long long height = static_cast<long long>(window.y);
    if (width * NarrowestAspect.height >= height * NarrowestAspect.width) {
        return {0, 0, window.x, window.y};
    }
    // A window a few pixels wide still gets a band to divide by.
    const long long band = std::max(1LL, width * NarrowestAspect.height / NarrowestAspect.width);
    const long long top = (height - band) / 2;
    return {0, static_cast<float>(top), window.x, static_cast<float>(band)};
}

bool NarrowWindow(Vec2 window) {
    return window.x * WideAspect.height < window.y * WideAspect.width;
}

}  // namespace kvr
