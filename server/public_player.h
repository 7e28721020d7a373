// An account as other players see it.
#pragma once

#include "server/call.h"

namespace kvr::server {

// An account that is not an adult's is in nobody's lists, whatever it was before.
bool IsAdult(Database& db, const AccountId& account);

bool AreFriends(Database& db, const AccountId& account, const AccountId& other);

// As the caller sees it.
Json PublicPlayerJson(const Call& call, const AccountId& account);

}  // namespace kvr::server
