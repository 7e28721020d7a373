// Runs a screenshot tour, and notes what the screen held at each of its shots.
#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "platform/gui/frame_record.h"
#include "server/game_server.h"
#include "tests/client/qa/tool_test.h"

namespace kvr::test {

struct ExpectedShot {
    std::string name;
    std::string surface;  // "3D" for a shot of the camera alone
    std::string control;  // tells apart the pages of one surface; "" for any
};

class TourTest : public ToolTest {
protected:
    TourTest();

    // A server that goes by the game's virtual clock, and whose matches end after 8:20.
    void StartServer(int botWaitMs = 2000);

    // The exit code, or -1 when none comes. `meanwhile` runs before every frame.
    int RunTour(const Switches& switches, double frameSeconds = FrameSeconds,
                const std::function<void()>& meanwhile = {});

    void ExpectShots(const std::vector<ExpectedShot>& expected, const std::string& folder) const;

private:
    struct SeenShot {
        std::string name;
        std::string surface;
        gui::FrameRecord frame;
    };

    void Hear(std::string_view line);

    std::vector<SeenShot> seen;
    LogListener listener;
    std::atomic<server::UnixMs> serverTime;
    TemporaryFolder serverFolder;
    std::optional<server::GameServer> server;
};

}  // namespace kvr::test
