// The queue: taking a seat, leaving it, and putting seats together into matches.
#pragma once

#include "server/seat.h"

namespace kvr::server {

Reply JoinQueue(const Call& call);
Reply JoinTraining(const Call& call);
Reply LeaveQueue(const Call& call);

// Refuses a new match of the mode when the server is full, or its free half for a free match.
void RequirePlace(const Context& context, ModoPartida mode);

// For an account that has no active seat; the place has been made sure of.
SeatId TakeSeat(const Context& context, const AccountId& account, ModoPartida mode,
                const std::string& team);

// Without a second seat the rival is a bot. Returns the match's id.
std::string FormMatch(const Context& context, SeatId first, std::optional<SeatId> second = {});

// Gives a bot to everyone who has waited long enough.
void SeatBots(const Context& context);

}  // namespace kvr::server
