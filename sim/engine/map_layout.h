// A few facts of the default map, for battlefield art that has no match at hand.
#pragma once

#include <span>
#include <utility>
#include <vector>

#include "sim/engine/map_library.h"
#include "sim/engine/map_spec.h"

namespace kvr {

class MapLayout {
public:
    using Point = std::pair<int, int>;

    static const MapDefinition& Def() { return MapLibrary::Padrao(); }
    static int Size() { return Def().Tamanho; }
    static Fix RiverHalfWidth() { return Fix::Ratio(Def().RioMeiaLarguraX10, 10); }

    static SimVec2 V(int x, int y) { return SimVec2::FromInts(x, y); }
    static SimVec2 Mirror(SimVec2 p) { return MirrorAcross(Fix::FromInt(Size()), p); }

    // As written in the definition: empty when it leaves the jungle to derivation.
    static std::vector<Point> HalfCamps() { return PontosDe(Def().MeiosCamps); }
    static std::vector<Point> HalfBlueBuff() { return PontosDe(Def().MeiosBuffsAzuis); }
    static std::vector<Point> HalfRedBuff() { return PontosDe(Def().MeiosBuffsVermelhos); }

    static std::vector<Point> PontosDe(std::span<const MapaPontoDto> points);

    // Each point followed by its mirror image.
    static std::vector<SimVec2> MirrorPairs(std::span<const Point> half);
};

}  // namespace kvr
