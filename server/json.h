// The JSON that the server reads and writes, kept apart from the library that does it.
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kvr::server {

// A value of an answer, held as its text.
class Json {
public:
    struct Member;

    Json() = default;  // null
    Json(bool flag) : text(flag ? "true" : "false") {}
    Json(int number) : text(std::to_string(number)) {}
    Json(const std::string& value);
    Json(const char* value) : Json(std::string(value)) {}
    Json(const std::vector<Json>& elements);

    static Json Object(std::initializer_list<Member> members);

    // Adds to an object.
    Json& Add(const Member& member);

    const std::string& Text() const { return text; }

private:
    std::string text = "null";
};

struct Json::Member {
    std::string key;
    Json value;
};

// The members of a request's body. A body that is no JSON object, and a member that is missing or
// of another kind, raise a Refusal.
class JsonBody {
public:
    JsonBody() = default;
    explicit JsonBody(std::string_view text);

    bool Has(const std::string& key) const { return members.contains(key); }
    const std::string& Text(const std::string& key) const;
    int Int(const std::string& key) const;
    bool Flag(const std::string& key) const;

private:
    template <class Kind>
    const Kind& Member(const std::string& key) const;

    std::map<std::string, std::variant<std::monostate, std::string, int, bool>> members;
};

}  // namespace kvr::server
