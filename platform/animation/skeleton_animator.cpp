/*
 * Poses a skeleton from layered clips. Awake records the joints with their rest placements; after
 * that, Animate each frame, or Evaluate on demand, advances the clip times and Pose blends idle,
 * walk and the two override layers in that order. Joints, the working pose and the tracks of a
 * binding share one index, so the joint list must keep its order once clips are bound.
 */
#include "platform/animation/skeleton_animator.h"

#include <algorithm>

#include "platform/app/time.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"

namespace kvr {
namespace {

// In the order of HumanBone.
constexpr std::array<std::string_view, 8> BoneNames{"Hips",          "Spine",    "LeftUpperLeg",
                                                    "LeftLowerLeg",  "LeftFoot", "RightUpperLeg",
                                                    "RightLowerLeg", "RightFoot"};

// Beyond the view's edge a shadow can still be seen, and the camera has yet to move this frame.
constexpr float ViewMargin = 1.5f;

// Wraps the time of a repeating clip: 5 seconds into a clip of 2 gives 1. A clip without length
// gives 0, as fmod by zero is not a number.
double Looped(const ClipPlayer& player) {
    return player.clip && player.clip->length > 0 ? std::fmod(player.time, player.clip->length) : 0;
}

}  // namespace

void SkeletonAnimator::Awake() {
    for (std::size_t i = 0; i < BoneNames.size(); ++i) {
        humanBones[i] = Object().FindNamed(BoneNames[i], Search::All);
    }
    SceneObject* spine = Bone(HumanBone::Spine);
    // Without a spine this is empty, and layers masked to the upper body move nothing.
    const auto upperBody = spine ? spine->Subtree(Search::All) : std::vector<SceneObject*>();
    for (SceneObject* object : Object().Subtree(Search::All)) {
        // The animator's own object is left out, so clips do not overwrite its placement.
        if (object == &Object()) continue;
        joints.push_back({.object = object,
                          .rest = object->Local(),
                          .upperBody = std::ranges::find(upperBody, object) != upperBody.end()});
    }
    for (Renderer* renderer : Object().FindAll<Renderer>(Search::All)) {
        renderers.emplace_back(renderer);
    }
}

SceneObject* SkeletonAnimator::Bone(HumanBone bone) const {
    return humanBones[static_cast<std::size_t>(bone)].Get();
}

// Time advances even out of view, so a skeleton that comes back into sight is at the right point
// of its clips. `posed` tells whether this call wrote the joints.
void SkeletonAnimator::Animate() {
    if (manual) return;
    Advance(Time::Delta());
    posed = false;
    if (Seen()) Pose();
}

void SkeletonAnimator::Evaluate(float seconds) {
    Advance(seconds);
    Pose();
}

void SkeletonAnimator::Advance(float seconds) {
    for (ClipPlayer* player : {&idle, &walk, &previous.player, &current.player}) {
        if (player->clip) player->time += seconds * player->speed;
    }
}

bool SkeletonAnimator::Seen() const {
    const Camera* camera = Camera::Main();
    // With no renderers at all the skeleton counts as seen; with no camera, one active renderer is
    // enough.
    return renderers.empty() ||
           std::ranges::any_of(renderers, [&](const Handle<Renderer>& renderer) {
               if (!renderer || !renderer->ActiveAndEnabled()) return false;
               return !camera || InView(camera->ViewProjection(camera->Aspect()),
                                        renderer->WorldBounds().Grown(ViewMargin));
           });
}

void SkeletonAnimator::Pose() {
    pose.clear();
    for (const Joint& joint : joints) pose.push_back(joint.rest);
    // At full weight the walk would replace the idle entirely, so the idle is skipped. At 0.25 the
    // idle is laid down whole, then moved a quarter of the way towards the walk.
    if (walkWeight < 1) Blend(idle.clip, Looped(idle), 1, BodyMask::FullBody);
    Blend(walk.clip, Looped(walk), walkWeight, BodyMask::FullBody);
    for (const OverrideLayer* layer : {&previous, &current}) {
        // Override times are not wrapped, so a finished clip holds its last key. The current layer
        // comes last and covers the previous one.
        Blend(layer->player.clip, layer->player.time, layer->weight, layer->mask);
    }
    for (std::size_t i = 0; i < joints.size(); ++i) {
        if (joints[i].object) joints[i].object->SetLocal(pose[i]);
    }
    posed = true;
}

void SkeletonAnimator::Blend(const ClipRef& clip, double time, float weight, BodyMask mask) {
    if (!clip || weight <= 0) return;
    const Binding& binding = Bind(clip);
    for (std::size_t i = 0; i < joints.size(); ++i) {
        if (mask == BodyMask::UpperBody && !joints[i].upperBody) continue;
        // The target starts at rest, so a joint the clip has no keys for is drawn towards rest
        // instead of keeping the pose of the layers below.
        Placement target = joints[i].rest;
        if (binding.tracks[i]) binding.tracks[i]->Sample(static_cast<float>(time), target);
        pose[i] = {Lerp(pose[i].position, target.position, weight),
                   Nlerp(pose[i].rotation, target.rotation, weight),
                   Lerp(pose[i].scale, target.scale, weight)};
    }
}

// Matches joints to tracks by name once per clip and keeps the result. The entries point into the
// clip's own tracks; null marks a joint the clip does not move.
const SkeletonAnimator::Binding& SkeletonAnimator::Bind(const ClipRef& clip) {
    const auto known = std::ranges::find(bindings, clip, &Binding::clip);
    if (known != bindings.end()) return *known;
    Binding& binding = bindings.emplace_back(Binding{clip});
    for (const Joint& joint : joints) {
        const auto track = std::ranges::find_if(clip->tracks, [&](const BoneTrack& one) {
            return joint.object && one.bone == joint.object->name;
        });
        binding.tracks.push_back(track == clip->tracks.end() ? nullptr : &*track);
    }
    return binding;
}

}  // namespace kvr
