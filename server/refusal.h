// A request that the server will not carry out. Raising one undoes whatever the request had
// changed.
#pragma once

#include <string>

#include "base/error.h"

namespace kvr::server {

enum class HttpStatus {
    Ok = 200,
    BadRequest = 400,
    Unauthorized = 401,
    Forbidden = 403,
    NotFound = 404,
    Conflict = 409,
    Gone = 410,
    TooLarge = 413,
    UriTooLong = 414,
    UnsupportedEncoding = 415,
    TooManyRequests = 429,
    InternalError = 500,
    Unavailable = 503,
};

// The sentence may be shown to the player. A refusal for want of room (429, and 503 for the
// server's connections or its disk) says how many seconds to wait before asking again.
class Refusal : public Error {
public:
    Refusal(HttpStatus code, const std::string& sentence, int retryAfter = 1)
        : Error(sentence), status(code), retryAfterSeconds(retryAfter) {}

    HttpStatus status;
    int retryAfterSeconds;
};

}  // namespace kvr::server
