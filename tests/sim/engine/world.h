// An arena in which the whole match is stepped, with heroes that stay where they are put.
#pragma once

#include <algorithm>
#include <limits>

#include "tests/sim/arena.h"

namespace kvr::test {

class World : public Arena {
protected:
    // Neither moves, attacks nor casts.
    Unit& Statue(TeamSide team, SimVec2 pos, UnitType type = UnitType::Hero) {
        Unit& unit = type == UnitType::Hero ? Hero(team, pos) : Place(type, team, pos);
        unit.StunnedTicks = std::numeric_limits<int>::max();
        return unit;
    }

    void Step(int ticks = 1) {
        for (int i = 0; i < ticks; ++i) match.Step();
    }

    // Skips the time in between, with whatever would have happened in it.
    void StepAt(int tick) {
        match.Tick = tick - 1;
        match.Step();
    }

    // The victim falls in the next step.
    void Strike(Unit& victim, const Unit* killer = nullptr) {
        victim.PendingDamage = 100'000;
        if (killer) match.RecordHeroDamage(*killer, victim);
    }

    Unit* Find(UnitType type, TeamSide team, int lane = -1, int tier = 0) const {
        const auto found = std::ranges::find_if(match.Units(), [&](const Unit* u) {
            return u->Type == type && u->Team == team && u->LaneId == lane && u->Tier == tier;
        });
        return found == match.Units().end() ? nullptr : *found;
    }
};

}  // namespace kvr::test
