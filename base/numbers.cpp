/*
 * Rounds, saturates and parses numbers. The functions that give an int round first and end in
 * TruncateToInt; the parsers end in Parse, which takes the whole text or nothing.
 */
#include "base/numbers.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace kvr {
namespace {

template <class T>
std::optional<T> Parse(std::string_view text) {
    constexpr std::string_view Blanks = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(Blanks) - first + 1);
    // from_chars takes a minus but no plus. "+-5" keeps its plus and so fails, where it would
    // otherwise pass as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    T value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace

float Repeat(float value, float length) {
    // -1 with length 3 gives 2. A tiny negative value can round up to length itself. A length of 0
    // makes a NaN, which Clamp turns into 0.
    return Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

double RoundHalfEven(double value) {
    return std::rint(value);  // nothing in the game changes the default rounding mode
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Casting a double beyond int's range is undefined, hence the clamp. NaN is tested apart, as
    // Clamp would make it the lowest int.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp(value, Limits::min(), Limits::max()));
}

int RoundToInt(double value) {
    return TruncateToInt(RoundHalfEven(value));
}

int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

std::optional<std::int32_t> ParseInt(std::string_view text) {
    return Parse<std::int32_t>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    const std::optional<double> value = Parse<double>(text);
    // from_chars also reads "inf" and "nan".
    return value && std::isfinite(*value) ? value : std::nullopt;
}

}  // namespace kvr
