// The bearer tokens: a session's, which names an account, and a receipt's, which names a seat.
// Only their digests are stored.
#pragma once

#include "server/calendar.h"
#include "server/call.h"

namespace kvr::server {

inline constexpr UnixMs SessionLifetimeMs = HourMs;

std::string NewSecret();

std::string IssueSessionToken(const Context& context, const AccountId& account);

// An issued token cannot be read back, so each answer with a receipt gets another; all stay valid.
std::string IssueReceiptToken(const Context& context, SeatId seat);

// These fill in whom the call is from, or refuse it.
void AuthoriseSession(Call& call, const std::string& token);
void AuthoriseReceipt(Call& call, const std::string& token);

}  // namespace kvr::server
