// The simulation's only fractional number: 64 bits, 32 of them after the point.
#pragma once

#include <cmath>
#include <compare>
#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>

namespace kvr {

// The quotient of high * 2^64 + low by a divisor larger than high, in one instruction where the
// processor has one: the compiler calls a library routine, as the quotient might not fit.
inline std::uint64_t DivideWide(std::uint64_t high, std::uint64_t low, std::uint64_t divisor) {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    asm("divq %[divisor]" : "+a"(low), "+d"(high) : [divisor] "r"(divisor) : "cc");
    return low;
#else
    return static_cast<std::uint64_t>(((static_cast<unsigned __int128>(high) << 64) | low) /
                                      divisor);
#endif
}

// Products round down and quotients round toward zero, so regrouping an expression changes its
// result. Overflow wraps. Nothing converts to or from a Fix implicitly.
struct Fix {
    static constexpr int FractionBits = 32;
    static const Fix Zero;
    static const Fix One;

    std::int64_t Raw = 0;

    constexpr Fix() = default;

    static constexpr Fix FromRaw(std::int64_t raw) {
        Fix value;
        value.Raw = raw;
        return value;
    }
    static constexpr Fix FromInt(int value) { return FromRaw(std::int64_t{value} << FractionBits); }
    static Fix FromInt(std::floating_point auto) = delete;
    static constexpr Fix Ratio(int numerator, int denominator) {
        if (denominator == 0) FailDivisionByZero();
        return FromRaw(FromInt(numerator).Raw / denominator);
    }

    // The exact root, rounded down. Throws for a negative value.
    static Fix Sqrt(Fix value) {
        if (value.Raw < 0) FailNegativeRoot();
        // The processor's root is off by far less than one raw unit, so rounding it to the nearest
        // gives the answer or one more. Integers settle which: no machine can disagree. The
        // estimate stays below 2^48, where adding a half is exact, so truncating the sum rounds
        // halves away from zero without a library call.
        const double estimate = std::sqrt(static_cast<double>(value.Raw)) * 0x1p16;
        const auto root =
            static_cast<std::int64_t>(estimate + 0.5);  // NOLINT(bugprone-incorrect-roundings)
        return FromRaw(root - (Wide{root} * root > Wide{value.Raw} << FractionBits ? 1 : 0));
    }

    constexpr int Floor() const { return static_cast<int>(Raw >> FractionBits); }
    constexpr Fix Squared() const { return *this * *this; }

    // For showing a value; the simulation itself never leaves the integers.
    constexpr double ToDouble() const { return static_cast<double>(Raw) * 0x1p-32; }
    std::string ToString() const;

    // The defaulted comparison has no pointer in it; the check misreads its generated zero.
    friend constexpr auto operator<=>(Fix, Fix) = default;  // NOLINT(modernize-use-nullptr)

    friend constexpr Fix operator+(Fix a, Fix b) { return Wrap(a.Bits() + b.Bits()); }
    friend constexpr Fix operator-(Fix a, Fix b) { return Wrap(a.Bits() - b.Bits()); }
    friend constexpr Fix operator-(Fix a) { return Wrap(0 - a.Bits()); }
    friend constexpr Fix operator*(Fix a, Fix b) {
        return FromRaw(static_cast<std::int64_t>((Wide{a.Raw} * b.Raw) >> FractionBits));
    }
    // Throws for a zero divisor and for a quotient that does not fit.
    friend constexpr Fix operator/(Fix a, Fix b) {
        if (b.Raw == 0) FailDivisionByZero();
        if (!std::is_constant_evaluated()) return Quotient(a, b);
        const Wide quotient = (Wide{a.Raw} << FractionBits) / b.Raw;
        if (quotient != static_cast<std::int64_t>(quotient)) FailOverflow();
        return FromRaw(static_cast<std::int64_t>(quotient));
    }

    // The same as part / whole where 0 <= part <= whole and whole > 0, with no need for checks.
    static Fix Share(Fix part, Fix whole) {
        return Wrap(DivideWide(part.Bits() >> (64 - FractionBits), part.Bits() << FractionBits,
                               whole.Bits()));
    }

    constexpr Fix& operator+=(Fix other) { return *this = *this + other; }
    constexpr Fix& operator-=(Fix other) { return *this = *this - other; }

private:
    using Wide = __int128;

    constexpr std::uint64_t Bits() const { return static_cast<std::uint64_t>(Raw); }
    // The same as the wide division, from the magnitudes: a quotient too large for 64 bits is
    // caught before dividing, and one too large for a Fix after.
    static Fix Quotient(Fix a, Fix b) {
        const std::uint64_t dividend = a.Raw < 0 ? 0 - a.Bits() : a.Bits();
        const std::uint64_t divisor = b.Raw < 0 ? 0 - b.Bits() : b.Bits();
        const std::uint64_t high = dividend >> (64 - FractionBits);
        if (high >= divisor) FailOverflow();
        const std::uint64_t quotient = DivideWide(high, dividend << FractionBits, divisor);
        const bool negative = (a.Raw < 0) != (b.Raw < 0);
        if (quotient > (std::uint64_t{1} << 63) - (negative ? 0 : 1)) FailOverflow();
        return Wrap(negative ? 0 - quotient : quotient);
    }
    static constexpr Fix Wrap(std::uint64_t bits) {
        return FromRaw(static_cast<std::int64_t>(bits));
    }
    [[noreturn]] static void FailDivisionByZero();
    [[noreturn]] static void FailOverflow();
    [[noreturn]] static void FailNegativeRoot();
};

inline constexpr Fix Fix::Zero = Fix::FromRaw(0);
inline constexpr Fix Fix::One = Fix::FromInt(1);

}  // namespace kvr
