// What the server says of a match, from the queue to the reward. Field names are the JSON keys.
#pragma once

#include <optional>
#include <string>

#include "client/core/api/account_records.h"

namespace kvr::api {

struct Reward {
    std::string matchId;
    int fragments = 0;
    int accountXp = 0;
    int accountLevel = 0;  // after the match
    bool won = false;
    bool draw = false;
    int kills = 0;
    std::string mode;
    int ratingDelta = 0;
    std::optional<Progression> progression;
};

struct Result {
    std::string matchId;
    int playerSide = 0;
    int winnerTeam = 0;
    std::string result;  // "victory", "draw", or else a defeat
    int durationTicks = 0;
    std::string mode;
    std::optional<Reward> reward;
};

// Identifies a queue entry. Every later request about its match carries this token, not the
// session's.
struct Receipt {
    std::string playerId;
    std::string accessToken;
    std::string status;
    std::string mode;
    bool completed = false;
    bool replayAvailable = false;
    bool interrupted = false;
    std::string error;
    std::optional<Result> result;
    int availableTick = 0;
    std::string matchId;
    int side = 0;
};

struct Status {
    std::string playerId;
    std::string status;  // "waiting", "preparing" or "ready"
    std::string matchId;
    int side = 0;  // 1 or 2
    std::string error;
    std::optional<Reward> reward;
    std::string mode;
    int segmentTicks = 0;  // not positive when the server does not say
    bool completed = false;
    bool replayAvailable = false;
    bool interrupted = false;
    std::optional<Result> result;
    int availableTick = 0;   // the last one released
    double receivedAt = -1;  // real seconds since launch; stamped by the client on arrival
};

}  // namespace kvr::api
