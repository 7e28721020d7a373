// The game server in the test's own process, on the game's clock: what it answers, and the frame
// in which the game sees the answer, are the same in every run.
#pragma once

#include <memory>
#include <string>

#include "server/game_server.h"
#include "tests/support/temporary_folder.h"

namespace kvr::test {

class InProcessServer {
public:
    // Every match is played from this seed, so that the same teams play the same match.
    static constexpr int MatchSeed = 7;

    // Returns once it listens. Every segment is there at once and bots join at once, so that a
    // match plays out as fast as it is fetched. A match that reaches `tickLimit` ends in a draw.
    explicit InProcessServer(int tickLimit = PlayoutTickLimit);
    InProcessServer(const InProcessServer&) = delete;
    InProcessServer& operator=(const InProcessServer&) = delete;
    ~InProcessServer();

    // "http://127.0.0.1:PORT"; the same after a restart.
    std::string Url() const;
    // Stops it and starts it again on the same folder and port.
    void Restart();

private:
    TemporaryFolder folder;
    server::Options options;
    std::unique_ptr<server::GameServer> running;
};

}  // namespace kvr::test
