// The local game server: HTTP on 127.0.0.1 in front of the world and its match workers.
#pragma once

#include <memory>

#include "server/http/room_bounds.h"
#include "server/match_workers.h"
#include "server/world.h"

namespace kvr::server {

// Serves from its construction to its destruction, on threads of its own.
class GameServer {
public:
    // Raises IoError when the port or the data folder is taken.
    explicit GameServer(Options options);
    ~GameServer();

    // "http://127.0.0.1:PORT"
    std::string Url() const;
    // Of the connections, as the files that the process may open allow.
    ConnectionBounds Bounds() const;

private:
    class Http;

    World world;
    MatchWorkers workers;
    ConnectionBounds bounds;
    std::unique_ptr<Http> http;
    int port;
};

}  // namespace kvr::server
