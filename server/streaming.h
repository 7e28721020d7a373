// A played match on its way to the player: status, segments released by the clock, result, reward.
#pragma once

#include "server/call.h"

namespace kvr::server {

Reply ReadActiveMatch(const Call& call);
Reply ReadStatus(const Call& call);
Reply ReadSegment(const Call& call);
Reply ReadResult(const Call& call);

// Pays every seat whose last segment has been released, and drops the replays that nobody can still
// be watching.
void SettleMatches(const Context& context);

}  // namespace kvr::server
