// Repeatable randomness for surfaces: lattice noise that tiles, and cells.
#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

namespace kvr::assets {

// A number in [0, 1) that depends on its arguments alone.
inline float Scatter(int x, int y, int seed) {
    std::uint32_t h = std::uint32_t(x) * 0x9E3779B1u ^ std::uint32_t(y) * 0x85EBCA77u ^
                      std::uint32_t(seed) * 0xC2B2AE3Du;
    h = (h ^ h >> 15) * 0x2C1B3C6Du;
    h = (h ^ h >> 12) * 0x297A2D39u;
    return float((h ^ h >> 15) >> 8) / float(1 << 24);
}

// Smooth noise in [0, 1] around one half. It repeats every unit of `at`, with `cells` blotches to
// the unit in the coarsest octave; `roughness` is the weight of each octave against the last.
struct Noise {
    int cells = 4;
    int octaves = 4;
    float roughness = 0.5f;
    int seed = 0;

    float operator()(glm::vec2 at) const;
};

// A pattern of irregular cells that repeats every unit.
struct CellSample {
    float centre;  // distance to the cell's centre, in cell widths
    float border;  // roughly the distance to its border
    float shade;   // a random number for the cell
};
CellSample Cells(glm::vec2 at, int cells, int seed);

}  // namespace kvr::assets
