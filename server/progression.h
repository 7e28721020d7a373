// What an account has earned: fragments, level, hired operators and their mastery.
#pragma once

#include "server/call.h"
#include "sim/content/team_build.h"

namespace kvr::server {

Reply HireOperator(const Call& call);

// The full snapshot, which replaces the client's copy.
Json ProgressionJson(const Context& context, const AccountId& account);

enum class Roster { Any, Earned };

// The team of the body's "teamBuild" as it will play, in team text. With an earned roster an
// operator that the caller has not hired is refused, a lane left open gets its starter, and
// tactical modules beyond the unlocked slots stay out.
std::string FieldedTeam(const Call& call, Roster roster);

struct MatchPlayed {
    bool won = false;
    bool casual = false;
    int kills = 0;
    TeamBuild team;
};

struct Earnings {
    int fragments = 0;
    int xp = 0;
};

Earnings GrantMatchReward(Database& db, const AccountId& account, const MatchPlayed& played);

}  // namespace kvr::server
