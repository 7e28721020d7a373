/*
 * Drives OperadorAnimacao by hand on a small skeleton with made-up clips, so the time that passes
 * is exactly what EvaluateManual is given. The fixture builds the bones first and then configures
 * the animation on them. Gestures, walking and death are judged by the active clip, its time and
 * the blend weights. OperatorFootContact comes last in the chain, correcting the legs of a pose
 * that has already been evaluated.
 */
#include "client/presentation/units/operador_animacao.h"

#include "base/error.h"
#include "client/presentation/units/operator_foot_contact.h"
#include "platform/scene/scene.h"
#include "tests/harness/app_test.h"
#include "tests/harness/vector_matchers.h"

namespace kvr::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using enum AttackGesture;

ClipRef Clip(std::string name, float length) {
    return std::make_shared<AnimationClip>(AnimationClip{std::move(name), length});
}

// Two bent legs, whose soles are at the feet's origins, 0.1 above the floor.
class RiggedModelTest : public AppTest {
protected:
    // Each foot ends at 2.1 - 1 - 1 = 0.1, and the knee is set 0.6 forward so that the leg has a
    // bend to work with.
    RiggedModelTest() {
        for (const std::string side : {"Left", "Right"}) {
            model.AddChild(side + "UpperLeg", {.position = {0, 2.1f, 0}})
                .AddChild(side + "LowerLeg", {.position = {0, -1, 0.6f}})
                .AddChild(side + "Foot", {.position = {0, -1, -0.6f}});
            SupportVertex& sole =
                profile.support.emplace_back(SupportVertex{.left = side == "Left", .weights = {1}});
            // Every slot needs the name of an existing bone, because Configure rejects a vertex
            // with even one unknown name.
            sole.bones.fill(side + "Foot");
        }
        animation.Configure(model, clips);
    }

    // How long the gesture lasts.
    float RunOut() {
        const std::string_view clip = animation.ActiveClip();
        float seconds = 0;
        for (; animation.ActiveClip() == clip; seconds += 0.01f) animation.EvaluateManual(0.01f);
        return seconds;
    }

    const std::vector<ClipRef> clips{
        Clip("Idle_02", 2),          Clip("Walking", 1),
        Clip("Aim|Throw", 0.4f),     Clip("Throw|Melee_Punch", 0.6f),
        Clip("Spell_Cast", 2.8f),    Clip("Charge", 1),
        Clip("__preview__|Lift", 1), Clip("Shot_in_the_Back_and_Fall", 1.5f)};
    OperatorRigProfile profile;
    // Members are initialized in the order of declaration, so root has to come before the model
    // and the animation that are made from it.
    SceneObject& root = Scene::Create("root");
    SceneObject& model = root.AddChild("Teste");
    OperadorAnimacao& animation = root.Add<OperadorAnimacao>();
};

TEST_F(RiggedModelTest, GesturesAreFittedToTheirTime) {
    // Clip length and gesture time differ: Charge is 1 second long and Dash takes 1.14, while
    // Spell_Cast is 2.8 seconds long and Cast takes only 1.54.
    for (const auto& [gesture, seconds] : {std::pair(Cast, 1.54f), std::pair(Dash, 1.14f),
                                           std::pair(Basic, 0.673f), std::pair(Arremesso, 0.54f)}) {
        animation.PlayAttackGesture(gesture);
        EXPECT_NEAR(RunOut(), seconds, 0.015f) << ToString(gesture);
    }
    animation.Configure(model, clips, std::vector{Clip("Throw", 1)});
    animation.PlayAttackGesture(Arremesso);
    EXPECT_NEAR(RunOut(), 1.14f, 0.015f) << "The model's own clip wins.";
}

