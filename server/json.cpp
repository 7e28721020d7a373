/*
 * Writes answers as JSON text built piece by piece, and reads request bodies into a flat map of
 * their top-level members. For reading, the library's parser calls MemberReader, which fills the
 * map that JsonBody owns; Text, Int and Flag then look members up by kind. No document tree is
 * built in either direction, though text that needs escaping goes through the library.
 */
#include "server/json.h"

#include <algorithm>
#include <limits>
#include <map>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

#include "base/text.h"
#include "server/refusal.h"

namespace kvr::server {
namespace {

using Member = std::variant<std::monostate, std::string, int, bool>;

// A double holds every int exactly, so both bounds are exact. A 64-bit value may be rounded on its
// way here, but not from outside the range to inside it.
bool FitsInt(double value) {
    using Limits = std::numeric_limits<int>;
    return value >= Limits::min() && value <= Limits::max();
}

// Reads an object's own members as they come, and drops whatever lies deeper unkept, so that a
// body costs the time of its text and no more memory than its members.
class MemberReader : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit MemberReader(std::map<std::string, Member>& read) : members(read) {}

    bool IsObject() const { return object; }

    bool null() override { return Value(std::monostate{}); }
    bool boolean(bool value) override { return Value(value); }
    bool number_integer(number_integer_t value) override { return Number(value); }
    bool number_unsigned(number_unsigned_t value) override { return Number(value); }
    // A number written with a fraction or exponent is kept without a value, so Int refuses 1.0 as
    // it does 1.5.
    bool number_float(number_float_t, const string_t&) override { return Value(std::monostate{}); }
    bool string(string_t& value) override { return Value(std::move(value)); }
    bool binary(binary_t&) override { return Value(std::monostate{}); }

    bool start_object(std::size_t) override {
        if (depth == 0) object = true;
        // At depth 1 the container is itself a member's value, recorded as present but of no
        // readable kind. In {"a":{"b":1},"c":2}, "b" and 1 come at depth 2 and are dropped, then
        // "c" is kept as 2.
        if (depth == 1) Value(std::monostate{});
        ++depth;
        return true;
    }
    bool key(string_t& name) override {
        if (depth != 1) return true;
        // Far more than any request of the game's has; each kept member costs memory.
        constexpr std::size_t MostMembers = 256;
        // Returning false stops the parser, so the whole body is refused. A name already kept may
        // still come again.
        if (members.size() >= MostMembers && !members.contains(name)) return false;
        // A map's elements stay where they are as others are added, so the pointer holds until the
        // next key. A repeated name starts afresh, and its last value stands.
        current = &(members[name] = std::monostate{});
        return true;
    }
    bool end_object() override {
        --depth;
        return true;
    }
    bool start_array(std::size_t) override {
        if (depth == 1) Value(std::monostate{});
        ++depth;
        return true;
    }
    bool end_array() override {
        --depth;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        object = false;
        return false;
    }

private:
    template <class Integer>
    bool Number(Integer value) {
        const auto asDouble = static_cast<double>(value);
        return FitsInt(asDouble) ? Value(static_cast<int>(value)) : Value(std::monostate{});
    }

    bool Value(Member value) {
        // A value at depth 0 is the whole body, as in "5"; it is dropped here and refused later
        // because no object was opened.
        if (depth == 1 && current) *current = std::move(value);
        return true;
    }

    std::map<std::string, Member>& members;
    Member* current = nullptr;  // the value of the member whose key came last
    int depth = 0;
    bool object = false;
};

// Nothing in it for the library to mend or escape: so are Base64, the largest text of the
// answers, and most names.
bool IsPlainText(std::string_view value) {
    return std::ranges::all_of(value, [](unsigned char byte) {
        return byte >= 0x20 && byte <= 0x7E && byte != '"' && byte != '\\';
    });
}

}  // namespace

// The repair comes before dump, which by default throws on text that is not valid UTF-8.
Json::Json(const std::string& value)
    : text(IsPlainText(value) ? '"' + value + '"' : nlohmann::json(RepairUtf8(value)).dump()) {}

Json::Json(const std::vector<Json>& elements) : text("[") {
    for (const Json& element : elements) {
        if (text.size() > 1) text += ',';
        text += element.text;
    }
    text += ']';
}

Json Json::Object(std::initializer_list<Member> members) {
    Json object;
    object.text = "{}";
    for (const Member& member : members) object.Add(member);
    return object;
}

Json& Json::Add(const Member& member) {
    // Reopens the object by taking off its closing brace, so the text must already be an object's.
    // "{}" becomes "{", whose length of 1 means no comma; a later member finds more text and gets
    // one. Names are not checked for repeats.
    text.pop_back();
    if (text.size() > 1) text += ',';
    text += Json(member.key).text;
    text += ':';
    text += member.value.text;
    text += '}';
    return *this;
}

JsonBody::JsonBody(std::string_view text) {
    MemberReader reader(members);
    if (!nlohmann::json::sax_parse(text, &reader) || !reader.IsObject()) {
        members.clear();
        throw Refusal(HttpStatus::BadRequest, "O pedido não é um objeto JSON válido.");
    }
}

template <class Kind>
const Kind& JsonBody::Member(const std::string& key) const {
    const auto member = members.find(key);
    // Null, fractions, numbers beyond int and nested values were stored as monostate, so they fail
    // for every kind read here, although Has reports them.
    if (member == members.end() || !std::holds_alternative<Kind>(member->second)) {
        throw Refusal(HttpStatus::BadRequest, "Campo ausente ou inválido: " + key + ".");
    }
    return std::get<Kind>(member->second);
}

const std::string& JsonBody::Text(const std::string& key) const {
    return Member<std::string>(key);
}

int JsonBody::Int(const std::string& key) const {
    return Member<int>(key);
}

bool JsonBody::Flag(const std::string& key) const {
    return Member<bool>(key);
}

}  // namespace kvr::server
