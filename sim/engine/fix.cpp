#include "sim/engine/fix.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include <fmt/core.h>

#include "base/error.h"

namespace kvr {

// Fifteen significant digits first, then half away from zero at the fourth decimal, so that 1/32
// reads 0.0313. Rounding the exact binary value would send every such tie to the even side.
std::string Fix::ToString() const {
    constexpr int Digits = 15;
    constexpr int Decimals = 4;
    constexpr std::int64_t Scale = 10'000;  // 10^Decimals
    const std::string scientific = fmt::format("{:.{}e}", std::abs(ToDouble()), Digits - 1);
    const std::string digits = scientific.substr(0, 1) + scientific.substr(2, Digits - 1);
    const int exponent = std::stoi(scientific.substr(Digits + 2));
    // The digit at index i stands for 10^(exponent - i).
    const auto digitAt = [&](int place) {
        const int i = exponent - place;
        return i >= 0 && i < Digits ? digits[i] - '0' : 0;
    };

    std::int64_t scaled = 0;  // in units of the last decimal kept
    for (int place = std::max(exponent, 0); place >= -Decimals; --place) {
        scaled = scaled * 10 + digitAt(place);
    }
    if (digitAt(-Decimals - 1) >= 5) ++scaled;
    if (scaled == 0) return "0";

    std::string text = fmt::format("{}{}", Raw < 0 ? "-" : "", scaled / Scale);
    if (const std::int64_t fraction = scaled % Scale; fraction != 0) {
        std::string decimals = fmt::format("{:04}", fraction);
        decimals.erase(decimals.find_last_not_of('0') + 1);
        text += "." + decimals;
    }
    return text;
}

void Fix::FailDivisionByZero() {
    throw ArgumentError("Divisão de Fix por zero.");
}

void Fix::FailNegativeRoot() {
    throw ArgumentError("Sqrt de Fix negativo.");
}

void Fix::FailOverflow() {
    throw ArgumentError("O quociente não cabe em um Fix.");
}

}  // namespace kvr
