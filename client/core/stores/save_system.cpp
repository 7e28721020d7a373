/*
 * Keeps the checkpoint as five separate preference entries, which are written together or deleted
 * together.
 */
#include "client/core/stores/save_system.h"

#include "platform/app/time.h"
#include "platform/io/preferences.h"

namespace kvr {
namespace {

constexpr const char* VersionKey = "kvr.version";
constexpr const char* TickKey = "kvr.tick";
constexpr const char* SeedKey = "kvr.seed";
constexpr const char* TeamStampKey = "kvr.teamStamp";
constexpr const char* SavedAtKey = "kvr.savedAt";

constexpr int FormatVersion = 3;

}  // namespace

void SaveSystem::Save(int tick, int seed, int teamStamp) {
    Preferences::SetInt(VersionKey, FormatVersion);
    Preferences::SetInt(TickKey, tick);
    Preferences::SetInt(SeedKey, seed);
    Preferences::SetInt(TeamStampKey, teamStamp);
    // Whole seconds as text, the rest cut off: 1999 ms is stored as "1".
    Preferences::SetString(SavedAtKey, std::to_string(Time::UnixMilliseconds() / 1000));
    Preferences::Save();
}

void SaveSystem::Clear() {
    // A key added to Save belongs in this list too, or its value outlives Clear.
    for (const char* key : {VersionKey, TickKey, SeedKey, TeamStampKey, SavedAtKey}) {
        Preferences::DeleteKey(key);
    }
    Preferences::Save();
}

}  // namespace kvr
