// The accounts that the request threads' share knows by their secrets, so that it can count a
// request against its account before any thread has read the database.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kvr::server {

// What a request past its account's share is answered, with 429 and `Retry-After`.
inline constexpr const char* ShareRefusalSentence =
    "Pedidos demais de uma vez. Tente novamente em instantes.";

// Called where the server has just checked a secret (a session's token, a receipt's, a resume
// credential) or handed one out. Only its digest is kept, and only so many of the newest.
void RememberAccount(std::string_view secret, std::string_view account);

// The account of a secret so remembered, by this process since its start.
std::optional<std::string> KnownAccount(std::string_view secret);

}  // namespace kvr::server
