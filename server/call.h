// What an endpoint is given and what it answers. It runs alone, inside one transaction.
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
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

    HttpStatus status = HttpStatus::Ok;
    std::string body;
    const char* contentType = "application/json";
    int retryAfterSeconds = 1;  // of a 429
};

}  // namespace kvr::server
