/*
 * Builds unit views through UnitViewFactory and checks what a player would see of them: movement,
 * bars, aim, death and model size. A view receives simulation positions through PushSimPos and
 * turns them into position, facing and animator speed in RenderStep. Its Parts give access to the
 * animator, bar fills and selection ring, some of which a kind of unit may lack. Views that die
 * remove themselves from the scene, so tests that outlive them hold Handles.
 */
#include "client/presentation/units/unit_view.h"

#include "client/presentation/units/character_models.h"
#include "client/presentation/units/operator_foot_contact.h"
#include "client/presentation/units/procedural_animators.h"
#include "client/presentation/units/unit_view_factory.h"
#include "contract/replay.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"
#include "tests/harness/app_test.h"
#include "tests/harness/vector_matchers.h"

namespace kvr::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using UnitViewTest = AppTest;

// Here time is the number of the unit's side, not a moment: 0 is the side watched from, Team1, and
// 1 is its rival.
UnitView& Build(std::string tipo, std::string nome = "", int time = 0) {
    return UnitViewFactory::Build({.Time = time, .Tipo = std::move(tipo), .Nome = std::move(nome)},
                                  TeamSide::Team1);
}

TEST_F(UnitViewTest, SpeedIsSmoothedAndMovingHasHysteresis) {
    UnitView& view = Build("JungleCamp");
    const UnitAnimator& animator = *view.Parts().anim;
    view.PushSimPos({0.1f, 0, 0});
    // Halfway between the positions 0 and 0.1 gives 0.05.
    view.RenderStep(0.5f, 0.05f);
    EXPECT_THAT(view.Object().Position(), IsNear({0.05f, 0, 0}));
    EXPECT_THAT(view.Object().Forward(), IsNear(WorldRight));
    EXPECT_FLOAT_EQ(animator.Speed, 0.6f);
    EXPECT_TRUE(animator.Moving);

    view.PushSimPos({0.1f, 0, 0.015f});  // too short a step to count
    view.RenderStep(3, 0.05f);
    EXPECT_THAT(view.Object().Forward(), IsNear(WorldRight));
    // A step that does not count pulls the speed towards zero, from 0.6 to 0.3, and leaves the
    // facing alone. Moving survives 0.3 and ends only a little lower, after the next short frame.
    EXPECT_NEAR(animator.Speed, 0.3f, 1e-5);
    EXPECT_TRUE(animator.Moving);
    view.RenderStep(1, 0.02f);
    EXPECT_FALSE(animator.Moving);
}

TEST_F(UnitViewTest, AHealthBarDrainsTowardsTheLeftAndTouchesNoOther) {
    UnitView& hurt = Build("Tower");
    UnitView& whole = Build("Tower");
    hurt.SetHp(0.5f);
    // A share above 1 must look like full health, so the green stays at 0.9.
    whole.SetHp(7);
    const SceneObject& fill = *hurt.Parts().barFill;
    EXPECT_FLOAT_EQ(fill.LocalScale().x, 1.5f);
    // Half of the full width 3 is 1.5, and moving the middle by -(3 - 1.5) / 2 = -0.75 keeps the
    // left edge at -1.5.
    EXPECT_FLOAT_EQ(fill.LocalPosition().x, -0.75f);
    // The colour is changed through the renderer's own tint. Bars share their materials, so
    // changing the material would recolour the other tower too.
    EXPECT_FLOAT_EQ(fill.Get<Renderer>()->tint->g, 0.55f);
    EXPECT_FLOAT_EQ(whole.Parts().barFill->Get<Renderer>()->tint->g, 0.9f);
}

