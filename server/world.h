// The server's state and the one way into it.
#pragma once

#include <functional>
#include <mutex>

#include "server/call.h"

namespace kvr::server {

// A file of data/server; "" when there is none of that name.
std::string_view ServerFile(std::string_view name);

class World {
public:
    explicit World(Options options);

    const Options& Settings() const { return options; }

    // Runs the action alone and as one transaction, from any thread.
    //
    // There are no timers. Whatever the clock has made due (a bot, a reward, the end of a season)
    // is done first, which nobody can tell from its having been done on time.
    void Transact(const std::function<void(const Context&)>& action);

private:
    const Options options;
    std::mutex mutex;
    // Every client is on this computer, so that this is what keeps one of them from taking any
    // number of accounts at once, each with a match of its own.
    Allowance newAccounts{50, 1000};  // then one a second
    Database db;
};

}  // namespace kvr::server
