// Dates as the answers write them, and the seasons that divide the calendar.
#pragma once

#include <string>

#include "server/options.h"

namespace kvr::server {

inline constexpr UnixMs MinuteMs = 60'000;
inline constexpr UnixMs HourMs = 60 * MinuteMs;
inline constexpr UnixMs SeasonMs = 12 * 7 * 24 * HourMs;

// "2026-09-23T00:00:00Z"
std::string IsoTime(UnixMs time);

// Seasons follow one another without a gap; season 0 began on 1 July 2026.
int SeasonAt(UnixMs time);
UnixMs SeasonStart(int season);

// "season-20260701"
std::string SeasonId(int season);

}  // namespace kvr::server