TEST_F(UnitViewTest, BarsAreABackAndAFillForHealthAndForAHerosCharge) {
    struct Block {
        Vec3 position;
        Vec3 scale;
        Color color;
    };
    constexpr Color Back = Color::Gray(0.05f);
    const Block healthBack{{0, 0, 0}, {3.2f, 0.55f, 0.1f}, Back};
    // The fill is as thick as the back but sits 0.06 further out, so that their front faces do not
    // share a plane.
    const Block healthFill{{0, 0, -0.06f}, {3, 0.4f, 0.1f}, {0.3f, 0.9f, 0.3f}};
    const Block chargeBack{{0, -0.5f, 0}, {3.2f, 0.35f, 0.1f}, Back};
    const Block chargeFill{{0, -0.5f, -0.06f}, {3, 0.22f, 0.1f}, {0.3f, 0.55f, 1}};
    const auto expectBlocks = [](const UnitView& view, const std::vector<Block>& expected) {
        const SceneObject& bars = *view.Object().FindNamed("Bars");
        EXPECT_THAT(bars.LocalPosition(),
                    IsNear(WorldUp * (UnitViewFactory::HeightFor(view.Type()) + 1.2f)));
        // The loop indexes the children by the expected blocks, so the counts must agree first. A
        // failed ASSERT returns from this lambda only, which is why the lambda has no result.
        ASSERT_EQ(bars.Children().size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const SceneObject& block = *bars.Children()[i];
            EXPECT_THAT(block.LocalPosition(), IsNear(expected[i].position)) << i;
            EXPECT_THAT(block.LocalScale(), IsNear(expected[i].scale)) << i;
            const Renderer& renderer = *block.Get<Renderer>();
            // A new bar has no tint and shows its material's plain colour; SetHp is what brings a
            // tint in.
            EXPECT_FALSE(renderer.tint) << i;
            // Lit and hidden by what stands in front, like any other primitive.
            const Material& material = *renderer.material;
            EXPECT_EQ(material.color, expected[i].color) << i;
            EXPECT_EQ(material.shading, Shading::Lit) << i;
            EXPECT_FLOAT_EQ(material.glossiness, 0.15f) << i;
            EXPECT_TRUE(material.depthTest) << i;
            EXPECT_FALSE(material.twoSided || material.blended) << i;
        }
        EXPECT_EQ(view.Parts().barFill, bars.Children()[1]);
    };
    const auto materialOf = [](const UnitView& view, int block) {
        return view.Object().FindNamed("Bars")->Children()[block]->Get<Renderer>()->material;
    };

    const UnitView& tower = Build("Tower");
    expectBlocks(tower, {healthBack, healthFill});
    EXPECT_FALSE(tower.Parts().manaFill);

    // The hero is on the rival side and the tower on the watcher's own, yet both get the same bar
    // colours.
    const UnitView& hero = Build("Hero", UnitViewFactory::OperatorNames().front(), 1);
    expectBlocks(hero, {healthBack, healthFill, chargeBack, chargeFill});
    EXPECT_EQ(hero.Parts().manaFill, hero.Object().FindNamed("Bars")->Children()[3]);
    EXPECT_EQ(materialOf(hero, 0), materialOf(tower, 0)) << "one material for each colour";
    EXPECT_EQ(materialOf(hero, 2), materialOf(tower, 0));
}

TEST_F(UnitViewTest, AHeroCarriesItsModelItsBarsAndItsSelectionRingAndNothingElse) {
    const UnitView& hero = Build("Hero", UnitViewFactory::OperatorNames().front());
    std::vector<std::string> parts;
    // Lists every direct child in order, so a leftover helper object would fail the test as surely
    // as a missing part.
    for (const SceneObject* child : hero.Object().Children()) parts.push_back(child->name);
    EXPECT_THAT(parts, ElementsAre(UnitViewFactory::OperatorNames().front() + " (animado)", "Bars",
                                   "SelectedOperator"));
    EXPECT_TRUE(hero.Parts().selectionMarker);
}

TEST_F(UnitViewTest, AHeroFallsBeforeItShrinksAndATowerShrinksAtOnce) {
    const Handle<UnitView> tower = Build("Tower");
    const Handle<UnitView> hero = Build("Hero", UnitViewFactory::OperatorNames().back());
    tower->BeginDeath();
    hero->BeginDeath();
    StepSeconds(0.45);
    EXPECT_FALSE(tower);
    // At a time when the tower has already shrunk away, the hero is still there at its scale of
    // 0.36, because its fall comes first.
    EXPECT_FLOAT_EQ(hero->Object().LocalScale().x, 0.36f);
    // The settle time is read before the wait begins, while the hero still exists. Together with
    // the 0.45 seconds already spent it covers both the fall and the shrinking.
    StepSeconds(hero->Parts().anim->DeathSettleTime());
    EXPECT_FALSE(hero);
}

TEST_F(UnitViewTest, ATowerTurnsToItsTargetAndSwellsWithEachShot) {
    UnitView& view = Build("Tower");
    const SceneObject& crown = *view.Object().Get<TowerAim>()->Crown;
    view.SetAim(Vec3(-9, 0, 0));
    StepSeconds(1);
    // The crown turns gradually, so even after a second the direction gets a wider tolerance.
    EXPECT_THAT(crown.Forward(), IsNear(-WorldRight, 0.01f));

    view.OnAttack(AttackGesture::Basic);
    Step();
    // The swelling is at 1.35 on the first frame after the shot and has gone completely five
    // frames later.
    EXPECT_NEAR(crown.LocalScale().x, 1.35f, 0.001f);
    Step(5);
    EXPECT_FLOAT_EQ(crown.LocalScale().x, 1);
}

TEST_F(UnitViewTest, AMinionWithoutItsModelSwingsItsLegsOnlyWhileWalking) {
    SceneObject& root = Scene::Create("minion");
    BuildPrimitiveMinion(root, MinionKind::Caster, Team1Color);
    WalkCycle& walk = *root.Get<WalkCycle>();
    Step(3);
    EXPECT_THAT(walk.LegL->Up(), IsNear(WorldUp));

    walk.Moving = true;
    walk.Speed = 10;
    Step(4);
    // The up axis of a leg tilted by 38 degrees has a z of sin(38°), about 0.616. The other leg
    // must mirror it, or both would swing the same way.
    EXPECT_NEAR(walk.LegL->Up().z, std::sin(Radians(38)), 0.01f);
    EXPECT_NEAR(walk.LegR->Up().z, -walk.LegL->Up().z, 1e-5);
}

