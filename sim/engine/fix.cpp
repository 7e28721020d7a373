#include "sim/engine/fix.h"

#include <bit>

#include <fmt/core.h>

#include "base/error.h"

namespace kvr {

Fix Fix::Sqrt(Fix value) {
    if (value.Raw < 0) throw ArgumentError("Sqrt de Fix negativo.");
    if (value.Raw == 0) return Zero;
    const std::uint64_t bits = value.Bits();
    std::uint64_t root = 0;
    std::uint64_t remainder = 0;
    for (int shift = (static_cast<int>(std::bit_width(bits)) - 1) & ~1; shift >= -FractionBits;
         shift -= 2) {
        remainder = remainder * 4 + (shift >= 0 ? (bits >> shift) & 3 : 0);
        const std::uint64_t candidate = root * 4 + 1;
        root *= 2;
        if (remainder >= candidate) {
            remainder -= candidate;
            ++root;
        }
    }
    return Wrap(root);
}

std::string Fix::ToString() const {
    std::string text = fmt::format("{:.4f}", ToDouble());
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text == "-0" ? "0" : text;
}

void Fix::FailDivisionByZero() {
    throw ArgumentError("Divisão de Fix por zero.");
}

void Fix::FailOverflow() {
    throw ArgumentError("O quociente não cabe em um Fix.");
}

}  // namespace kvr
