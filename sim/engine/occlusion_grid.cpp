/*
 * Marks the cells whose centre lies in a wall taller than EyeHeight, then answers sight lines from
 * those marks without going back to the walls.
 */
#include "sim/engine/occlusion_grid.h"

#include <algorithm>

#include "sim/engine/sampled_line.h"

namespace kvr {

OcclusionGrid::OcclusionGrid(int size, int cell, std::span<const WallSeg> walls)
    : grid(size, cell), occluded(grid.Total()) {
    for (int id = 0; id < grid.Total(); ++id) {
        const SimVec2 center = grid.Pos(id);
        occluded[id] = std::ranges::any_of(walls, [&](const WallSeg& wall) {
            return wall.Height > EyeHeight && wall.Overlaps(center, Fix::Zero);
        });
    }
}

bool OcclusionGrid::LinhaDeVisao(SimVec2 de, SimVec2 ate) const {
    // The step is half a cell, 1 for cells of 2.
    return !SampledLine(de, ate).AnyBetween(Fix::Ratio(grid.cell, 2), [&](SimVec2 p) {
        return OccludedCellAt(CellOf(p.X), CellOf(p.Y));
    });
}

}  // namespace kvr
