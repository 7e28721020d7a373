#include "platform/render/light.h"

#include <algorithm>
#include <cmath>

namespace kvr {
namespace {

// The sky is smooth enough for this many samples in each direction.
constexpr int SkySamples = 32;

// The mean of the panorama, whose rows run from nadir to zenith. Each is weighted by the area of
// its ring of the sky, and by how squarely a face meets light from that altitude.
template <class Facing>
Color Gathered(const Image& panorama, Facing facing) {
    const auto pixelOf = [](int sample, int side) {
        return (2 * sample + 1) * side / (2 * SkySamples);
    };
    Color sum{0, 0, 0, 0};
    float weights = 0;
    for (int row = 0; row < SkySamples; ++row) {
        const float altitude = Radians(Lerp(-90, 90, (row + 0.5f) / SkySamples));
        const float weight = std::cos(altitude) * std::max(facing(altitude), 0.0f);
        for (int column = 0; column < SkySamples; ++column) {
            const Color32 pixel =
                panorama.At(pixelOf(column, panorama.width), pixelOf(row, panorama.height));
            sum = sum + ToColor(pixel) * weight;
            weights += weight;
        }
    }
    return sum * (1 / weights);
}

}  // namespace

void Atmosphere::LightFrom(const Image& panorama) {
    ambientSky = Gathered(panorama, [](float altitude) { return std::sin(altitude); });
    ambientEquator = Gathered(panorama, [](float altitude) { return std::cos(altitude); });
    ambientGround = Gathered(panorama, [](float altitude) { return -std::sin(altitude); });
}

}  // namespace kvr
