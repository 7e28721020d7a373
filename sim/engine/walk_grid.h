// The walkable cells of a map definition, and the measures by which derivation ranks them.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "contract/map_definition.h"
#include "sim/engine/cell_grid.h"

namespace kvr {

using PointTest = std::function<bool(SimVec2)>;

class WalkGrid : public CellGrid {
public:
    // The diagonal through the two bases parts the top lane's half from the bottom lane's.
    enum class Half { Both, Top, Bottom };

    WalkGrid(const MapDefinition& def, const PointTest& bloqueado);

    bool Caminhavel(int id) const { return caminhavel[id] != 0; }

    // The first walkable cell in square rings around the point, or -1.
    int Ancorar(SimVec2 p) const;

    // The cells of the cheapest way from base to base; empty when there is none.
    std::vector<int> Caminho(Half half = Half::Both, std::span<const int> pena = {}) const;

    // For every cell, how many cells away the nearest of the given ones is, walls disregarded.
    std::vector<int> Distancias(std::span<const int> origem) const;

    // For every cell, roughly its distance to a wall, in thirds of a cell.
    std::vector<int> CampoDeFolga() const;

    const SimVec2 BaseT1;
    const SimVec2 BaseT2;

private:
    std::vector<std::uint8_t> caminhavel;
};

}  // namespace kvr
