/*
 * Plays small hand-made replays and one local match through the battle viewer, then checks the
 * unit views, effects and log lines that the bridge produces. Watch spaces the given states 30
 * ticks apart, and StepTo runs playback to the moment of interest. Effects are counted by the
 * names of root scene objects. The bridge is a member of the viewer, so a test can look into it
 * directly or give it orders such as following a hero.
 */
#include "client/presentation/bridge/view_bridge.h"

#include <algorithm>

#include "client/presentation/effects/match_transient_visual.h"
#include "client/presentation/units/operador_animacao.h"
#include "platform/app/app.h"
#include "platform/app/time.h"
#include "platform/scene/scene.h"
#include "sim/content/hero_roster.h"
#include "tests/client/battle-harness/battle_viewer.h"
#include "tests/client/harness/fresh_stores.h"
#include "tests/harness/app_test.h"
#include "tests/harness/vector_matchers.h"

namespace kvr::test {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// These ids tie the cast in Watch to the states and events of the tests. OwnHero is on team 0, the
// others on team 1.
constexpr int OwnHero = 1, RivalHero = 2, RivalMinion = 3, RivalTower = 4;
constexpr Vec3 Middle{60, 0, 60};

// Only objects without a parent are seen, so an effect attached to a unit would not be counted.
int CountEffects(std::string_view name) {
    return static_cast<int>(std::ranges::count(Scene::Roots(), name, &SceneObject::name));
}

// Positions are stored in sixteenths, and the replay's Y is the world's z: x = 60 is written as
// 960.
ReplayEstado At(int id, int hp = 100, float x = Middle.x) {
    return {.Id = id,
            .X = static_cast<std::int16_t>(x * 16),
            .Y = static_cast<std::int16_t>(Middle.z * 16),
            .Hp = hp,
            .MaxHp = 100};
}

ReplayUnidade Hero(int id, int team, const HeroDef& def) {
    return {.Id = id, .Time = team, .Tipo = "Hero", .Nome = def.Name, .ChaveRetrato = def.Id};
}

class ViewBridgeTest : public AppTest {
protected:
    ViewBridgeTest() { App::SetSceneDrawing(false); }

    // One frame for each second.
    void Watch(const std::vector<std::vector<ReplayEstado>>& frames,
               std::vector<ReplayEvento> events = {}) {
        // The first frame is at tick 0, so the length is one interval less than the frame count:
        // seven frames last 180 ticks. An empty list would give a negative length.
        Replay replay{.TiquesPorQuadro = 30,
                      .DuracaoTiques = 30 * static_cast<int>(frames.size() - 1),
                      .Desfecho = "Team1Wins",
                      .Elenco = {Hero(OwnHero, 0, HeroRoster::Todos()[1]),
                                 Hero(RivalHero, 1, HeroRoster::Todos()[2]),
                                 {.Id = RivalMinion, .Time = 1, .Tipo = "Minion"},
                                 {.Id = RivalTower, .Time = 1, .Tipo = "Tower"}},
                      .Eventos = std::move(events)};
        for (const auto& states : frames) {
            // The size is read before the new frame is added, giving ticks 0, 30, 60 and so on.
            replay.Quadros.push_back({30 * static_cast<int>(replay.Quadros.size()), states});
        }
        viewer.Watch(std::move(replay));
        viewer.battlefield.mirrorCam->FocusFree(Middle);
        Step();
    }

    void StepTo(int tick) {
        // A frame can pass over a tick, so this waits for at least that tick. A failed assertion
        // here leaves only this helper, not the test that called it.
        ASSERT_TRUE(StepUntil([&] { return viewer.playback->Tick() >= tick; }));
    }

