// How many connections the server holds at once: as many as the files that it may open allow.
#pragma once

#include <cstddef>

namespace kvr::server {

struct ConnectionBounds {
    std::size_t held;   // connections held by the loop at once
    std::size_t ahead;  // taken from the listening queue and not yet taken in by the loop
};

// Bounds within `most` whose files fit in the process's limit of `files`, beside the `inUse` that
// it holds without any connection.
ConnectionBounds FitFiles(std::size_t files, std::size_t inUse, ConnectionBounds most);

}  // namespace kvr::server
