// Clamping, rounding and wrapping arithmetic that is defined for every input.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

namespace kvr {

// Unlike std::clamp this accepts crossed bounds, as a tiny window produces; the lower is tested
// first. A value that is not a number comes out as the lower bound (the upper, if the lower is not
// one either), so that no NaN passes; a bound that is not a number bounds nothing.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    if constexpr (std::is_floating_point_v<T>) {
        if (value != value) return low == low ? low : high == high ? high : T{};
    }
    return value < low ? low : value > high ? high : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

// The fraction is clamped to 0..1.
constexpr float Lerp(float from, float to, float fraction) {
    return from + (to - from) * Clamp01(fraction);
}

// Where the value lies between the two, clamped to 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

// From one to the other, easing in and out; the fraction is clamped to 0..1.
constexpr float SmoothStep(float from, float to, float fraction) {
    const float t = Clamp01(fraction);
    return from + (to - from) * t * t * (3.0f - 2.0f * t);
}

constexpr float MoveTowards(float from, float to, float maxStep) {
    return from + Clamp(to - from, -maxStep, maxStep);
}

// The floored modulo: 0..length also for negative values.
float Repeat(float value, float length);
constexpr int FloorMod(int value, int length) {
    const int rest = value % length;
    return rest < 0 ? rest + length : rest;
}

// Halves go to the even neighbour.
double RoundHalfEven(double value);

// These saturate at the limits of int, and give 0 for a NaN.
int RoundToInt(double value);  // halves go to the even neighbour
int FloorToInt(double value);
int CeilToInt(double value);
int TruncateToInt(double value);

// Two's-complement arithmetic, for counters and hashes that outside data can push past the limit.
template <class T>
constexpr T WrappingAdd(T a, std::type_identity_t<T> b) {
    using Unsigned = std::make_unsigned_t<T>;
    return static_cast<T>(static_cast<Unsigned>(a) + static_cast<Unsigned>(b));
}

template <class T>
constexpr T WrappingSub(T a, std::type_identity_t<T> b) {
    using Unsigned = std::make_unsigned_t<T>;
    return static_cast<T>(static_cast<Unsigned>(a) - static_cast<Unsigned>(b));
}

template <class T>
constexpr T WrappingMul(T a, std::type_identity_t<T> b) {
    return static_cast<T>(static_cast<std::uint64_t>(a) * static_cast<std::uint64_t>(b));
}

// Decimal digits after an optional sign, with ASCII white space allowed around them.
std::optional<std::int32_t> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);

// A finite decimal number with a point, whatever the locale.
std::optional<double> ParseDouble(std::string_view text);

}  // namespace kvr
