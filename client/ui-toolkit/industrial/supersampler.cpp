/*
 * Rasterises triangles into a grid of 4 by 4 samples for each pixel, then averages them into an
 * image. Fill calls come first and their order counts, since a later triangle overwrites an
 * earlier one; Resolve only reads the samples.
 */
#include "client/ui-toolkit/industrial/supersampler.h"

#include <algorithm>

namespace kvr {

Supersampler::Supersampler(int width, int height)
    : width(width), height(height), levels(std::size_t{Samples} * Samples * width * height) {}

void Supersampler::Fill(const Triangle2D& triangle, float brightness) {
    const int columns = width * Samples;
    const int rows = height * Samples;
    // Never 0, which marks an empty sample: even a black triangle must count as covered.
    const auto level = static_cast<std::uint8_t>(Clamp(RoundToInt(brightness * 255), 1, 255));
    Triangle2D corners = triangle;
    // After the shift by half a sample, whole numbers are sample centres.
    for (Vec2& corner : corners) corner = corner * Vec2(columns, rows) - 0.5f;
    std::ranges::sort(corners, {}, [](Vec2 corner) { return corner.y; });

    const auto [top, middle, bottom] = corners;
    const auto crossing = [](Vec2 from, Vec2 to, int row) {
        return from.x + (to.x - from.x) * (row - from.y) / (to.y - from.y);
    };
    const int end = std::min(rows, CeilToInt(bottom.y));
    // Rows from the top up to but not including the bottom, so triangles that share an edge
    // neither overlap nor leave a gap. A flat triangle gets no rows, and `crossing` never divides
    // by zero.
    for (int row = std::max(0, CeilToInt(top.y)); row < end; ++row) {
        const float a = crossing(top, bottom, row);
        const float b = row < middle.y ? crossing(top, middle, row) : crossing(middle, bottom, row);
        const auto line = levels.begin() + row * columns;
        std::fill(line + Clamp(CeilToInt(std::min(a, b)), 0, columns),
                  line + Clamp(CeilToInt(std::max(a, b)), 0, columns), level);
    }
}

Image Supersampler::Resolve() const {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int covered = 0;
            int sum = 0;
            for (int i = 0; i < Samples * Samples; ++i) {
                const int level =
                    levels[((y * Samples + i / Samples) * width + x) * Samples + i % Samples];
                covered += level > 0;
                sum += level;
            }
            // The mean of the covered samples alone, so edges fade without darkening: 4 of 16
            // samples at 128 give grey 128 and alpha 63.
            const auto grey = static_cast<std::uint8_t>(covered > 0 ? sum / covered : 0);
            const auto alpha = static_cast<std::uint8_t>(255 * covered / (Samples * Samples));
            // Fill counts rows downwards, the image upwards.
            image.At(x, height - 1 - y) = {grey, grey, grey, alpha};
        }
    }
    return image;
}

}  // namespace kvr
