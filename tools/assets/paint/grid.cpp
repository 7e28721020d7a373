/*
 * Converts a computed colour grid to bytes, and draws scratches on a tiling square.
 * Scratches::Draw walks along each scratch in steps of one texel, and Splat spreads every step
 * over the four nearest texels. All chance comes from Scatter, so the same seed draws the same
 * marks.
 */
#include "tools/assets/paint/grid.h"

#include <cmath>
#include <numbers>

#include "tools/assets/paint/noise.h"

namespace kvr::assets {
namespace {

void Splat(Grid<float>& marks, glm::vec2 at, float depth) {
    const glm::ivec2 corner(glm::floor(at));
    for (int y = corner.y; y <= corner.y + 1; ++y) {
        for (int x = corner.x; x <= corner.x + 1; ++x) {
            // The shares of the four texels add up to 1: x = 2.25 gives 0.75 to column 2 and 0.25
            // to column 3.
            const glm::vec2 share = 1.0f - glm::abs(at - glm::vec2(x, y));
            float& mark = marks.Wrapped(x, y);
            mark = glm::min(1.0f, mark + depth * share.x * share.y);
        }
    }
}

}  // namespace

Bitmap ToBitmap(const Grid<Rgb>& image) {
    Bitmap bitmap{.width = image.width, .height = image.height, .channels = 3};
    bitmap.pixels.reserve(image.texels.size() * 3);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // The conversion below truncates, so the added fraction decides the rounding: 10.3
            // becomes 11 in about three texels of ten. The clamp keeps full white from passing
            // 255.
            const Rgb level = glm::clamp(image(x, y) * 255.0f + Scatter(x, y, 0), 0.0f, 255.0f);
            for (int c = 0; c < 3; ++c) bitmap.pixels.push_back(std::uint8_t(level[c]));
        }
    }
    return bitmap;
}

Grid<float> Scratches::Draw(int side) const {
    constexpr float Pi = std::numbers::pi_v<float>;
    Grid<float> marks(side, side);
    for (int i = 0; i < count; ++i) {
        const auto draw = [&](int which) { return Scatter(i, which, seed); };
        glm::vec2 at = glm::vec2(draw(0), draw(1)) * float(side);
        float heading = draw(2) * Pi;
        // Squaring the draw favours short scratches: half of them stay below a quarter of the
        // longest reach.
        const int length = 4 + int(draw(3) * draw(3) * longest * side);
        for (int step = 0; step < length; ++step) {
            const float taper = std::sin(Pi * step / length);
            // Three steps in a row share a value, which makes the depth uneven along the scratch.
            const float skip = 0.4f + 0.6f * Scatter(i, step / 3, seed + 1);
            Splat(marks, at, (0.3f + 0.7f * draw(4)) * taper * skip);
            // The draw is the same at each step, so a scratch bends evenly to one side.
            heading += (draw(5) - 0.5f) * 0.008f;
            at += glm::vec2(std::cos(heading), std::sin(heading));
        }
    }
    return marks;
}

}  // namespace kvr::assets