TEST_F(RiggedModelTest, AnAttackNeverCutsAnAbilityOrAYoungAttack) {
    // Time passes first and the gesture is requested afterwards, so the seconds count from the
    // previous call.
    const auto after = [&](float seconds, AttackGesture gesture) {
        animation.EvaluateManual(seconds);
        animation.PlayAttackGesture(gesture);
        return animation.ActiveClip();
    };
    EXPECT_EQ(after(0, Basic), "Aim");
    // Melee is refused 0.2 seconds into Basic but accepted at 0.2 + 0.15 = 0.35. Cast needs no
    // such wait and cuts Melee after 0.1.
    EXPECT_EQ(after(0.2f, Melee), "Aim");
    EXPECT_EQ(after(0.15f, Basic), "Aim");
    EXPECT_GT(animation.ActiveClipTime(), 0) << "A running clip is not restarted.";
    EXPECT_EQ(after(0, Melee), "Melee_Punch");
    EXPECT_EQ(after(0.1f, Cast), "Spell_Cast");

    animation.EvaluateManual(0.02f);
    // The values match a smoothstep a quarter of the way through: 3 * 0.25² - 2 * 0.25³ = 0.156,
    // with the previous clip holding the rest.
    EXPECT_NEAR(animation.BlendWeights().current, 0.156f, 0.001f);
    EXPECT_NEAR(animation.BlendWeights().previous, 0.844f, 0.001f);
    EXPECT_EQ(after(1, Basic), "Spell_Cast");

    animation.PlayDeath();
    // Ten seconds outlast the fall of 1.5, so death has to hold its clip and refuse further
    // gestures.
    EXPECT_EQ(after(10, Cast), OperadorAnimacao::NomeMorte);
    EXPECT_EQ(animation.BlendWeights().current, 1);
}

TEST_F(RiggedModelTest, TheWalkFollowsTheSpeed) {
    animation.Moving = true;
    animation.Speed = 0.8f;
    animation.EvaluateManual(1);
    EXPECT_NEAR(animation.BlendWeights().walk, 0.5f, 1e-5);
    animation.Speed = 6;
    animation.EvaluateManual(0.5f);
    EXPECT_EQ(animation.ActiveClip(), "Walking");
    // The clip advances 0.45 in the slow second and 0.8 in the fast half second. The sum of 1.25
    // wraps at the walk's length of 1, leaving 0.25.
    EXPECT_NEAR(animation.ActiveClipTime(), 0.45 + 0.8 - 1, 1e-5);
}

TEST_F(RiggedModelTest, MissingClipsAreLoggedAndNothingThrows) {
    animation.PlayAttackGesture(Erguer);
    // A clip named with the __preview__ prefix does not count as Lift, although one is in the
    // list.
    EXPECT_THAT(TakeErrors(), ElementsAre("[OperadorAnimacao] Teste: clipe de gesto AUSENTE: Lift "
                                          "(gesto Erguer) — gesto ignorado."));
    animation.Configure(model, std::span(clips).first(1));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("obrigatório AUSENTE: Walking")));
    animation.PlayAttackGesture(Basic);
    animation.PlayDeath();
    Step();
    EXPECT_EQ(animation.ActiveClip(), "Idle_02");
}

TEST_F(RiggedModelTest, TheLowerSoleIsPlantedAndTheOtherOnlyLiftedOutOfTheFloor) {
    auto& skeleton = *model.Get<SkeletonAnimator>();
    auto& feet = model.Add<OperatorFootContact>();
    feet.Configure(root, skeleton, animation, profile, 5.2f);
    // The arguments are the heights at which the soles start, since 2 + left - 1 - 1 = left. The
    // hips must be set before Solve, which works on the pose as it stands.
    const auto solve = [&](float left, float right) {
        animation.EvaluateManual(0);
        skeleton.Bone(HumanBone::LeftUpperLeg)->SetLocalPosition({0, 2 + left, 0});
        skeleton.Bone(HumanBone::RightUpperLeg)->SetLocalPosition({0, 2 + right, 0});
        feet.Solve();
        return Vec3(feet.SoleHeights().left, feet.SoleHeights().right, 0);
    };
    // Only the lower foot is brought down by 0.02; the other keeps its 0.3 instead of sinking
    // along.
    EXPECT_THAT(solve(0.02f, 0.3f), IsNear({0, 0.3f, 0}));
    EXPECT_THAT(solve(0.3f, 0.2f), IsNear({0.3f, 0, 0}));
    EXPECT_THAT(solve(-0.04f, -0.01f), IsNear({0, 0, 0}));
    EXPECT_THAT(skeleton.Bone(HumanBone::LeftFoot)->Up(), IsNear(WorldUp));
    EXPECT_THAT(solve(0.4f, 0.5f), IsNear({0.4f, 0.5f, 0})) << "Too far to be a misfit.";
    // The same kind of small gap would be closed while standing, but during a Dash both soles stay
    // where the pose puts them.
    animation.PlayAttackGesture(Dash);
    EXPECT_THAT(solve(0.1f, 0.1f), IsNear({0.1f, 0.1f, 0}));

    profile.support[0].bones[3] = "Cauda";
    EXPECT_THROW(feet.Configure(root, skeleton, animation, profile, 5.2f), StateError);
    EXPECT_THROW(OperatorRigContract::Apply(model, "Models/Nenhum", 1), StateError);
}

}  // namespace
}  // namespace kvr::test
