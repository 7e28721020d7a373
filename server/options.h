// How a server is set up.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "sim/engine/playout.h"

namespace kvr::server {

using UnixMs = std::int64_t;

UnixMs SystemTime();

struct Options {
    std::string dataFolder;
    int port = 47615;  // 0 takes any free one
    int botWaitMs = 5000;
    // Every segment is there at once, and a match completes when its last one has been fetched.
    bool releaseAll = false;

    // These have no switch; tests use them to reach the limits quickly.
    int maxMatches = 128;
    int tickLimit = PlayoutTickLimit;
    std::function<UnixMs()> clock = SystemTime;
};

}  // namespace kvr::server
