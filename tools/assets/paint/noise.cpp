/*
 * Computes tiling noise and irregular cells from Scatter alone, without stored state. Both
 * functions first reduce `at` to its fraction and wrap lattice indices at the period, which makes
 * opposite edges meet.
 */
#include "tools/assets/paint/noise.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace kvr::assets {
namespace {

// `at` is not negative, so that truncation finds its cell.
float Lattice(glm::vec2 at, int period, int seed) {
    const glm::ivec2 cell(at);
    glm::vec2 t = at - glm::vec2(cell);
    // Eases the blend to a flat slope at the cell's borders, so no creases show there.
    t = t * t * (3.0f - 2.0f * t);
    // One subtraction is enough, since the index is at most just past the period: with a period of
    // 4, the corner after 3 is 0.
    const auto wrap = [period](int i) { return i >= period ? i - period : i; };
    const int x0 = wrap(cell.x), x1 = wrap(cell.x + 1), y0 = wrap(cell.y), y1 = wrap(cell.y + 1);
    return glm::mix(glm::mix(Scatter(x0, y0, seed), Scatter(x1, y0, seed), t.x),
                    glm::mix(Scatter(x0, y1, seed), Scatter(x1, y1, seed), t.x), t.y);
}

}  // namespace

float Noise::operator()(glm::vec2 at) const {
    float sum = 0, total = 0, weight = 1;
    at = glm::fract(at);
    for (int octave = 0; octave < octaves; ++octave) {
        const int period = cells << octave;
        // Spacing seeds by 16 keeps neighbouring seeds from sharing a lattice for up to 16
        // octaves.
        sum += weight * Lattice(at * float(period), period, seed * 16 + octave);
        total += weight;
        weight *= roughness;

        // Octaves on the same grid lines would add up to a visible weave.
        at += glm::vec2(0.3719f, 0.2137f);
        at -= glm::vec2(glm::ivec2(at));
    }
    // Dividing by the total weight keeps the result in range whatever the roughness.
    return sum / total;
}

CellSample Cells(glm::vec2 at, int cells, int seed) {
    at = glm::fract(at) * float(cells);
    const glm::ivec2 home(at);
    // 9 exceeds any distance within the nine cells searched.
    float nearest = 9, second = 9, shade = 0;
    for (int y = home.y - 1; y <= home.y + 1; ++y) {
        for (int x = home.x - 1; x <= home.x + 1; ++x) {
            const int u = (x + cells) % cells, v = (y + cells) % cells;
            // Chance depends on the wrapped cell, but the place on the unwrapped one, so column -1
            // repeats the last column just outside the edge.
            const glm::vec2 centre(x + Scatter(u, v, seed), y + Scatter(u, v, seed + 101));
            const float distance = glm::distance(at, centre);
            if (distance < nearest) shade = Scatter(u, v, seed + 202);
            // Must come before `nearest` changes, since a new nearest pushes the old one to
            // second. Distances 0.5, 0.3, 0.4 end with 0.3 and 0.4, a border of 0.1.
            second = glm::min(second, glm::max(nearest, distance));
            nearest = glm::min(nearest, distance);
        }
    }
    return {.centre = nearest, .border = second - nearest, .shade = shade};
}

}  // namespace kvr::assets
