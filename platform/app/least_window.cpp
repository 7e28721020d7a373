/*
 * Converts a least size from pixels to desktop units and caps it by the display, each dimension on
 * its own.
 */
#include "platform/app/least_window.h"

#include <algorithm>
#include <cmath>

namespace kvr {

WindowSize LeastWindowUnits(WindowSize leastPixels, float density, WindowSize displayUnits) {
    const float pixelsPerUnit = density > 0 ? density : 1;
    const auto units = [&](int pixels, int room) {
        // Rounded up: 1281 pixels at a density of 2 give 641 units.
        const int wanted = static_cast<int>(std::ceil(static_cast<float>(pixels) / pixelsPerUnit));
        return room > 0 ? std::min(wanted, room) : wanted;
    };
    return {.width = units(leastPixels.width, displayUnits.width),
            .height = units(leastPixels.height, displayUnits.height)};
}

}  // namespace kvr
