// Test pages that show each overlay widget at several sizes.
#pragma once

#include <string_view>

#include "platform/math/color.h"

namespace kvr {

// Covers the screen. A name that no page has shows the title alone.
void DrawWidgetPage(std::string_view name, Color background);

}  // namespace kvr
