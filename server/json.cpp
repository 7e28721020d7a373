#include "server/json.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "base/text.h"
#include "server/refusal.h"

namespace kvr::server {
namespace {

bool FitsInt(const nlohmann::json& value) {
    using Limits = std::numeric_limits<int>;
    return value.is_number_integer() && value.get<double>() >= Limits::min() &&
           value.get<double>() <= Limits::max();
}

}  // namespace

Json::Json(const std::string& value) : text(nlohmann::json(RepairUtf8(value)).dump()) {}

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
    text.pop_back();
    if (text.size() > 1) text += ',';
    text += Json(member.key).text + ':' + member.value.text + '}';
    return *this;
}

JsonBody::JsonBody(std::string_view text) {
    // Only the members' own values are kept: whatever lies deeper is checked and dropped as it is
    // read, so that a body of a great many small values holds no more memory than its text.
    const auto shallow = [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        return depth <= 1;
    };
    const auto body = nlohmann::json::parse(text, shallow, /*allow_exceptions=*/false);
    if (!body.is_object()) {
        throw Refusal(HttpStatus::BadRequest, "O pedido não é um objeto JSON válido.");
    }
    for (const auto& [key, value] : body.items()) {
        auto& member = members[key];
        if (value.is_string()) member = value.get<std::string>();
        if (value.is_boolean()) member = value.get<bool>();
        if (FitsInt(value)) member = value.get<int>();
    }
}

template <class Kind>
const Kind& JsonBody::Member(const std::string& key) const {
    const auto member = members.find(key);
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
