// Where tall walls block sight. Immutable once built.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "sim/engine/cell_grid.h"
#include "sim/engine/wall_field.h"

namespace kvr {

class OcclusionGrid {
public:
    // Only a wall taller than this hides what stands behind it.
    static constexpr Fix EyeHeight = Fix::Ratio(15, 10);

    OcclusionGrid(int size, int cell, std::span<const WallSeg> walls);

    int Width() const { return grid.width; }
    int Origin() const { return grid.cell; }
    int Cell() const { return grid.cell; }
    int CellOf(Fix value) const { return grid.Coord(value); }
    SimVec2 Pos(int x, int y) const { return grid.Pos(x, y); }

    // False outside the grid.
    bool OccludedCellAt(int x, int y) const { return grid.Inside(x, y) && occluded[grid.Id(x, y)]; }

    // True when nothing blocks sight. The two ends themselves are not sampled.
    bool LinhaDeVisao(SimVec2 de, SimVec2 ate) const;

private:
    CellGrid grid;
    std::vector<std::uint8_t> occluded;
};

}  // namespace kvr
