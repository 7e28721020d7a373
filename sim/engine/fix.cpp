#include "sim/engine/fix.h"

#include <fmt/core.h>

#include "base/error.h"

namespace kvr {

std::string Fix::ToString() const {
    std::string text = fmt::format("{:.4f}", ToDouble());
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text == "-0" ? "0" : text;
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
