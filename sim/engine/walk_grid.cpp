/*
 * Turns a map definition and a test for blocked points into a grid of walkable cells, sampled once
 * at each cell's Pos. Paths and measures are then worked out from that grid alone. Caminho anchors
 * both bases to walkable cells before it searches, while Distancias and CampoDeFolga give one
 * value per cell, indexed by cell id.
 */
#include "sim/engine/walk_grid.h"

#include <algorithm>
#include <cstdlib>

#include "sim/engine/grid_search.h"

namespace kvr {

// BaseT2 mirrors BaseT1 through the map's centre: with a size of 100 and an inset of 10 they are
// (10, 10) and (90, 90).
WalkGrid::WalkGrid(const MapDefinition& def, const PointTest& bloqueado)
    : CellGrid(def.Tamanho, def.Celula),
      BaseT1(SimVec2::FromInts(def.RecuoBase, def.RecuoBase)),
      BaseT2(SimVec2::FromInts(def.Tamanho, def.Tamanho) - BaseT1),
      caminhavel(Total()) {
    for (int id = 0; id < Total(); ++id) caminhavel[id] = !bloqueado(Pos(id));
}

int WalkGrid::Ancorar(SimVec2 p) const {
    const int centerX = Coord(p.X);
    const int centerY = Coord(p.Y);
    for (int ring = 0; ring < width; ++ring) {
        for (int y = centerY - ring; y <= centerY + ring; ++y) {
            // The outer two rows of a ring are walked cell by cell, the rows between only at their
            // two ends: in ring 2 their stride is 4. Ring 0 falls under the first case; a stride
            // of 0 would never leave the loop.
            const int stride = std::abs(y - centerY) == ring ? 1 : 2 * ring;
            for (int x = centerX - ring; x <= centerX + ring; x += stride) {
                if (Inside(x, y) && Caminhavel(Id(x, y))) return Id(x, y);
            }
        }
    }
    return -1;
}

std::vector<int> WalkGrid::Caminho(Half half, std::span<const int> pena) const {
    const int inicio = Ancorar(BaseT1);
    const int alvo = Ancorar(BaseT2);
    if (inicio < 0 || alvo < 0) return {};

    const auto acceptable = [&](int x, int y) {
        // Cells on the diagonal belong to both halves.
        return Caminhavel(Id(x, y)) &&
               (half == Half::Both || (half == Half::Top ? y >= x : x >= y));
    };
    std::vector<std::uint8_t> links(Total());
    for (int id = 0; id < Total(); ++id) links[id] = OpenDirections(X(id), Y(id), acceptable);
    return GridSearch(*this, GridSearch::TieBreak::LowerId).Find(inicio, alvo, links, pena);
}

std::vector<int> WalkGrid::Distancias(std::span<const int> origem) const {
    // More than any distance within the grid, so it can mark cells not yet reached; with no
    // origins every cell keeps it.
    const int unreached = 2 * width;
    std::vector<int> distance(Total(), unreached);
    std::vector<int> queue(origem.begin(), origem.end());
    for (const int id : origem) distance[id] = 0;
    // Walked by index, because push_back may move the queue's storage.
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const int id = queue[next];
        for (const GridDirection step : GridDirections) {
            const int x = X(id) + step.dx;
            const int y = Y(id) + step.dy;
            if (!Inside(x, y) || distance[Id(x, y)] != unreached) continue;
            distance[Id(x, y)] = distance[id] + 1;
            queue.push_back(Id(x, y));
        }
    }
    return distance;
}

// Not the textbook chamfer transform: both diagonals of a pass come from the neighbouring column.
// The values rank camp and pit sites, so "mending" that would move them.
std::vector<int> WalkGrid::CampoDeFolga() const {
    // Adding 4 to it cannot overflow an int. Where no cell is blocked, it stays in the result.
    constexpr int Unbounded = 1'000'000;
    constexpr GridDirection Behind[] = {{-1, 0}, {0, -1}, {-1, -1}, {-1, 1}};

    std::vector<int> folga(Total());
    for (int id = 0; id < Total(); ++id) folga[id] = Caminhavel(id) ? Unbounded : 0;

    const auto relax = [&](int id, int sign) {
        for (const GridDirection step : Behind) {
            const int x = X(id) + sign * step.dx;
            const int y = Y(id) + sign * step.dy;
            if (!Inside(x, y)) continue;
            // A free cell straight beside a blocked one gets 3, and one that touches a blocked
            // cell only by a corner gets 4.
            folga[id] = std::min(folga[id], folga[Id(x, y)] + (step.Diagonal() ? 4 : 3));
        }
    };
    for (int id = 0; id < Total(); ++id) relax(id, 1);
    for (int id = Total() - 1; id >= 0; --id) relax(id, -1);
    return folga;
}

}  // namespace kvr
