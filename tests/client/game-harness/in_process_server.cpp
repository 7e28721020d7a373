#include "tests/client/game-harness/in_process_server.h"

#include "base/numbers.h"
#include "platform/app/time.h"

namespace kvr::test {

// On virtual time the game's clock stands still while an answer is due (Http::Pump), and each
// answer waits for the matches that its request formed, so every answer reaches the game in the
// frame after it asked, and the server, which reads the game's calendar, never sees it move while
// it works, however long the work takes.
InProcessServer::InProcessServer(int tickLimit)
    : options{.dataFolder = folder.Path(),
              .port = 0,
              .botWaitMs = 0,
              .releaseAll = true,
              .tickLimit = tickLimit,
              .seed = MatchSeed,
              .clock = &Time::UnixMilliseconds,
              .answerOncePrepared = true},
      running(std::make_unique<server::GameServer>(options)) {
    const std::string url = running->Url();
    options.port = ParseInt(url.substr(url.rfind(':') + 1)).value_or(0);
}

InProcessServer::~InProcessServer() = default;

std::string InProcessServer::Url() const {
    return running->Url();
}

void InProcessServer::Restart() {
    running.reset();
    running = std::make_unique<server::GameServer>(options);
}

}  // namespace kvr::test
