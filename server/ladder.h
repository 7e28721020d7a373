// The arithmetic of ranked play: Elo ratings, divisions and their tiers.
#pragma once

#include <string>

namespace kvr::server {

inline constexpr int StartingRating = 1200;
inline constexpr int CalibrationMatches = 5;

enum class MatchResult { Defeat, Draw, Victory };

// Calibration matches move the rating twice as far.
int RatingChange(int rating, int rivalRating, MatchResult result, bool calibrating);

struct Division {
    const char* name;
    int from;  // its lowest rating
    int seasonReward;
};

struct Rank {
    const Division& division;
    const Division& next;  // the top division is its own next
    int tier;      // 1 at the top of the division to 4; 0 in the top division, which has none
    int progress;  // percent of the tier

    // "Platina IV"
    std::string Label() const;
};

Rank RankOf(int rating);

}  // namespace kvr::server
