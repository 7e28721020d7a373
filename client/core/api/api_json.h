// The JSON that the client exchanges with the server.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "client/core/api/social_records.h"

namespace kvr::api {

struct ApiError {
    std::string error;
};

struct ActiveReceipt {
    bool active = false;
    Receipt receipt;  // its keys stand beside "active"
};

// A missing key, a null and a value of the wrong type all leave a field at its default, and a body
// that is empty or no object gives no record. Raises DataError when the body is not JSON.
template <class Record>
std::optional<Record> Decode(std::string_view body);

struct JsonMember {
    std::string_view key;
    std::variant<std::string_view, int, bool> value;
};

// A compact object with its members in the order given.
std::string JsonObject(std::initializer_list<JsonMember> members);

}  // namespace kvr::api
