// What the capture hooks stage in a local match, which no recorded surface can tell.

#include <algorithm>

#include "client/core/driver/match_driver.h"
#include "client/presentation/bridge/sim_bridge.h"
#include "platform/scene/scene.h"
#include "sim/engine/match.h"
#include "tests/client/qa/tool_test.h"

namespace kvr::test {
namespace {

// Each test begins with no switches given, a match started through the capture hook and three
// frames run, so that Played has a match to dereference.
class CaptureHooks : public ToolTest {
protected:
    CaptureHooks() {
        Launch({});
        Step();
        driver = Scene::Find<MatchDriver>();
        driver->IniciarPartidaParaCaptura(90210);
        Step(3);
    }

    const Match& Played() const { return *driver->LoadedMatch(); }

    Handle<MatchDriver> driver;
};

TEST_F(CaptureHooks, AFocusedObjectiveStaysInTheMiddleOfAFrozenPicture) {
    for (const UnitType type : {UnitType::Dragon, UnitType::Demon}) {
        ASSERT_TRUE(driver->FocarObjetivoParaCaptura(type));
        // The tick is read only after the hook has been called, so a further second of frames that
        // leaves it unchanged shows the match is held still.
        const int tick = Played().Tick;
        StepSeconds(1);
        EXPECT_EQ(Played().Tick, tick);

        // Units holds pointers: the first star opens the iterator, the second the unit. The
        // viewport runs from 0 to 1, so the checks below accept 0.4 to 0.6 on both axes.
        const Unit& objective = **std::ranges::find(Played().Units(), type, &Unit::Type);
        const Vec3 seen = Camera::Main()->WorldToViewport(SimBridge::ToWorld(objective.Pos));
        EXPECT_NEAR(seen.x, 0.5, 0.1);
        EXPECT_NEAR(seen.y, 0.5, 0.1);
    }
}

TEST_F(CaptureHooks, ForcedStatesGatherOneAllyAndFourEnemiesAroundTheHero) {
    ASSERT_TRUE(driver->ForcarEstadosParaCaptura());
    const Match::UnitList& heroes = Played().Heroes();
    // The hero is recognised by the largest shield, not by its place in the list.
    const Unit& hero = **std::ranges::max_element(heroes, {}, &Unit::Shield);

    for (int Unit::*const state : {&Unit::BlindTicks, &Unit::StunnedTicks, &Unit::TauntTicks,
                                   &Unit::RootTicks, &Unit::SilenceTicks}) {
        // Exactly one wearer per state also means that the find on the next line cannot return the
        // end.
        ASSERT_EQ(std::ranges::count(heroes, 900, state), 1);
        const Unit& wearer = **std::ranges::find(heroes, 900, state);
        // For BlindTicks the wearer must share the hero's team; for the four others it must not.
        EXPECT_EQ(wearer.Team == hero.Team, state == &Unit::BlindTicks);
        EXPECT_TRUE(Within(wearer.Pos, hero.Pos, Fix::FromInt(6)));
    }
    EXPECT_EQ(std::ranges::count(heroes, hero.Id, &Unit::TauntTargetId), 1);
}

TEST_F(CaptureHooks, AnUnknownMapGivesTheUsualOneAndSaysSo) {
    const std::string usual = driver->MapaDaPartidaParaCaptura();
    EXPECT_FALSE(driver->IniciarPartidaNoMapaParaCaptura("nowhere", 1));
    EXPECT_EQ(driver->MapaDaPartidaParaCaptura(), usual);
}

}  // namespace
}  // namespace kvr::test
