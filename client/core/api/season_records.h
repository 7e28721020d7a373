// What the server says of the ranked season. Field names are the JSON keys.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kvr::api {

struct SeasonInfo {
    std::string seasonId;
    std::string startsAt;  // ISO 8601, with an offset
    std::string endsAt;
    int requiredMatchesForReward = 0;
};

struct Ranked {
    std::string seasonId;
    int rating = 0;
    int ratingDeviation = 0;
    float volatility = 0;
    std::string division;
    int tier = 0;              // within the division; 0 when it has none
    int divisionProgress = 0;  // percent of the tier
    int calibrationRemaining = 0;
    int matches = 0;
    int wins = 0;
    int peakRating = 0;
    std::string lastRankedAt;
    std::optional<SeasonInfo> season;
};

// One past season.
struct RankedHistory {
    int peakRating = 0;
    std::string peakDivision;
    int matches = 0;
    int wins = 0;
    int rewardFragments = 0;
};

struct LeaderboardEntry {
    int position = 0;  // from 1
    std::string accountId;
    int rating = 0;
    std::string division;
    int wins = 0;
    bool isCurrentPlayer = false;
    std::string codename;
};

struct SeasonOverview {
    std::optional<Ranked> ranked;
    std::string rewardStatus;  // "guaranteed", "calibration", or else matches are missing
    int guaranteedRewardFragments = 0;
    std::string nextRewardDivision;
    int nextRewardFragments = 0;
    std::vector<RankedHistory> history;
    std::vector<LeaderboardEntry> leaderboard;
};

}  // namespace kvr::api
