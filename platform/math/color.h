// Colours, as they reach the screen: nothing converts between colour spaces.
#pragma once

#include <cstdint>

#include "base/numbers.h"

namespace kvr {

// Components are nominally 0..1; tints may exceed 1.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    // Zero here but 1 in the four-value constructor, so Color{} is invisible while Color(0, 0, 0)
    // is solid black.
    float a = 0;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}

    static constexpr Color White() { return {1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0}; }
    static constexpr Color Clear() { return {}; }
    static constexpr Color Gray(float level, float alpha = 1) {
        return {level, level, level, alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // Brighter or darker, keeping the alpha.
    constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }

    // The arithmetic clamps nothing, alpha included: White() + White() has an alpha of 2, and
    // ToColor32 cuts the excess.
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Scales the alpha as well, unlike Shaded: white times 0.5 has an alpha of 0.5, while
    // White().Shaded(0.5) keeps 1.
    constexpr Color operator*(float factor) const { return *this * Gray(factor, factor); }
    constexpr bool operator==(const Color&) const = default;
};

// The fraction is clamped to 0..1.
constexpr Color Lerp(Color from, Color to, float fraction) {
    return {Lerp(from.r, to.r, fraction), Lerp(from.g, to.g, fraction),
            Lerp(from.b, to.b, fraction), Lerp(from.a, to.a, fraction)};
}

// One pixel of an image.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr bool operator==(const Color32&) const = default;
};

inline Color32 ToColor32(Color color) {
    const auto byte = [](float level) {
        // Clamping comes first because a level of 1.5 would give about 382, which does not fit a
        // byte; it ends as 255. Rounding then takes 0.25, which is 63.75, to 64, where a bare cast
        // would cut it to 63.
        return static_cast<std::uint8_t>(RoundToInt(Clamp01(level) * 255));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

// Dividing by 255 rather than 256 makes a full byte exactly 1, and 51 comes out as 0.2.
constexpr Color ToColor(Color32 pixel) {
    return {pixel.r / 255.0f, pixel.g / 255.0f, pixel.b / 255.0f, pixel.a / 255.0f};
}

}  // namespace kvr
