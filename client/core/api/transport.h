// What all of the server's operations share: the token, the failure text, the callbacks.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/error.h"
#include "client/core/api/api_json.h"
#include "platform/io/http.h"

namespace kvr::api {

inline constexpr int Unauthorized = 401;
inline constexpr int NotFound = 404;
inline constexpr int Conflict = 409;
inline constexpr int Gone = 410;
inline constexpr int TooManyRequests = 429;

HttpRequest Autorizar(HttpRequest request, std::string_view token);
HttpRequest WithTimeout(HttpRequest request, double seconds);

// The server's own explanation, else the HTTP client's, else a general one.
std::string Erro(const HttpResponse& response);

// For operations that report an answer that is not JSON as they do an empty one.
template <class Record>
std::optional<Record> TryDecode(std::string_view body) {
    try {
        return Decode<Record>(body);
    } catch (const DataError&) {
        return std::nullopt;
    }
}

template <class Callback, class... Arguments>
void Notify(const Callback& callback, const Arguments&... arguments) {
    if (callback) callback(arguments...);
}

}  // namespace kvr::api
