// Matches between friends: pending until the guest answers, then a match with a seat for each.
#pragma once

#include "server/call.h"

namespace kvr::server {

Reply CreateChallenge(const Call& call);
Reply AnswerChallenge(const Call& call);

// The caller's challenges that await an answer or whose match is still running.
std::vector<Json> OpenChallenges(const Call& call);

}  // namespace kvr::server