    FreshStores stores;
    BattleViewer& viewer = BattleViewer::Create();
    // This refers into the viewer, so it must be declared after it.
    ViewBridge& bridge = viewer.bridge;
};

TEST_F(ViewBridgeTest, OwnUnitsAndStructuresDieWhereRivalsOnlyHide) {
    const std::vector all{At(OwnHero), At(RivalHero), At(RivalMinion), At(RivalTower)};
    // The units vanish at tick 30 and return at tick 180.
    Watch({all, {}, {}, {}, {}, {}, all});
    // Handles are used because the views may be destroyed while the test holds them; a handle then
    // tests as false.
    const Handle<UnitView> own = bridge.ViewOf(OwnHero), rival = bridge.ViewOf(RivalHero),
                           minion = bridge.ViewOf(RivalMinion), tower = bridge.ViewOf(RivalTower);
    bridge.SetFollowedHero(OwnHero);

    StepTo(31);
    // The own hero and the tower have left the bridge's list, though the hero's object lives on to
    // play its death clip. The two rivals stay listed but hidden.
    EXPECT_EQ(bridge.UnitViews().size(), 2u);
    EXPECT_EQ(own->Object().Get<OperadorAnimacao>()->ActiveClip(), OperadorAnimacao::NomeMorte);
    EXPECT_THAT(logLines, Contains(HasSubstr("operador sonoro carregado: rebarba")));
    EXPECT_FALSE(rival->Visible() || minion->Visible());

    StepTo(170);
    // The hidden minion has been given up by now, so tick 180 needs a new view for it. The rival
    // hero keeps the view it had.
    EXPECT_FALSE(own || tower || minion);

    StepTo(180);
    EXPECT_EQ(bridge.ViewOf(RivalHero), rival.Get());
    EXPECT_TRUE(rival->Visible());
    EXPECT_NE(bridge.ViewOf(RivalMinion), nullptr);
    // The own hero's view is a new one, so the marker must have been carried over by the followed
    // id.
    EXPECT_TRUE(bridge.ViewOf(OwnHero)->Parts().selectionMarker->Active());
}

TEST_F(ViewBridgeTest, HitsAndHealsShowOnScreenOnlyAndHealsAreSpaced) {
    const float farAway = Middle.x + 50;
    Watch({{At(OwnHero, 10), At(RivalHero, 100, farAway)},
           {At(OwnHero, 100), At(RivalHero, 10, farAway)},
           {At(OwnHero, 50)}});
    // Health is rising throughout this first second, yet only two bursts appear. The rival loses
    // health at the same time, but 50 units away, so no spark is made.
    StepTo(29);
    EXPECT_EQ(CountEffects("HealingMotes"), 2);
    EXPECT_EQ(CountEffects("HitSpark"), 0);
    StepTo(35);
    EXPECT_GT(CountEffects("HitSpark"), 0);
}

TEST_F(ViewBridgeTest, AWalkHasItsTrueSpeedAndHeadingAtAnyFrameRate) {
    for (const double frameRate : {20, 60, 144}) {
        // At 20 frames a second one step is 0.05 s. The hero covers 2 units in one second, so the
        // speed must read 2 at all three rates.
        Time::UseVirtual(1 / frameRate);
        Watch({{At(OwnHero)}, {At(OwnHero, 100, Middle.x + 2)}});
        StepTo(20);
        const UnitView& view = *bridge.ViewOf(OwnHero);
        EXPECT_NEAR(view.Parts().anim->Speed, 2, 0.02) << frameRate;
        EXPECT_THAT(view.Object().Forward(), IsNear(WorldRight));
    }
}

TEST_F(ViewBridgeTest, EventsAreShownOnceAndASeekSkipsEarlierOnes) {
    using enum ReplayEventoTipo;
    // The minion is left out of the states, so it has no view and its launch below has nowhere to
    // start from.
    const std::vector all{At(OwnHero), At(RivalHero, 100, 63), At(RivalTower)};
    Watch(
        {all, all, all},
        {{.Tique = 10,
          .Tipo = Lancamento,
          .AtorId = OwnHero,
          .AlvoId = RivalHero,
          .Rotulo = "Attack"},
         {.Tique = 10, .Tipo = Lancamento, .AtorId = RivalMinion, .AlvoId = OwnHero},
         {.Tique = 30, .Tipo = Morte, .AlvoId = RivalHero},
         {.Tique = 40, .Tipo = Estrutura, .AtorId = -2, .AlvoId = RivalTower, .Rotulo = "nexus"}});
    // One tick past the launches, the single projectile is the hero's.
    StepTo(11);
    EXPECT_EQ(CountEffects("Projectile"), 1) << "An actor without a view shows nothing.";
    StepTo(41);
    EXPECT_EQ(CountEffects("VfxMorte"), 1);
    EXPECT_EQ(CountEffects("VfxQuedaEstrutura"), 1);
    EXPECT_THAT(logLines, Contains("[audio] narração nomeada: morte-rival-fornalha"));
    EXPECT_THAT(logLines, Contains("[audio] narração nomeada: nucleo-aliada"));

    // Going back to 40 clears the effects on show and presents the event of that very tick again.
    // Those at 10 and 30 are skipped, hence a count of one.
    ASSERT_TRUE(viewer.playback->TryReview(40));
    bridge.ShowReplayPosition(/*atEnd=*/false);
    EXPECT_EQ(MatchTransientVisual::Count(), 1u);
    EXPECT_EQ(CountEffects("VfxQuedaEstrutura"), 1);

    bridge.ShowReplayPosition(/*atEnd=*/true);
    Step();
    EXPECT_EQ(MatchTransientVisual::Count(), 0u);
    // Two jumps have rebuilt the picture, and there is still one view for each of the three units
    // in the states.
    EXPECT_EQ(Scene::FindAll<UnitView>().size(), 3u);
}

TEST_F(ViewBridgeTest, ALocalMatchHidesWhatTheFogCoversAndFollowsOnlyOwnHeroes) {
    viewer.Play(std::make_unique<Match>(30, 5));
    Step();
    const auto heroOf = [&](TeamSide side) {
        // The search result is used without a check, so both sides must have a hero.
        return *std::ranges::find(viewer.match->Heroes(), side, &Unit::Team);
    };
    const Unit* own = heroOf(TeamSide::Team1);
    const Unit* rival = heroOf(TeamSide::Team2);
    EXPECT_FALSE(bridge.ViewOf(rival->Id)->Visible());
    bridge.fogOn = false;
    // Syncing by hand applies the new fog setting at once, without waiting for a frame.
    bridge.SyncViews(false);
    EXPECT_TRUE(bridge.ViewOf(rival->Id)->Visible());
    EXPECT_FALSE(viewer.battlefield.worldFog->Object().Active());

    bridge.SeguirHeroiSelecionado(rival->Id);
    // A rival is refused and the id stays at -1, so the choice cannot be used to look into the
    // fog.
    EXPECT_EQ(bridge.FollowedHeroId(), -1);
    bridge.SeguirHeroiSelecionado(own->Id);
    // Following must have moved the camera already, since no frame is stepped in between.
    EXPECT_TRUE(ViewBridge::NaTela(bridge.ViewOf(own->Id)->CurrentWorld(), 0));
    EXPECT_TRUE(bridge.ViewOf(own->Id)->Parts().selectionMarker->Active());
    bridge.LiberarCamera();
    EXPECT_FALSE(bridge.ViewOf(own->Id)->Parts().selectionMarker->Active());
}

}  // namespace
}  // namespace kvr::test
