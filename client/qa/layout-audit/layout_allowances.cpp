#include "client/qa/layout-audit/layout_allowances.h"

#include <array>

namespace kvr {
namespace {

// An entry names a layout that is meant so, never a fault that waits to be mended. None is needed
// at present: every fault that the walk has met so far was mended in its screen. An entry reads
//     {"match*", LayoutFault::Kind::TextElidedMidWord, "\"Nam…\"", "why the screen wants it so"},
constexpr std::array<LayoutAllowance, 0> Allowances{};

}  // namespace

bool NameMatches(std::string_view pattern, std::string_view name) {
    if (pattern.ends_with('*')) return name.starts_with(pattern.substr(0, pattern.size() - 1));
    return pattern == name;
}

std::span<const LayoutAllowance> LayoutAllowances() {
    return Allowances;
}

const LayoutAllowance* AllowanceFor(std::span<const LayoutAllowance> table, std::string_view screen,
                                    const LayoutFault& fault) {
    for (const LayoutAllowance& allowance : table) {
        if (allowance.kind == fault.kind && NameMatches(allowance.screens, screen) &&
            fault.where.find(allowance.text) != std::string::npos) {
            return &allowance;
        }
    }
    return nullptr;
}

}  // namespace kvr
