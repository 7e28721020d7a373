// Plays a match out with nobody watching, and fingerprints how it went.
#pragma once

#include <cstdint>

namespace kvr {

class Match;

// Half an hour.
inline constexpr int PlayoutTickLimit = 54'000;

struct Playout {
    // Of the state after every tick: two machines agree on it only if they played the same match.
    std::uint64_t hash = 0;
    int peakUnits = 0;
};

// Steps until the outcome is decided or the match's tick reaches the limit.
Playout PlayOut(Match& match, int tickLimit = PlayoutTickLimit);

}  // namespace kvr
