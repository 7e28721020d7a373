/*
 * Formats times in UTC and maps them to numbered seasons of equal length.
 */
#include "server/calendar.h"

#include <chrono>
#include <ctime>

namespace kvr::server {
namespace {

using namespace std::chrono;

constexpr UnixMs FirstSeasonStart =
    milliseconds(sys_days(2026y / July / 1).time_since_epoch()).count();

std::string FormatUtc(const char* pattern, UnixMs time) {
    const std::time_t unixSeconds = time / 1000;
    std::tm parts{};
    gmtime_r(&unixSeconds, &parts);
    char text[32];
    // The length comes from strftime, which gives 0, hence an empty string, if the text does not
    // fit.
    return {text, std::strftime(text, sizeof text, pattern, &parts)};
}

}  // namespace

UnixMs SystemTime() {
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string IsoTime(UnixMs time) {
    return FormatUtc("%Y-%m-%dT%H:%M:%SZ", time);
}

int SeasonAt(UnixMs time) {
    const auto truncated = static_cast<int>((time - FirstSeasonStart) / SeasonMs);
    // Division truncates toward zero, so a day before season 0 first gives 0; that season starts
    // later than the time, hence -1.
    return SeasonStart(truncated) > time ? truncated - 1 : truncated;
}

UnixMs SeasonStart(int season) {
    return FirstSeasonStart + season * SeasonMs;
}

std::string SeasonId(int season) {
    return FormatUtc("season-%Y%m%d", SeasonStart(season));
}

}  // namespace kvr::server
