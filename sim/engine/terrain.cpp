/*
 * Builds the battlefield from a map definition and answers where a point lies on it. The
 * definition describes half of the walls, bushes and jungle, and the other half is mirrored from
 * it. The walls are built first, because the jungle, the objective pits and any derived lanes are
 * placed by testing points against them. Definitions that cannot be used, such as those with an
 * oversized grid or a wrong number of lanes, are refused with a StateError.
 */
#include "sim/engine/terrain.h"

#include <algorithm>
#include <span>

#include <fmt/core.h>

#include "base/error.h"
#include "sim/engine/grid_search.h"
#include "sim/engine/map_derivation.h"

namespace kvr {
namespace {

constexpr Fix BorderHalfWidth = Fix::Ratio(15, 10);
constexpr Fix BorderHeight = Fix::FromInt(3);
constexpr Fix BushRadius = Fix::FromInt(3);

SimVec2 Espelho(const MapDefinition& def, SimVec2 p) {
    return MirrorAcross(Fix::FromInt(def.Tamanho), p);
}

// Each point is followed directly by its mirror image, so entries 2k and 2k + 1 form a pair and n
// points give 2n.
std::vector<SimVec2> ParesEspelhados(const MapDefinition& def, std::span<const MapaPontoDto> half) {
    std::vector<SimVec2> points;
    for (const MapaPontoDto point : half) {
        points.push_back(ToSimVec2(point));
        points.push_back(Espelho(def, ToSimVec2(point)));
    }
    return points;
}

// Before anything is built: the walls' fields grow with the map. The finest grid is the widest:
// the lanes' own, where the fountains stand apart.
const MapDefinition& WithinTheGridSearch(const MapDefinition& def) {
    // Without a positive cell size there is no grid width to work out, so the definition passes
    // through unmeasured.
    if (def.Celula <= 0) return def;
    const int cell = def.FonteBase ? std::min(def.Celula, LaneCellSize) : def.Celula;
    const int width = CellGrid(def.Tamanho, cell).width;
    if (width <= GridSearch::MaxWidth) return def;
    throw StateError(fmt::format(
        "Mapa '{}': tamanho {} em células de {}{} dá uma grade de {} células por lado; a busca de "
        "caminhos aceita até {}.",
        def.Id, def.Tamanho, cell, cell == def.Celula ? "" : " (as das rotas)", width,
        GridSearch::MaxWidth));
}

// The returned test refers to the walls and must not outlive them; the clearance is copied. A
// FolgaX100 of 150 means 1.5 map units.
PointTest TooNearAWall(const MapDefinition& def, const WallField& walls) {
    return [&walls, folga = Fix::Ratio(def.FolgaX100, 100)](SimVec2 p) {
        return walls.BlockedAt(p, folga);
    };
}

std::vector<WallSeg> BuildWalls(const MapDefinition& def) {
    const int size = def.Tamanho;
    const std::array corners{SimVec2::FromInts(0, 0), SimVec2::FromInts(size, 0),
                             SimVec2::FromInts(size, size), SimVec2::FromInts(0, size)};
    std::vector<WallSeg> walls;
    // The modulo joins the last corner back to the first, closing the border with four segments.
    for (std::size_t i = 0; i < corners.size(); ++i) {
        walls.emplace_back(corners[i], corners[(i + 1) % corners.size()], BorderHalfWidth,
                           BorderHeight);
    }
    for (const MapaMuroDto& wall : def.MeiosMuros) {
        const SimVec2 a = SimVec2::FromInts(wall.X1, wall.Y1);
        const SimVec2 b = SimVec2::FromInts(wall.X2, wall.Y2);
        const Fix halfWidth = Fix::Ratio(wall.MeiaLarguraX10, 10);
        const Fix height = Fix::Ratio(wall.AlturaX10, 10);
        walls.emplace_back(a, b, halfWidth, height);
        // The mirror image keeps the width and height, so both sides meet the same obstacle.
        walls.emplace_back(Espelho(def, a), Espelho(def, b), halfWidth, height);
    }
    return walls;
}

JungleSites BuildJungleSites(const MapDefinition& def, const WallField& walls) {
    const MapDerivation::Selva half = MapDerivation::DerivarSelva(def, TooNearAWall(def, walls));
    return {.camps = ParesEspelhados(def, half.camps),
            .blueBuffs = ParesEspelhados(def, half.blueBuffs),
            .redBuffs = ParesEspelhados(def, half.redBuffs)};
}

MapSpec BuildMapSpec(const MapDefinition& def, const WallField& walls) {
    const auto pits = MapDerivation::DerivarObjetivos(def, TooNearAWall(def, walls));
    return MapSpec::FromDefinition(def, pits.objetivoA, pits.objetivoB);
}

std::vector<LanePath> RotasDaDefinicao(const MapDefinition& def) {
    std::vector<LanePath> paths;
    for (const MapaRotaDto& route : def.Rotas) {
        // PointOnLane reads the last point of a path, so a path needs at least one.
        if (route.Pontos.empty()) throw StateError(fmt::format("Mapa '{}': rota vazia.", def.Id));
        LanePath& path = paths.emplace_back();
        for (const MapaPontoDto point : route.Pontos) path.push_back(ToSimVec2(point));
    }
    return paths;
}

// Routes written in the definition take precedence, and are derived from the walls only when it
// has none. The count is checked before the three paths are read by index.
std::array<LanePath, LaneCount> BuildLanes(const MapDefinition& def, const WallField& walls) {
    const std::vector<LanePath> paths =
        def.Rotas.empty() ? MapDerivation::DerivarRotas(def, TooNearAWall(def, walls))
                          : RotasDaDefinicao(def);
    if (paths.size() != LaneCount) {
        throw StateError(fmt::format("Mapa '{}': o esqueleto competitivo exige 3 rotas; vieram {}.",
                                     def.Id, paths.size()));
    }
    return {paths[0], paths[1], paths[2]};
}

// Works on its own copy, so the lanes passed in keep their direction.
std::array<LanePath, LaneCount> Reversed(std::array<LanePath, LaneCount> lanes) {
    for (LanePath& lane : lanes) std::ranges::reverse(lane);
    return lanes;
}

std::vector<BushZone> BuildBushes(const MapDefinition& def) {
    std::vector<BushZone> bushes;
    for (const SimVec2 center : ParesEspelhados(def, def.MeiasMoitas)) {
        bushes.push_back({.Center = center, .Radius = BushRadius});
    }
    return bushes;
}

}  // namespace

// Members are initialised in the order the class declares them, not the order written here. The
// declarations must therefore keep def before walls, walls before whatever is tested against them,
// laneT1 before laneT2 and the corridors, and map before occlusao.
Terrain::Terrain(const MapDefinition& definition)
    : def(WithinTheGridSearch(definition)),
      walls(def.Tamanho, BuildWalls(def)),
      jungle(BuildJungleSites(def, walls)),
      map(BuildMapSpec(def, walls)),
      laneT1(BuildLanes(def, walls)),
      laneT2(Reversed(laneT1)),
      corridors{LaneCorridor(def.Tamanho, laneT1[0]), LaneCorridor(def.Tamanho, laneT1[1]),
                LaneCorridor(def.Tamanho, laneT1[2])},
      bushes(BuildBushes(def)),
      occlusao(def.Tamanho, map.NavigationCellSize, walls.Segments()) {}

// Where bushes overlap, the first in the list wins; -1 means that the point is in none.
int Terrain::BushAt(SimVec2 p) const {
    for (std::size_t i = 0; i < bushes.size(); ++i) {
        if (Within(p, bushes[i].Center, bushes[i].Radius)) return static_cast<int>(i);
    }
    return -1;
}

// The fraction is of the path's length, not of its points. With segments of 6 and 4, a fraction of
// 0.8 leaves 8 to walk: 6 use up the first, and the remaining 2 end halfway along the second.
SimVec2 PointOnLane(const LanePath& path, Fix fraction) {
    Fix total;
    for (std::size_t i = 1; i < path.size(); ++i) total += (path[i] - path[i - 1]).Magnitude();

    Fix remaining = total * fraction;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const SimVec2 segment = path[i] - path[i - 1];
        const Fix length = segment.Magnitude();
        // Repeated points make a segment of no length, which would be divided by below when
        // nothing remains.
        if (length == Fix::Zero) continue;
        if (length >= remaining) return path[i - 1] + segment * (remaining / length);
        remaining -= length;
    }
    // Reached when rounding or a fraction above 1 leaves some distance over, or when the path has
    // no length.
    return path.back();
}

}  // namespace kvr
