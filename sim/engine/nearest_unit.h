// Keeps the nearest of the units offered to it.
#pragma once

#include <cstdint>
#include <tuple>

#include "sim/engine/unit.h"

namespace kvr {

// Of equally near units the lowest id wins, which is also the earliest in any list of the match.
class NearestUnit {
public:
    // Nearness decides only between units of the same rank; a higher rank always wins.
    void Offer(Unit* unit, Fix distanceSq, int rank = 0) {
        const Key key(-rank, distanceSq.Raw, unit->Id);
        if (best && bestKey < key) return;
        best = unit;
        bestKey = key;
    }

    Unit* Get() const { return best; }

private:
    using Key = std::tuple<int, std::int64_t, int>;

    Unit* best = nullptr;
    Key bestKey;
};

}  // namespace kvr
