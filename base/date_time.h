// Moments as they travel between the game and its server.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kvr {

// An ISO 8601 moment such as "2026-10-08T12:30:00.25-03:00", as Unix milliseconds. Seconds and
// their fraction may be left out, or the whole time of day; without an offset it is UTC.
std::optional<std::int64_t> ParseDateTime(std::string_view text);

}  // namespace kvr
