// Each account's standing in the ranked seasons, the leaderboard and the season rewards.
#pragma once

#include "server/call.h"
#include "server/ladder.h"

namespace kvr::server {

// Every season starts afresh.
struct Standing {
    int rating = StartingRating;
    int peak = StartingRating;
    int matches = 0;
    int wins = 0;
    UnixMs lastRankedAt = 0;
};

Reply ReadSeason(const Call& call);

Standing StandingOf(const Context& context, const AccountId& account);
Json RankedJson(const Context& context, const AccountId& account);

// Counts the match for the season of `context.now`, and returns the change of rating.
int RecordRankedMatch(const Context& context, const AccountId& account, int rivalRating,
                      MatchResult result);

// Pays the rewards of the seasons that have ended, once.
void CloseEndedSeasons(const Context& context);

}  // namespace kvr::server
