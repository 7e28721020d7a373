/*
 * Checks which date texts ParseDateTime reads as Unix milliseconds and which it refuses.
 */
#include "base/date_time.h"

#include <gtest/gtest.h>

namespace kvr {
namespace {

TEST(DateTime, ReadsOffsetsAndFractions) {
    constexpr std::int64_t LeapDayNoon = 1'709'208'000'000;
    // Text without an offset counts as UTC, and a bare date as its midnight. The fraction .2509999
    // is cut to 250 ms, not rounded to 251; 01:30:01 at +13:30 is 12:00:01 of the day before.
    const std::pair<const char*, std::int64_t> cases[] = {
        {"2024-02-29T12:00:00Z", 0},
        {"2024-02-29 12:00", 0},
        {"2024-02-29T09:00:00.2509999-03:00", 250},
        {"2024-03-01T01:30:01+1330", 1000},
        {"2024-03-01", 12 * 3'600'000}};
    for (const auto& [text, after] : cases)
        EXPECT_EQ(ParseDateTime(text), LeapDayNoon + after) << text;
}

TEST(DateTime, RefusesWhatIsNoMoment) {
    for (const char* text : {"", "soon", "2023-02-29T12:00:00Z", "2024-02-29T24:00:00Z",
                             "2024-02-29T12:00:00.Z", "2024-02-29T12:00:00Z!", "2024-2-9"}) {
        EXPECT_FALSE(ParseDateTime(text)) << text;
    }
}

}  // namespace
}  // namespace kvr