TEST_F(UnitViewTest, ThePlayersSideIsAlwaysShownAsTeam1) {
    const auto shown = [](int time) {
        return UnitViewFactory::Build({.Id = 14, .Time = time, .Tipo = "Tower"}, TeamSide::Team2)
            .Object()
            .name;
    };
    // Side 1 is Team2, which is watching, so it is shown as Team1, and side 0 takes the name
    // Team2. A number that is neither side becomes Neutral.
    EXPECT_EQ(shown(1), "Tower_Team1_14");
    EXPECT_EQ(shown(0), "Tower_Team2_14");
    EXPECT_EQ(shown(2), "Tower_Neutral_14");
    // An unknown kind is not an error; it falls back to a minion.
    EXPECT_EQ(Build("no such kind").Type(), UnitType::Minion);
}

TEST_F(UnitViewTest, AnUnknownOperatorStillGetsBarsAndARing) {
    UnitView& view = Build("Hero", "Ninguém");
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("sem modelo rigado em OperatorResources: Ninguém")));
    EXPECT_FALSE(view.Parts().anim);
    EXPECT_TRUE(view.Parts().manaFill && view.Parts().selectionMarker);
    // With no animator, attacking must do nothing harmful and dying has no fall to wait for, so
    // half a second is enough to remove the whole view.
    view.OnAttack(AttackGesture::Cast);
    view.BeginDeath();
    StepSeconds(0.5);
    EXPECT_EQ(Scene::ObjectCount(), 0u);
}

TEST_F(UnitViewTest, ObjectivesStandOnTheirFootprintWithTheirMovingParts) {
    for (const auto& [tipo, span] : {std::pair("Dragon", 7.5f), std::pair("Demon", 8.5f)}) {
        SceneObject& model = *Build(tipo).Object().Children().front();
        const Bounds box = *MeshBoundsUnder(model, Search::All);
        // The longer horizontal side fills 95 percent of the footprint: 7.5 * 0.95 = 7.125 for the
        // Dragon and 8.5 * 0.95 = 8.075 for the Demon.
        EXPECT_NEAR(std::max(box.Size().x, box.Size().z), span * 0.95f, 0.01f);
        EXPECT_THAT(box.BottomCenter(), IsNear(Vec3(0)));
    }
    EXPECT_FALSE(Scene::Find<SupplyDroneMotion>()->Rotors.empty());
    EXPECT_TRUE(Scene::Find<SupplyDroneMotion>()->Turret);
    EXPECT_FALSE(Scene::Find<ExtractorContainerDefense>()->Launchers.empty());
}

TEST_F(UnitViewTest, EveryOperatorKeepsAFootOnTheGroundThroughEveryGesture) {
    constexpr float Dt = 1.0f / 30;
    for (const std::string& name : UnitViewFactory::OperatorNames()) {
        UnitView& view = Build("Hero", name);
        auto& animation = *view.Object().Get<OperadorAnimacao>();
        auto& feet = *view.Object().Find<OperatorFootContact>();
        float worst = 0;
        for (int frame = 0; frame < 30 * std::ssize(AttackGestureNames); ++frame) {
            // Each gesture gets 30 frames, one second, while standing and walking alternate every
            // 45. The two drift apart: the first gesture is made standing, the second starts to
            // walk midway, and the third walks throughout.
            if (frame % 30 == 0) view.OnAttack(static_cast<AttackGesture>(frame / 30));
            const bool walking = frame / 45 % 2 == 1;
            view.PushSimPos(view.CurrentWorld() + WorldForward * (walking ? 0.1f : 0));
            // The order matters: RenderStep passes the movement on to the animator, EvaluateManual
            // makes the pose from it, and Solve then corrects that pose.
            view.RenderStep(1, Dt);
            animation.EvaluateManual(Dt);
            feet.Solve();
            // Frames showing these two clips are still simulated, so that the following gestures
            // start from them, but their feet are not measured.
            if (animation.ActiveClip() == "Charge" || animation.ActiveClip() == "Plant") continue;
            const auto [left, right] = feet.SoleHeights();
            // Only the lower foot has to touch the ground, and the absolute value counts floating
            // and sinking alike. The limit grows with the operator: at a height of 5.2 it would be
            // 0.104.
            worst = std::max(worst, std::abs(std::min(left, right)));
        }
        EXPECT_LT(worst, 0.02f * feet.Height()) << name;
    }
}

}  // namespace
}  // namespace kvr::test
