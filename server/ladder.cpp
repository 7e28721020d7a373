/*
 * Computes how a match changes a rating, and which division, tier and progress a rating stands
 * for. Both are plain calculations over the constants below, with no state kept between calls.
 */
#include "server/ladder.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"

namespace kvr::server {
namespace {

constexpr int TierPoints = 50;
constexpr int Tiers = 4;
constexpr int StakePoints = 32;
constexpr double EloScale = 400;

// In ascending order, as RankOf climbs it, and 200 apart, which is Tiers times TierPoints; a wider
// gap would push the tier below 1.
constexpr Division Divisions[] = {
    {.name = "Ferro", .from = 700, .seasonReward = 100},
    {.name = "Bronze", .from = 900, .seasonReward = 150},
    {.name = "Prata", .from = 1100, .seasonReward = 200},
    {.name = "Ouro", .from = 1300, .seasonReward = 250},
    {.name = "Platina", .from = 1500, .seasonReward = 300},
    {.name = "Diamante", .from = 1700, .seasonReward = 350},
    {.name = "Mestre", .from = 1900, .seasonReward = 400},
};

}  // namespace

int RatingChange(int rating, int rivalRating, MatchResult result, bool calibrating) {
    const double expected = 1 / (1 + std::pow(10, (rivalRating - rating) / EloScale));
    const double score = result == MatchResult::Victory ? 1 : result == MatchResult::Draw ? 0.5 : 0;
    // Between equals `expected` is 0.5, so a victory gives 16, or 32 while calibrating.
    const int change = RoundToInt((calibrating ? 2 : 1) * StakePoints * (score - expected));
    // A loss stops at zero: at rating 10, a change of -16 becomes -10.
    return std::max(change, -rating);
}

std::string Rank::Label() const {
    constexpr const char* Numerals[] = {"", " I", " II", " III", " IV"};
    return std::string(division.name) + Numerals[tier];
}

Rank RankOf(int rating) {
    const Division* const top = std::end(Divisions) - 1;
    const Division* division = Divisions;
    while (division != top && rating >= division[1].from) ++division;
    if (division == top) return {.division = *top, .next = *top, .tier = 0, .progress = 100};

    // Ratings below the first division count as its start.
    const int points = std::max(rating - division->from, 0);
    // Tiers count down to 1. A rating of 1130 is 30 points into Prata: tier 4, progress 60; 1299
    // is tier 1, progress 98.
    return {.division = *division,
            .next = division[1],
            .tier = Tiers - points / TierPoints,
            .progress = points % TierPoints * 100 / TierPoints};
}

}  // namespace kvr::server
