// A server inside the test's own process, on a clock that the test moves.
#pragma once

#include <atomic>
#include <optional>

#include <gtest/gtest.h>

#include "server/calendar.h"
#include "server/database.h"
#include "server/game_server.h"
#include "server/seat.h"
#include "sim/content/hero_roster.h"
#include "tests/server/player.h"
#include "tests/support/full_disk.h"
#include "tests/support/temporary_folder.h"

namespace kvr::test {

class ServerTest : public testing::Test {
protected:
    // Matches end in a draw after three segments, unless a test lifts the limit.
    static constexpr int ShortMatchTicks = 400;

    // Its database's files lie on a disk that a test may fill.
    ServerTest() {
        FullDisk::Install();
        Restart();
    }

    // Applies changes of `options`. The address changes too.
    void Restart() {
        running.reset();
        running.emplace(options);
    }

    // Stops the server, and leaves its matches as a crash before their store leaves them: no
    // segment kept, every seat preparing.
    void StopBeforeTheStores() {
        running.reset();
        server::Database db(folder / "karvu.sqlite3", "");
        db.Run("DELETE FROM segments");
        db.Run("UPDATE seats SET state = 'preparing', due_at = NULL");
    }

    std::string Url() const { return running->Url(); }
    Player NewPlayer(const char* ageBand = "adult") const { return Player(Url(), ageBand); }

    // Against a bot, from the queue to the result.
    Json PlayAlone(Player& player, const char* mode, const std::string& team = "") {
        player.Join(mode, team).Ok();
        now += options.botWaitMs;
        player.AwaitReady();
        now += 2 * server::SegmentMs;
        return player.Result().Ok();
    }

    // A top-lane operator that must be hired.
    const std::string recruit = HeroRoster::For(HeroRole::Top)[1].Id;

    TemporaryFolder folder;
    std::atomic<server::UnixMs> now = server::SeasonStart(0);
    server::Options options{.dataFolder = folder.Path(),
                            .port = 0,
                            .tickLimit = ShortMatchTicks,
                            .seed = 1,
                            .clock = [this] { return now.load(); }};
    std::optional<server::GameServer> running;
};

}  // namespace kvr::test
