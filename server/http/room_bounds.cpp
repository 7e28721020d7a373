#include "server/http/room_bounds.h"

#include <algorithm>

namespace kvr::server {
namespace {

// Of the process's files, those that the database and the system may open now and then.
constexpr std::size_t SpareFiles = 32;

}  // namespace

// Two held for each one ahead, as in the bounds that the loop is given when files are plenty.
ConnectionBounds FitFiles(std::size_t files, std::size_t inUse, ConnectionBounds most) {
    const std::size_t free = files > inUse + SpareFiles ? files - inUse - SpareFiles : 0;
    const std::size_t held = std::min(most.held, free - free / 3);
    const std::size_t ahead = std::min(most.ahead, free - held);
    return {std::max<std::size_t>(held, 1), std::max<std::size_t>(ahead, 1)};
}

}  // namespace kvr::server
