/*
 * Pins down the text, formatting and number helpers at their edges: malformed or split characters,
 * leftover placeholders, ties, crossed bounds and values that are no number. The cases give exact
 * results, so a changed rule shows as a different value.
 */
#include "base/text.h"

#include <gmock/gmock.h>

#include "base/format.h"
#include "base/numbers.h"

namespace kvr {
namespace {

using ::testing::ElementsAre;

TEST(Text, MalformedBytesBecomeOneReplacementForEachBrokenSequence) {
    // A sequence broken off after valid bytes, such as F0 9F 94, gives one replacement. Bytes that
    // cannot follow their lead, such as A0 after ED, are replaced one by one, which makes three
    // for the surrogate.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"ação 🔧", "ação 🔧"},
        {"a\xE2\x82z", "a\uFFFDz"},              // cut short; the next character survives
        {"\xC0\x80", "\uFFFD\uFFFD"},            // overlong
        {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},  // a surrogate
        {"\xF4\x90", "\uFFFD\uFFFD"},            // past the last character
        {"\xF0\x9F\x94", "\uFFFD"},
    };
    for (const auto& [bytes, repaired] : cases) EXPECT_EQ(RepairUtf8(bytes), repaired);
}

TEST(Text, LimitsAndOrderCountUtf16Units) {
    EXPECT_EQ(Utf16Length("é🔧"), 3);
    // The wrench takes two UTF-16 units, so a limit of 2 would split it after the one unit of the
    // letter; it is left out whole.
    EXPECT_EQ(Utf16Prefix("é🔧x", 2), "é");
    EXPECT_EQ(Utf16Prefix("é🔧x", 3), "é🔧");
    EXPECT_EQ(FromUtf16(ToUtf16("é🔧")), "é🔧");
    EXPECT_EQ(FromUtf16(std::u16string(1, 0xD83D)), "\uFFFD");
    // The wrench starts with the unit 0xD83D, below 0xFF21, although its code point is the higher
    // one.
    EXPECT_LT(CompareOrdinal("🔧", "\uFF21"), 0);  // the other way round in UTF-8
}

TEST(Text, CaseSpaceAndGraphemesAreUnicode) {
    EXPECT_EQ(ToUpper("Ignição"), "IGNIÇÃO");
    EXPECT_EQ(RemoveAccents("Ignição"), "Ignicao");
    EXPECT_EQ(Trim("\u00A0\t a b\u2003\n"), "a b");
    EXPECT_TRUE(IsBlank("\u3000 "));
    // A letter with its combining accent is one grapheme, and so is a flag made of two regional
    // indicators.
    EXPECT_THAT(Graphemes("e\u0301🇧🇷x"), ElementsAre("e\u0301", "🇧🇷", "x"));
    EXPECT_THAT(Split("a||b|", '|'), ElementsAre("a", "", "b", ""));
}

TEST(Format, FillsPlaceholdersOnce) {
    EXPECT_EQ(Format("{1}:{0:00}", 7, "t"), "t:07");
    // The minus sign does not count towards the two digits, and a longer number is not cut.
    EXPECT_EQ(Format("{0:00} {1:00}", -3, 123), "-03 123");
    // Inserted text is not searched for placeholders again.
    EXPECT_EQ(Format("{0} {1}", "{1}", "x"), "{1} x");
    // Doubled braces stand for single ones; an index without an argument and an unclosed brace
    // stay as they are.
    EXPECT_EQ(Format("{{0}} {2} {", 1), "{0} {2} {");
    EXPECT_EQ(GroupThousands(-1234567, '.'), "-1.234.567");
    EXPECT_EQ(GroupThousands(-999, '.'), "-999");
}

TEST(Numbers, RoundingIsHalfToEvenAndSaturates) {
    // Ties go to the even neighbour: 2.5 down to 2, 3.5 up to 4.
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
    EXPECT_EQ(RoundToInt(-0.5), 0);
    EXPECT_EQ(RoundToInt(1e30), INT_MAX);
    EXPECT_EQ(FloorToInt(std::numeric_limits<double>::quiet_NaN()), 0);
}

// Crossed bounds, as a tiny window makes them, give the lower, and a value that is no number a
// bound.
TEST(Numbers, AClampHoldsCrossedBoundsAndLetsNoNaNThrough) {
    constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float value, low, high, clamped;
    };
    // A NaN value gives the low bound, or the high one if low is NaN too, and 0 when no number is
    // left.
    const Case cases[] = {
        {5, 0, 10, 5},      {-1, 0, 10, 0}, {11, 0, 10, 10},    {5, 10, 0, 10},   {NaN, 0, 10, 0},
        {NaN, NaN, 10, 10}, {5, NaN, 3, 3}, {NaN, NaN, NaN, 0}, {NaN, 10, 0, 10},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Clamp(c.value, c.low, c.high), c.clamped)
            << c.value << " in " << c.low << ".." << c.high;
    }
    EXPECT_EQ(Clamp01(NaN), 0);
    EXPECT_EQ(Lerp(2, 4, NaN), 2);
}

TEST(Numbers, ParsingTakesTheWholeTextOrNothing) {
    EXPECT_EQ(ParseInt(" +12\n"), 12);
    EXPECT_EQ(ParseInt("-2147483648"), INT_MIN);
    for (const char* bad : {"", "+", "+-1", "1 2", "1.0", "2147483648"})
        EXPECT_FALSE(ParseInt(bad)) << bad;
    EXPECT_FALSE(ParseDouble("nan"));
}

}  // namespace
}  // namespace kvr
