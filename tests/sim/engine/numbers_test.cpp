/*
 * Pins down the arithmetic the simulation rests on: the fixed-point Fix, the random generator and
 * the clock that turns elapsed time into ticks. Fix holds a 64-bit raw value with 32 fraction
 * bits, and its quotients and roots are compared with exact 128-bit sums over chosen edge values
 * and, for roots, random ones. The generator and clock tests follow state from call to call, so
 * the order of the calls within them matters.
 */
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "base/error.h"
#include "sim/engine/det_random.h"
#include "sim/engine/sim_clock.h"
#include "sim/engine/sim_vec2.h"

namespace kvr {
namespace {

constexpr Fix Largest = Fix::FromRaw(std::numeric_limits<std::int64_t>::max());

TEST(Fix, ProductsRoundDownAndQuotientsTowardZero) {
    // 2.6 times 2^32 is 11166914969.6, and the fraction is dropped.
    EXPECT_EQ(Fix::Ratio(26, 10).Raw, 11166914969);
    EXPECT_EQ(Fix::Ratio(-1, 3).Raw, -1431655765);
    // Half of the smallest negative step is -0.5 raw, which a product rounds down to -1. The
    // quotient of -3 raw by 2 below is -1.5 raw and goes to -1, towards zero.
    EXPECT_EQ((Fix::FromRaw(-1) * Fix::Ratio(1, 2)).Raw, -1);
    EXPECT_EQ(Fix::Ratio(7, 2) * Fix::FromInt(-2), Fix::FromInt(-7));
    EXPECT_EQ((Fix::FromRaw(-3) / Fix::FromInt(2)).Raw, -1);
    EXPECT_EQ((Fix::FromInt(-1) / Fix::Ratio(3, 2)).Raw, -2863311530);
    // Addition wraps: one step past the largest value is the smallest one, with no exception.
    EXPECT_EQ(Largest + Fix::FromRaw(1), -Largest - Fix::FromRaw(1));
}

TEST(Fix, RefusesWhatHasNoAnswer) {
    EXPECT_THROW(Fix::One / Fix::Zero, ArgumentError);
    EXPECT_THROW(Fix::Ratio(1, 0), ArgumentError);
    // Dividing by a half doubles the value, which no longer fits in 64 bits.
    EXPECT_THROW(Largest / Fix::Ratio(1, 2), ArgumentError);
    EXPECT_THROW(Fix::Sqrt(Fix::FromRaw(-1)), ArgumentError);
}

// Every pairing of magnitudes either side of where a quotient stops fitting, against the wide
// division worked out here.
TEST(Fix, QuotientsAgreeWithWideDivisionUpToOverflow) {
    constexpr std::int64_t Min = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t Max = std::numeric_limits<std::int64_t>::max();
    // Raw 2^31 is the value one half, so Half << 1 is the value one; the entries around them sit
    // on either side of those magnitudes.
    constexpr std::int64_t Half = std::int64_t{1} << 31;
    const std::int64_t dividends[] = {
        0,     1,         -1,        3,           Half - 1,        Half,
        -Half, -Half - 1, Half << 1, 12345678901, -98765432198765, Max / 3,
        Max,   Min + 1,   Min};
    const std::int64_t divisors[] = {
        1, -1, 2, -3, Half, Half << 1, -(Half << 1), (Half << 1) + 1, 7777777777, Max, Min};
    for (const std::int64_t a : dividends) {
        for (const std::int64_t b : divisors) {
            // The dividend is at most 2^63 in magnitude, so scaled by 2^32 it stays within 2^95
            // and cannot overflow here. The division truncates towards zero, as Fix must.
            const __int128 wide = (static_cast<__int128>(a) * (__int128{1} << 32)) / b;
            SCOPED_TRACE(testing::Message() << a << " / " << b);
            // A quotient that changes when narrowed to 64 bits does not fit, and the operator has
            // to throw. The smallest value over raw -1 is such a case.
            if (wide != static_cast<std::int64_t>(wide)) {
                EXPECT_THROW(Fix::FromRaw(a) / Fix::FromRaw(b), ArgumentError);
            } else {
                EXPECT_EQ((Fix::FromRaw(a) / Fix::FromRaw(b)).Raw, static_cast<std::int64_t>(wide));
            }
        }
    }
    // One quotient is forced to be worked out at compile time, the other is an ordinary call; both
    // must give the same raw value.
    constexpr Fix Folded = Fix::FromInt(-7) / Fix::Ratio(3, 2);
    EXPECT_EQ(Fix::FromInt(-7) / Fix::Ratio(3, 2), Folded);
}

// The unchecked share of a whole must be the checked quotient, up to the whole itself.
TEST(Fix, ShareOfAWholeIsItsQuotient) {
    constexpr std::int64_t Max = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t Half = std::int64_t{1} << 31;
    const std::int64_t magnitudes[] = {0,         1,           2,
                                       3,         Half - 1,    Half,
                                       Half + 1,  Half << 1,   (Half << 1) + 1,
                                       Half << 2, 12345678901, 98765432198,
                                       Max / 3,   Max - 1,     Max};
    for (const std::int64_t part : magnitudes) {
        for (const std::int64_t whole : magnitudes) {
            // This is what Share asks of its caller: a whole above zero and a part no larger than
            // it. The quotient then cannot exceed one, so no overflow check is needed.
            if (whole == 0 || part > whole) continue;
            SCOPED_TRACE(testing::Message() << part << " of " << whole);
            EXPECT_EQ(Fix::Share(Fix::FromRaw(part), Fix::FromRaw(whole)),
                      Fix::FromRaw(part) / Fix::FromRaw(whole));
        }
    }
}

TEST(Fix, SquareRootIsTheExactFloorAtEveryMagnitude) {
    // The raw root of raw / 2^32 is the floor of the square root of raw * 2^32, so it is tested by
    // squaring it and its successor. For the value 2 the product is 2^65, whose root is
    // 6074000999.
    const auto isFloor = [](std::int64_t raw) {
        const __int128 root = Fix::Sqrt(Fix::FromRaw(raw)).Raw;
        const __int128 square = __int128{raw} << 32;
        return root * root <= square && square < (root + 1) * (root + 1);
    };
    EXPECT_EQ(Fix::Sqrt(Fix::FromInt(2)).Raw, 6074000999);
    EXPECT_TRUE(isFloor(0));
    EXPECT_TRUE(isFloor(Largest.Raw));

    DetRandom rng(1);
    for (int i = 0; i < 20'000; ++i) {
        // Shifting by 1 to 63 keeps the number non-negative and spreads the samples over all
        // magnitudes.
        const auto any = static_cast<std::int64_t>(rng.NextRaw() >> (1 + i % 63));
        // Either side of a perfect square is where a floating-point root goes wrong.
        const std::int64_t square = (any >> 32) * (any >> 32);
        // The subtraction takes nothing from a square of zero, which would otherwise give a
        // negative input that Sqrt refuses.
        for (const std::int64_t raw : {any, square, square + 1, square - (square > 0)}) {
            ASSERT_TRUE(isFloor(raw)) << raw;
        }
    }
}

TEST(Fix, TextHasAtMostFourDecimals) {
    EXPECT_EQ(SimVec2(Fix::Ratio(1, 3), Fix::FromInt(20)).ToString(), "(0.3333, 20)");
    EXPECT_EQ(Fix::Ratio(-3, 2).ToString(), "-1.5");
    // A tie at the fifth decimal goes away from zero, as the pattern "0.####" rounds.
    EXPECT_EQ(Fix::Ratio(1, 32).ToString(), "0.0313");
    EXPECT_EQ(Fix::Ratio(-33, 32).ToString(), "-1.0313");
    // Rounding carries into the whole part, and trailing zeros go with the decimal point.
    EXPECT_EQ(Fix::Ratio(99999, 100000).ToString(), "1");
    // A negative value that rounds to zero loses its sign.
    EXPECT_EQ(Fix::FromRaw(-1).ToString(), "0");
    EXPECT_EQ(Fix::FromInt(-2147483647).ToString(), "-2147483647");
}

TEST(DetRandom, SeedsAreSignExtended) {
    EXPECT_EQ(DetRandom(0).State(), 33554433u);
    // Sign extension sets the upper 32 bits of the seed as well; widening -1 with zeros would
    // start from a different state.
    EXPECT_EQ(DetRandom(-1).NextRaw(), 0xaec23c65c6b8806u);
}

// A range of one value, a chance of 0 and a chance of 100 have fixed answers but still use up a
// draw, so changing a percentage to either extreme does not shift the numbers that follow.
TEST(DetRandom, OnlyAnEmptyRangeSparesADraw) {
    DetRandom rng(7);
    EXPECT_EQ(rng.Next(5, 2), 5);
    EXPECT_EQ(rng.Next(0, 1), 0);
    EXPECT_FALSE(rng.Chance(0));
    EXPECT_TRUE(rng.Chance(100));

    DetRandom threeDraws(7);
    for (int i = 0; i < 3; ++i) threeDraws.NextRaw();
    EXPECT_EQ(rng.State(), threeDraws.State());
}

TEST(SimClock, CarriesTheRemainderFromFrameToFrame) {
    SimClock clock(30);
    // At 30 ticks a second a tick lasts 33333.33 microseconds, so 33333 is just short of one.
    EXPECT_EQ(clock.Advance(33'333), 0);
    EXPECT_LT(clock.InterpolationAlpha(), 1.0f);
    EXPECT_EQ(clock.Advance(1), 1);
    // 33334 microseconds are two thirds of a microsecond past the tick, which is 0.00002 of its
    // length.
    EXPECT_FLOAT_EQ(clock.InterpolationAlpha(), 0.00002f);
    EXPECT_EQ(clock.Advance(1'000'000), 30);
    EXPECT_EQ(clock.CurrentTick, 31);

    EXPECT_THROW(clock.Advance(-1), ArgumentError);
    EXPECT_THROW(SimClock(0), ArgumentError);
}

}  // namespace
}  // namespace kvr
