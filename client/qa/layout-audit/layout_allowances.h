// What the layout checks call a fault but a screen's own design asks for. Each is named with the
// reason beside it, and the audit reports it apart from the faults rather than passing over it.
#pragma once

#include <span>
#include <string_view>

#include "client/layout-checks/layout_checks.h"

namespace kvr {

struct LayoutAllowance {
    std::string_view screens;  // a screen's name, or its start followed by '*'
    LayoutFault::Kind kind = LayoutFault::Kind::TextCutByItsBox;
    std::string_view text;  // found in the fault's place, such as "\"Nam…\""
    std::string_view reason;
};

// Whether the pattern is the name, or its start followed by '*'.
bool NameMatches(std::string_view pattern, std::string_view name);

std::span<const LayoutAllowance> LayoutAllowances();

// The first entry of the table that allows this fault on this screen, or none.
const LayoutAllowance* AllowanceFor(std::span<const LayoutAllowance> table, std::string_view screen,
                                    const LayoutFault& fault);

}  // namespace kvr
