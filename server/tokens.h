// The bearer tokens: a session's, which names an account, and a receipt's, which names a seat.
// Only their digests are stored.
#pragma once

#include "server/calendar.h"
#include "server/call.h"

namespace kvr::server {

inline constexpr UnixMs SessionLifetimeMs = HourMs;
// Live sessions of one account; a new one beyond them ends the oldest.
inline constexpr int SessionsKept = 8;

std::string NewSecret();

std::string IssueSessionToken(const Context& context, const AccountId& account);

// For a call in a session; each session has one receipt for a seat. They lapse with its match.
std::string IssueReceiptToken(const Call& call, SeatId seat);

// These fill in whom the call is from, or refuse it.
void AuthoriseSession(Call& call, const std::string& token);
void AuthoriseReceipt(Call& call, const std::string& token);

}  // namespace kvr::server
