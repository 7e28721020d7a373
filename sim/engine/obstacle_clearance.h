// How far the walls and the structures lie from each square of the map: one cheap first answer
// for a disc's test against both, away from them.
#pragma once

#include <vector>

#include "sim/engine/clearance_map.h"
#include "sim/engine/map_spec.h"
#include "sim/engine/unit.h"
#include "sim/engine/unit_registry.h"

namespace kvr {

// A structure never moves, so the bounds only ever fall, as structures are added; one that falls
// or is removed leaves them lower than they need be, which is safe. Objectives can be pushed
// about, so they are not bounded but listed, to be tested where they stand.
class ObstacleClearance {
public:
    struct Objective {
        const Unit* body;
        Fix footprint;
    };

    ObstacleClearance(const MapSpec& map, const UnitRegistry& units, const ClearanceMap& walls)
        : map(map), units(units), bounds(map.SeparateFountains ? walls : ClearanceMap(0)) {}

    // Takes in the solid bodies added, and lets go of those removed, since the last call. Their
    // list only grows at its end, so its length and last body tell whether it has changed: a body
    // added since and still there is last in it, and otherwise it is shorter or the same.
    void CatchUp() {
        const UnitRegistry::List& solids = units.Solids();
        const int last = solids.empty() ? -1 : solids.back()->Id;
        if (solids.size() != seenCount || last != seenLast) TakeIn(solids, last);
    }

    // Whether no disc of the radius centred in the point's square can touch a wall or structure.
    bool SurelyClear(SimVec2 p, Fix radius) const { return bounds.SurelyClear(p, radius); }

    // Those in the registry at the last call, in id order.
    const std::vector<Objective>& Objectives() const { return objectives; }

private:
    [[gnu::noinline]] void TakeIn(const UnitRegistry::List& solids, int last) {
        objectives.clear();
        for (const Unit* body : solids) {
            if (!IsStructure(body->Type)) {
                objectives.push_back({.body = body, .footprint = map.Footprint(body->Type)});
            } else if (body->Id > lastStructure) {
                Lower(*body);
                lastStructure = body->Id;
            }
        }
        seenCount = solids.size();
        seenLast = last;
    }

    void Lower(const Unit& structure) {
        const Fix footprint = map.Footprint(structure.Type);
        const Box near =
            Box::Around(structure.Pos, footprint + ClearanceMap::Cap + ClearanceMap::HalfDiagonal);
        bounds.Lower(near, [&](SimVec2 centre) {
            return Fix::Sqrt(DistanceSq(centre, structure.Pos)) - footprint;
        });
    }

    const MapSpec& map;
    const UnitRegistry& units;
    ClearanceMap bounds;
    std::size_t seenCount = 0;
    int seenLast = -1;
    int lastStructure = -1;  // the bounds hold every structure up to this id
    std::vector<Objective> objectives;
};

}  // namespace kvr
