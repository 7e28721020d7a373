// What the server says of the account: session, profile, progression. Field names are the JSON
// keys.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/core/api/season_records.h"

namespace kvr::api {

struct OperatorMastery {
    std::string operatorId;
    int xp = 0;
    int matches = 0;
    int wins = 0;
    int unlockedTacticalSlots = 0;
    int nextSlotXp = 0;
};

struct Progression {
    int fragments = 0;
    int accountLevel = 0;
    int accountXp = 0;
    int matchesPlayed = 0;
    int casualMatches = 0;
    int totalKills = 0;
    int totalWins = 0;
    int nextHeroCost = 0;
    std::vector<std::string> unlockedOperatorIds;
    std::vector<OperatorMastery> operatorMastery;
    std::optional<Ranked> ranked;
};

struct Session {
    std::string playerId;
    std::string accessToken;
    std::string expiresAt;    // ISO 8601, with an offset
    std::string resumeToken;  // reopens the account; never logged or shown
    std::string deletionCode;
    std::optional<Progression> progression;
};

struct Profile {
    int version = 0;                         // 0 while the server holds none
    std::optional<std::string> profileData;  // Base64; empty is an answer, absent is not
};

}  // namespace kvr::api
