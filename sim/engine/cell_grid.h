// The square grid of cell centres on which navigation, sight and map derivation all work.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "sim/engine/sim_vec2.h"

namespace kvr {

inline constexpr int StraightStepCost = 10;
inline constexpr int DiagonalStepCost = 14;

struct GridDirection {
    int dx;
    int dy;

    constexpr bool Diagonal() const { return dx != 0 && dy != 0; }
    constexpr int Cost() const { return Diagonal() ? DiagonalStepCost : StraightStepCost; }
};

// Searches try the directions in this order, and bit j of a link mask is direction j.
inline constexpr std::array<GridDirection, 8> GridDirections{
    {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};

// The first centre lies one cell in from the map's corner. A cell's id is x + y * width.
struct CellGrid {
    constexpr CellGrid(int mapSize, int cellSize)
        : cell(cellSize), width(std::max((mapSize - 2 * cellSize) / cellSize + 1, 0)) {}

    constexpr int Total() const { return width * width; }
    constexpr int Id(int x, int y) const { return x + y * width; }
    constexpr int X(int id) const { return id % width; }
    constexpr int Y(int id) const { return id / width; }
    constexpr bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < width; }

    constexpr SimVec2 Pos(int x, int y) const {
        return SimVec2::FromInts(cell + cell * x, cell + cell * y);
    }
    constexpr SimVec2 Pos(int id) const { return Pos(X(id), Y(id)); }

    // The nearest row or column, halves going up; beyond the grid, its border.
    constexpr int Coord(Fix value) const {
        const Fix origin = Fix::FromInt(cell);
        if (value <= origin) return 0;
        const Fix fromEdge = value - Fix::FromRaw(origin.Raw / 2);
        return std::min(fromEdge.Floor() / cell, width - 1);
    }
    constexpr int Nearest(SimVec2 p) const { return Id(Coord(p.X), Coord(p.Y)); }

    // The directions in which a step from (x, y) lands on an open cell without cutting the corner
    // of a closed one, as a link mask.
    template <class IsOpen>
    std::uint8_t OpenDirections(int x, int y, IsOpen isOpen) const {
        std::uint8_t mask = 0;
        for (std::size_t j = 0; j < GridDirections.size(); ++j) {
            const int toX = x + GridDirections[j].dx;
            const int toY = y + GridDirections[j].dy;
            if (!Inside(toX, toY) || !isOpen(toX, toY)) continue;
            if (GridDirections[j].Diagonal() && !(isOpen(toX, y) && isOpen(x, toY))) continue;
            mask |= 1 << j;
        }
        return mask;
    }

    int cell;
    int width;
};

}  // namespace kvr
