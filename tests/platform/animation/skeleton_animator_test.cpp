/*
 * Checks how the animator mixes clips, loops them, layers them by body mask and treats a hidden
 * model. Clips that slide bones along one axis make each clip's share readable from a bone's
 * position. Two tests evaluate a chosen time directly, and the last one lets frames drive the
 * animator.
 */
#include "platform/animation/skeleton_animator.h"

#include "platform/render/renderer.h"
#include "platform/scene/scene.h"
#include "tests/harness/app_test.h"
#include "tests/harness/vector_matchers.h"

namespace kvr::test {
namespace {

// Moves the head and a foot from the origin to `end` in one second.
ClipRef Slide(Vec3 end) {
    AnimationClip clip{.length = 1};
    for (const char* bone : {"Head", "LeftFoot"}) {
        clip.tracks.push_back({.bone = bone, .positions = {{0, Vec3(0)}, {1, end}}});
    }
    return std::make_shared<const AnimationClip>(clip);
}

class SkeletonAnimatorTest : public AppTest {
protected:
    // The fields are built in this order, each from the ones above it. The bones are plain
    // children whose names match the tracks of the clips.
    SceneObject& model = CreateMeshObject("model", nullptr, ShapeMesh(Shape::Cube), nullptr);
    SceneObject& hips = model.AddChild("Hips");
    SceneObject& head = hips.AddChild("Spine").AddChild("Head");
    SceneObject& foot = hips.AddChild("LeftFoot");
    SkeletonAnimator& animator = model.Add<SkeletonAnimator>();
};

TEST_F(SkeletonAnimatorTest, LocomotionMixesAndLoops) {
    animator.idle = {Slide({4, 0, 0})};
    animator.walk = {.clip = Slide({0, 4, 0}), .speed = 2};
    animator.walkWeight = 0.5f;
    // Idle is a quarter through, at x = 1. Walk runs at double speed, so 2.5 seconds loop round to
    // 0.5, at y = 2. Half of each gives (0.5, 1, 0).
    animator.Evaluate(1.25f);
    EXPECT_THAT(foot.Position(), IsNear({0.5f, 1, 0}));
}

TEST_F(SkeletonAnimatorTest, LayersOverrideInOrderWithinTheirMasksAndHoldTheirLastFrame) {
    animator.previous = {{Slide({4, 0, 0})}, 1, BodyMask::FullBody};
    animator.current = {{Slide({0, 4, 0})}, 0.25f, BodyMask::UpperBody};
    // Three seconds lie past the one-second clips, which hold their ends here instead of looping.
    // The foot is outside the upper-body mask and keeps x = 4. The head takes a quarter of the
    // upper layer: x = 3, y = 1.
    animator.Evaluate(3);
    EXPECT_THAT(foot.Position(), IsNear({4, 0, 0}));
    EXPECT_THAT(head.Position(), IsNear({3, 1, 0}));
}

TEST_F(SkeletonAnimatorTest, AHiddenModelKeepsTimeButIsNotPosed) {
    animator.idle = {Slide({30, 0, 0})};
    model.Get<Renderer>()->enabled = false;
    // The bones stay at the origin, but the five frames still count as time.
    Step(5);
    EXPECT_FALSE(animator.Posed());
    EXPECT_THAT(foot.Position(), IsNear(Vec3(0)));

    model.Get<Renderer>()->enabled = true;
    Step();
    // Six frames of 1/30 second make 0.2 seconds, and 0.2 of 30 is 6. Had time stopped while the
    // model was hidden, x would be 1.
    EXPECT_THAT(foot.Position(), IsNear({6, 0, 0}));

    // With manual set, frames no longer advance the pose.
    animator.manual = true;
    Step(5);
    EXPECT_THAT(foot.Position(), IsNear({6, 0, 0}));
}

}  // namespace
}  // namespace kvr::test
