// Keeps the nearest of the units offered to it.
#pragma once

#include "sim/engine/fix.h"

namespace kvr {

class Unit;

// Of equally near units the first stays. Lists are in id order, so that is also the lowest id.
class NearestUnit {
public:
    // Nearness decides only between units of the same rank; a higher rank always wins.
    void Offer(Unit* unit, Fix distanceSq, int rank = 0) {
        if (best && (rank < bestRank || (rank == bestRank && distanceSq >= bestDistanceSq))) return;
        best = unit;
        bestDistanceSq = distanceSq;
        bestRank = rank;
    }

    Unit* Get() const { return best; }

private:
    Unit* best = nullptr;
    Fix bestDistanceSq;
    int bestRank = 0;
};

}  // namespace kvr
