// The ways out of a local match, which only the capture hooks can reach.

#include "platform/io/preferences.h"
#include "sim/engine/match.h"
#include "tests/client/game-harness/game_test.h"

namespace kvr::test {
namespace {

using LocalMatchHooks = GameTest;

TEST_F(LocalMatchHooks, SavingInTheCodexRestartsTheMatchAndItsEndScreenLeadsOn) {
    LaunchUnpainted();
    Game().IniciarPartida(7);
    StepSeconds(5.2);
    // Without a checkpoint on record here, the zero expected further down could pass because none
    // was ever written.
    ASSERT_GT(Preferences::GetInt("kvr.tick"), 0);

    Game().AbrirCodexParaCaptura();
    Step();
    Click("lab-save");
    EXPECT_EQ(Surface(), "partida-local");
    // The new match may already have run a few ticks when it is read, so less than one second of
    // ticks counts as new.
    EXPECT_LT(Game().LoadedMatch()->Tick, Match::TicksPerSecond);
    EXPECT_EQ(Preferences::GetInt("kvr.tick"), 0) << "The old match's checkpoint stays.";

    Game().AvancarAteResultadoParaCaptura();
    Step(2);
    EXPECT_TRUE(Game().Reward());
    Click("local-result-action-1");
    EXPECT_EQ(Surface(), "modos");
    EXPECT_EQ(Game().LoadedMatch(), nullptr);
}

}  // namespace
}  // namespace kvr::test
