// Which units each side saw at the last vision update.
#pragma once

#include <array>
#include <vector>

#include "sim/engine/enums.h"
#include "sim/engine/unit.h"

namespace kvr {

class UnitLocator;
class UnitRegistry;
struct Terrain;

class Vision {
public:
    void Update(const Terrain& terrain, const UnitRegistry& units, const UnitLocator& locator);

    bool CanSee(TeamSide team, const Unit& u) const {
        if (u.Team == team || u.RevealedTicks > 0) return u.Living();
        return u.InvisibleTicks <= 0 && static_cast<std::size_t>(u.Id) < lastSeen.size() &&
               lastSeen[u.Id][SideIndex(team)] == update;
    }

private:
    static bool Sees(const Terrain& terrain, const Unit& observer, const Unit& target);

    int update = 0;
    // By unit id and side: the update at which the side last saw the unit.
    std::vector<std::array<int, 2>> lastSeen;
};

}  // namespace kvr
