// Owns the units of a match and keeps the lists through which searches walk them.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "sim/engine/enums.h"

namespace kvr {

class Unit;

// Every list is in creation order, which is also the order of the ids. A unit keeps its address.
class UnitRegistry {
public:
    using List = std::vector<Unit*>;

    UnitRegistry();
    ~UnitRegistry();

    // Ids start at 0 and are never reused.
    int NextId() const { return static_cast<int>(byId.size()); }
    Unit& Add(std::unique_ptr<Unit> unit);

    // The unit leaves every list at once, but stays valid until FreeRemoved.
    void RemoveAt(std::size_t index);
    void FreeRemoved();
    // How many units have left the lists; until it changes, the lists only grow at their ends.
    std::size_t Removals() const { return removals; }

    Unit* Find(int id) const { return id >= 0 && id < NextId() ? byId[id].get() : nullptr; }

    const List& All() const { return units; }
    const List& OfSide(TeamSide side) const { return bySide[static_cast<std::size_t>(side)]; }
    const List& Heroes() const { return heroes; }
    const List& Structures() const { return structures; }
    // Structures and objectives: what may stand in a walker's way.
    const List& Solids() const { return solids; }
    // Camps, buffs and the two objectives.
    const List& NeutralBodies() const { return neutralBodies; }
    // Every unit of another side, neutral ones included.
    const List& EnemyCandidates(TeamSide side) const {
        return enemyCandidates[static_cast<std::size_t>(side)];
    }

private:
    template <class Visit>
    void ForEachListOf(const Unit& unit, Visit visit);

    std::vector<std::unique_ptr<Unit>> byId;
    std::vector<std::unique_ptr<Unit>> removed;
    List units;
    List heroes;
    List structures;
    List solids;
    List neutralBodies;
    std::array<List, 3> bySide;
    std::array<List, 3> enemyCandidates;
    std::size_t removals = 0;
};

}  // namespace kvr
