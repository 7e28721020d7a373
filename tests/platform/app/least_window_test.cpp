#include "platform/app/least_window.h"

#include <gtest/gtest.h>

namespace kvr {
namespace {

TEST(LeastWindow, IsCountedInTheDesktopsUnitsAndHeldToItsDisplay) {
    constexpr WindowSize Least{960, 540};
    const struct {
        float density;
        WindowSize display;
        WindowSize units;
    } cases[] = {
        {1, {1920, 1080}, {960, 540}},
        {2, {1920, 1080}, {480, 270}},
        // Rounded up, so never a pixel short: 872 units of 1.1 pixels would be 959.2.
        {1.1f, {1920, 1080}, {873, 491}},
        {1.25f, {1536, 864}, {768, 432}},
        // A display with less room keeps the window within it.
        {1, {800, 480}, {800, 480}},
        {2, {400, 1000}, {400, 270}},
        // Nothing known of the display, or of its density, leaves the least size as it stands.
        {1, {0, 0}, {960, 540}},
        {0, {1920, 1080}, {960, 540}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.density << " on " << c.display.width << "x" << c.display.height);
        const WindowSize units = LeastWindowUnits(Least, c.density, c.display);
        EXPECT_EQ(units.width, c.units.width);
        EXPECT_EQ(units.height, c.units.height);
    }
}

}  // namespace
}  // namespace kvr
