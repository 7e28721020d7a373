// The whole game against the game server, on fresh data and virtual time.
#pragma once

#include <string>
#include <string_view>

#include "client/core/driver/match_driver.h"
#include "tests/client/game-harness/in_process_server.h"
#include "tests/client/harness/fresh_stores.h"
#include "tests/harness/gui_test.h"

namespace kvr::test {

// Ends the running game, if any, as the end of its process would, and launches it again on the
// device and the server that the environment names. Returns after the driver's first frame.
MatchDriver& LaunchGame();

// Nothing runs until Launch. The 3D picture is off, since it is most of a frame's cost.
class GameTest : public GuiTest {
protected:
    GameTest();

    // Also restarts the game; only what it had stored survives.
    void Launch();
    // With the terms accepted as an adult and onboarding done; returns once the lobby is ready.
    void LaunchToLobby();
    // The same, but no pixel is drawn unless KVR_SHOTS asks: painting is most of a match's cost.
    void LaunchUnpainted();

    // The next launch is on that device, which starts empty and keeps its own data.
    void UseDevice(std::string_view name);
    // The next launch talks to another server; "" is none.
    static void UseServer(const std::string& url);

    MatchDriver& Game() const { return *driver; }
    std::string_view Surface() const { return Game().UltimaSuperficieRenderizadaParaQA(); }

    // Each fails the test when it does not come about.
    void AwaitSurface(std::string_view name);
    void AwaitFlows();
    // From a confirmed search or challenge, to the end screen with the reward applied.
    void AwaitResult();

    // From the lobby, through the mode chooser.
    void PlayMatch(ModoPartida modo = ModoPartida::Casual);

    // Runs a frame with the 3D picture, and saves it as Shot does.
    static void ShotWithScene(std::string_view name);

    InProcessServer server;

private:
    FreshStores stores;
    Handle<MatchDriver> driver;
};

}  // namespace kvr::test
