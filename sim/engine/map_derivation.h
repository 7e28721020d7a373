// Works out from a map's walls what its definition leaves open: lanes, objective pits and jungle.
#pragma once

#include <vector>

#include "contract/map_definition.h"
#include "sim/engine/walk_grid.h"

namespace kvr {

// `bloqueado` tells whether a point is too near a wall to walk on. A map that leaves no room for
// what is asked throws a StateError that names it.
class MapDerivation {
public:
    struct Objetivos {
        SimVec2 objetivoA;  // the demon's pit, on the top lane's side
        SimVec2 objetivoB;  // the dragon's
    };

    // Team 1's half only.
    struct Selva {
        std::vector<MapaPontoDto> camps;
        std::vector<MapaPontoDto> blueBuffs;
        std::vector<MapaPontoDto> redBuffs;
    };

    // Middle, top and bottom, each from Team 1's base to Team 2's.
    static std::vector<std::vector<SimVec2>> DerivarRotas(const MapDefinition& def,
                                                          const PointTest& bloqueado);

    // These two keep what the definition gives, provided that it gives all of it.
    static Objetivos DerivarObjetivos(const MapDefinition& def, const PointTest& bloqueado);
    static Selva DerivarSelva(const MapDefinition& def, const PointTest& bloqueado);
};

constexpr SimVec2 ToSimVec2(MapaPontoDto point) {
    return SimVec2::FromInts(point.X, point.Y);
}

}  // namespace kvr
