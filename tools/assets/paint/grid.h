// Images of floats or colours that are computed texel by texel.
#pragma once

#include <algorithm>
#include <vector>

#include <glm/vec2.hpp>

#include "tools/assets/frame/workshop.h"
#include "tools/assets/paint/palette.h"

namespace kvr::assets {

template <typename T>
struct Grid {
    int width;
    int height;
    std::vector<T> texels;

    Grid(int width, int height, T value = T(0))
        : width(width), height(height), texels(std::size_t(width) * height, value) {}

    T& operator()(int x, int y) { return texels[std::size_t(y) * width + x]; }
    const T& operator()(int x, int y) const { return texels[std::size_t(y) * width + x]; }

    const T& Clamped(int x, int y) const {
        return (*this)(glm::clamp(x, 0, width - 1), glm::clamp(y, 0, height - 1));
    }
    T& Wrapped(int x, int y) { return (*this)(Wrap(x, width), Wrap(y, height)); }
    const T& Wrapped(int x, int y) const { return (*this)(Wrap(x, width), Wrap(y, height)); }

    // The image spans 0 to 1 in both directions, from its top left corner.
    glm::vec2 Centre(int x, int y) const { return {(x + 0.5f) / width, (y + 0.5f) / height}; }

    T Sample(glm::vec2 at) const {
        const glm::vec2 p = at * glm::vec2(width, height) - 0.5f;
        const glm::ivec2 i(glm::floor(p));
        const glm::vec2 t = p - glm::vec2(i);
        return glm::mix(glm::mix(Clamped(i.x, i.y), Clamped(i.x + 1, i.y), t.x),
                        glm::mix(Clamped(i.x, i.y + 1), Clamped(i.x + 1, i.y + 1), t.x), t.y);
    }

    // Sets every texel to `texel(centre)`.
    template <typename Function>
    static Grid Of(int width, int height, Function texel) {
        Grid grid(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) grid(x, y) = texel(grid.Centre(x, y));
        }
        return grid;
    }

    // A tent filter, with a radius for each direction.
    Grid Blurred(int across, int down) const {
        return Smeared({1, 0}, across).Smeared({0, 1}, down);
    }

private:
    static int Wrap(int i, int size) { return (i % size + size) % size; }

    Grid Smeared(glm::ivec2 step, int radius) const {
        Grid result(width, height);
        const float total = float((radius + 1) * (radius + 1));
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                for (int i = -radius; i <= radius; ++i) {
                    const float weight = float(radius + 1 - std::abs(i)) / total;
                    result(x, y) += Clamped(x + i * step.x, y + i * step.y) * weight;
                }
            }
        }
        return result;
    }
};

// An opaque bitmap, dithered so that dark gradients show no bands.
Bitmap ToBitmap(const Grid<Rgb>& image);

// Straight scratches on a square that tiles: 0 where it is untouched, up to 1 in the deepest.
struct Scratches {
    int count = 40;
    float longest = 0.15f;  // as a share of the side
    int seed = 0;

    Grid<float> Draw(int side) const;
};

}  // namespace kvr::assets
