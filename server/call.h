// What an endpoint is given and what it answers. It runs alone, inside one transaction.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "server/database.h"
#include "server/json.h"
#include "server/options.h"
#include "server/refusal.h"

namespace kvr::server {

using AccountId = std::string;
using SeatId = std::int64_t;

// So many at once, and then one more for each interval that passes.
class Allowance {
public:
    constexpr Allowance(int burst, UnixMs interval) : burst(burst), interval(interval) {}

    // Whether there was one left to take.
    bool Take(UnixMs now) {
        const UnixMs start = std::max(nextAt, now);
        if (start - now > (burst - 1) * interval) return false;
        nextAt = start + interval;
        return true;
    }

private:
    const int burst;
    const UnixMs interval;
    UnixMs nextAt = 0;  // of the next one, were they taken one by one
};

struct Context {
    Database& db;
    const Options& options;
    UnixMs now;
    Allowance* newAccounts = nullptr;  // of the whole server, not of this call
};

struct Call : Context {
    AccountId account;                   // whom the token belongs to
    SeatId seat = 0;                     // for a receipt's token
    std::string sessionToken;            // for a session's
    std::vector<std::string> arguments;  // the "{}" parts of the path
    std::map<std::string, std::string> query;
    JsonBody body;
    // What the endpoint's check of the body alone found wrong, before the world was taken; the
    // endpoint raises it where its own order of refusals puts it.
    std::optional<Refusal> faultInBody;

    // "" when absent.
    std::string Query(const std::string& key) const {
        const auto found = query.find(key);
        return found == query.end() ? "" : found->second;
    }
};

struct Reply {
    Reply(const Json& json, HttpStatus code = HttpStatus::Ok) : status(code), body(json.Text()) {}
    Reply(std::string content, const char* type) : body(std::move(content)), contentType(type) {}
    Reply(const Refusal& refusal)
        : Reply(Json::Object({{"error", refusal.what()}}), refusal.status) {
        retryAfterSeconds = refusal.retryAfterSeconds;
    }

    // For an endpoint that only confirms.
    static Reply Done() { return Json::Object({}); }

    // An answer made once the world has been let go, from what the endpoint took out of it, so
    // that a large one keeps nobody waiting for the lock.
    static Reply Later(std::function<Json()> make) {
        Reply reply = Done();
        reply.later = std::move(make);
        return reply;
    }
    void MakeLater() {
        if (later) body = std::exchange(later, nullptr)().Text();
    }

    HttpStatus status = HttpStatus::Ok;
    std::string body;
    const char* contentType = "application/json";
    int retryAfterSeconds = 1;  // of a 429

private:
    std::function<Json()> later;
};

}  // namespace kvr::server
