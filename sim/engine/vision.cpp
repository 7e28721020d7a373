/*
 * Marks a unit as seen by writing the number of the current update beside its id and the side that
 * saw it. CanSee compares that stamp with the latest number, so old sightings lapse without being
 * cleared. New entries start at zero, which matches no finished update.
 */
#include "sim/engine/vision.h"

#include "sim/engine/terrain.h"
#include "sim/engine/unit_locator.h"

namespace kvr {

void Vision::Update(const Terrain& terrain, const UnitRegistry& units, const UnitLocator& locator) {
    ++update;
    lastSeen.resize(units.NextId());
    for (const TeamSide team : PlayingSides) {
        Fix longestSight;
        for (const Unit* u : units.OfSide(team))
            longestSight = std::max(longestSight, u->SightRadius);

        for (const Unit* target : units.EnemyCandidates(team)) {
            const bool hidden = target->InvisibleTicks > 0 && target->RevealedTicks <= 0;
            if (hidden || !target->Living()) continue;
            // The box reaches as far as the side's longest sight, so that no observer is missed;
            // Sees then applies the observer's own radius.
            const bool seen = locator.AnyNear(
                team, Box::Around(target->Pos, longestSight),
                [&](const Unit& observer) { return Sees(terrain, observer, *target); });
            if (seen) lastSeen[target->Id][SideIndex(team)] = update;
        }
    }
}

bool Vision::Sees(const Terrain& terrain, const Unit& observer, const Unit& target) {
    if (!Within(target.Pos, observer.Pos, observer.SightRadius)) return false;
    if (!observer.Living() || observer.SightRadius == Fix::Zero) return false;
    // A target in a bush is seen only from the same bush, while an observer in a bush can see out.
    const int bush = terrain.BushAt(target.Pos);
    if (bush >= 0 && bush != terrain.BushAt(observer.Pos)) return false;
    return IsStructure(target.Type) || terrain.occlusao.LinhaDeVisao(observer.Pos, target.Pos);
}

}  // namespace kvr
