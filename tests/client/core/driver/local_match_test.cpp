// A match that the client steps itself.

#include "platform/app/time.h"
#include "platform/io/preferences.h"
#include "platform/scene/scene.h"
#include "sim/engine/match.h"
#include "tests/client/core/driver/flow_test.h"

namespace kvr::test {
namespace {

class LocalMatch : public FlowTest {
protected:
    // Launch comes first because it fills `driver`, which Game() dereferences.
    LocalMatch() {
        Launch();
        Game().IniciarPartida(7);
    }

    int Tick() const { return Game().LoadedMatch()->Tick; }

    // The catch-up has a budget of real time, so frames of no length run until it stands still.
    void ReturnAfter(double seconds) {
        // With frames of no length, Skip is the only time that passes while the match is
        // collapsed. The lobby's primary action then brings the match back.
        Game().RecolherPartida();
        Time::UseVirtual(0);
        Time::Skip(seconds);
        Step();
        Game().TratarAcaoDoLobby(LobbyMenuAction::Primary);
        // Compares the tick before each frame with the one after and stops at the first frame that
        // adds none. Starting from -1 guarantees at least one step.
        for (int before = -1; std::exchange(before, Tick()) != Tick();) Step();
    }
};

// At 30 ticks a second, 0.25 s is 7.5 ticks: five are stepped, the half is kept and the rest
// dropped. The next 0.02 s adds 0.6, and 1.1 makes one more tick.
TEST_F(LocalMatch, ASlowFrameStepsFiveTicksAndDropsTheRest) {
    Time::UseVirtual(0.25);
    Step();
    EXPECT_EQ(Tick(), 5);
    Time::UseVirtual(0.02);
    Step();
    EXPECT_EQ(Tick(), 6) << "Half a tick was left over.";
}

// Two seconds are 60 ticks. 250 seconds would be 7500, so the second return has to hit the limit.
TEST_F(LocalMatch, TheTimeAwayIsMadeUpToALimit) {
    ReturnAfter(2);
    EXPECT_EQ(Tick(), 60);
    ReturnAfter(250);
    EXPECT_EQ(Tick(), 60 + MatchDriver::MaxCatchUpTicks);
}

// 5.2 s is about 156 ticks, so the periodic checkpoint stands near 150 until the pause writes the
// exact tick. That value must then survive the catch-ups and a pause after the end.
TEST_F(LocalMatch, ItIsCheckpointedUntilItEndsAndThenPaysOnce) {
    StepSeconds(5.2);
    EXPECT_NEAR(Preferences::GetInt("kvr.tick"), 150, 5);
    Scene::NotifyPause(true);
    const int saved = Tick();
    EXPECT_EQ(Preferences::GetInt("kvr.tick"), saved);

    while (Game().LoadedMatch()->Outcome == MatchOutcome::Ongoing) ReturnAfter(200);
    Step(3);
    Scene::NotifyPause(true);
    EXPECT_EQ(Preferences::GetInt("kvr.tick"), saved);
    EXPECT_TRUE(Game().Reward());
    EXPECT_EQ(ProgressionSystem::GetStats().MatchesPlayed, 1);
}

TEST_F(LocalMatch, LeavingTearsDownAllThatTheMatchMade) {
    const auto leave = [&] {
        StepSeconds(2);
        Game().VoltarAoLobby();
        Step();
        return Scene::ObjectCount();
    };
    const std::size_t kept = leave();  // the camera and the sun serve the next match
    Game().IniciarPartida(8);
    // The same count after a second match shows that nothing piles up from one match to the next.
    EXPECT_EQ(leave(), kept);
    EXPECT_FALSE(Game().TratarVoltarDoSistema());
}

}  // namespace
}  // namespace kvr::test
