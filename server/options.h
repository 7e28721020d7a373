// How a server is set up.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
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

    // These make tests quick and repeatable; of them only the seed has a switch.
    int maxMatches = 128;
    int tickLimit = PlayoutTickLimit;
    std::optional<int> seed;  // of every match, instead of a random one for each
    std::function<UnixMs()> clock = SystemTime;
    // Each answer waits until every match formed so far has been played and stored, so that what
    // a client is told, and when, does not hang on how fast the workers are.
    bool answerOncePrepared = false;

    // Of the connections: for a whole request to arrive, and for its answer to be taken.
    std::chrono::milliseconds requestTime{5000};
    std::chrono::milliseconds answerTime{5000};
    std::size_t heldConnections = 512;  // at once
};

}  // namespace kvr::server
