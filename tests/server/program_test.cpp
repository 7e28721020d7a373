// karvu-server as a process: killed, restarted and stopped.
#include <gtest/gtest.h>

#include "base/error.h"
#include "server/game_server.h"
#include "tests/server/player.h"
#include "tests/support/server_process.h"

namespace kvr::test {
namespace {

TEST(ServerProgram, KilledDuringAMatchItResumesKeepsTheSaveAndPaysOnce) {
    ServerProcess process({"--release-all", "--bot-wait", "0"});
    Player player(process.Url());
    const Json save = {{"baseVersion", 0}, {"profileData", "RkZQSwYAAAAAAAAAAAAAAAA="}};
    player.Ask("PUT", "/profile", save).Ok();
    player.Join("casual").Ok();

    process.Restart();  // most likely while it is being played
    EXPECT_HAS(player.Get("/profile").Ok(), {{"version", 1}, {"profileData", save["profileData"]}});
    player.AwaitReady();
    const std::string secondSegment = player.Segment(1).body;

    process.Restart();  // while it streams
    EXPECT_HAS(player.Get("/match/active").Ok(), {{"active", true}, {"matchId", player.matchId}});
    EXPECT_EQ(player.Segment(1).body, secondSegment);
    player.Watch();

    process.Restart();  // before the result is fetched
    player.Watch();
    EXPECT_HAS(player.Result().Ok().at("reward"),
               {{"progression", {{"fragments", 200}, {"matchesPlayed", 1}}}});
}

TEST(ServerProgram, SharesNeitherItsFolderNorItsPortAndStopsCleanly) {
    ServerProcess process;
    const TemporaryFolder elsewhere;
    const int port = std::stoi(process.Url().substr(process.Url().rfind(':') + 1));
    EXPECT_THROW(server::GameServer({.dataFolder = process.DataFolder(), .port = 0}), IoError);
    EXPECT_THROW(server::GameServer({.dataFolder = elsewhere.Path(), .port = port}), IoError);

    Player(process.Url()).Join("training").Ok();
    EXPECT_EQ(process.Stop(), 0);
}

}  // namespace
}  // namespace kvr::test
