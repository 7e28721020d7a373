// Which units each side saw at the last vision update.
#pragma once

#include <array>
#include <set>

#include "sim/engine/enums.h"

namespace kvr {

class Unit;
class UnitRegistry;
struct Terrain;

class Vision {
public:
    void Update(const Terrain& terrain, const UnitRegistry& units);
    bool CanSee(TeamSide team, const Unit& u) const;

private:
    std::array<std::set<int>, 2> seen;
};

}  // namespace kvr
