// The simulation's only source of chance: a seeded xorshift64* generator.
#pragma once

#include <cstdint>

namespace kvr {

// The order of the draws is part of a match. C++ leaves the order of operands open, so never put
// two draws in one expression.
class DetRandom {
public:
    explicit constexpr DetRandom(int seed)
        : state(static_cast<std::uint64_t>(std::int64_t{seed}) * Multiplier + 1) {
        if (state == 0) state = StateInPlaceOfZero;
        Shift();
    }

    constexpr std::uint64_t NextRaw() {
        Shift();
        return state * Multiplier;
    }

    // An empty range gives its minimum without drawing.
    constexpr int Next(int minInclusive, int maxExclusive) {
        if (maxExclusive <= minInclusive) return minInclusive;
        const auto range = static_cast<std::uint64_t>(std::int64_t{maxExclusive} - minInclusive);
        return static_cast<int>(minInclusive + static_cast<std::int64_t>(NextRaw() % range));
    }

    // Draws even when the answer is certain.
    constexpr bool Chance(int percent) { return Next(0, 100) < percent; }

    constexpr std::uint64_t State() const { return state; }

private:
    static constexpr std::uint64_t Multiplier = 0x2545F4914F6CDD1D;
    static constexpr std::uint64_t StateInPlaceOfZero = 0x9E3779B97F4A7C15;

    constexpr void Shift() {
        state ^= state >> 12;
        state ^= state << 25;
        state ^= state >> 27;
    }

    std::uint64_t state;
};

}  // namespace kvr
