/*
 * Checks how a rating maps to a rank and how a match's result moves it, at the edges.
 */
#include "server/ladder.h"

#include <gtest/gtest.h>

namespace kvr::server {
namespace {

TEST(Ladder, RatingsFallIntoDivisionsAndTiers) {
    // In a division 50 wide, 1542 is 42 past 1500: 84 percent.
    const std::tuple<int, const char*, int> cases[] = {
        {0, "Ferro IV", 0},    {899, "Ferro I", 98},     {1299, "Prata I", 98},
        {1300, "Ouro IV", 0},  {1542, "Platina IV", 84}, {1899, "Diamante I", 98},
        {1900, "Mestre", 100},
    };
    for (const auto& [rating, label, progress] : cases) {
        EXPECT_EQ(RankOf(rating).Label(), label);
        EXPECT_EQ(RankOf(rating).progress, progress) << rating;
    }
}

TEST(Ladder, AnUpsetMovesTheRatingFurther) {
    // As in Elo with a step of 32: a 400 gap expects about 0.09, so 32 * 0.91 is 29.
    EXPECT_EQ(RatingChange(1200, 1600, MatchResult::Victory, /*calibrating=*/false), 29);
    EXPECT_EQ(RatingChange(1600, 1200, MatchResult::Victory, /*calibrating=*/false), 3);
    EXPECT_EQ(RatingChange(1600, 1200, MatchResult::Draw, /*calibrating=*/false), -13);
    // The loss stops at the rating itself, leaving 0.
    EXPECT_EQ(RatingChange(5, 5, MatchResult::Defeat, /*calibrating=*/false), -5);
}

}  // namespace
}  // namespace kvr::server
