// Poses a humanoid model: a mix of idle and walk, under two layers that override it.
#pragma once

#include <array>
#include <vector>

#include "platform/animation/animation_clip.h"

namespace kvr {

class Renderer;

enum class HumanBone {
    Hips,
    Spine,
    LeftUpperLeg,
    LeftLowerLeg,
    LeftFoot,
    RightUpperLeg,
    RightLowerLeg,
    RightFoot,
};

enum class BodyMask {
    UpperBody,  // the spine and all that hangs from it
    FullBody,
};

struct ClipPlayer {
    ClipRef clip;  // null: silent
    double time = 0;
    float speed = 1;  // 0 freezes
};

struct OverrideLayer {
    ClipPlayer player;
    float weight = 0;
    BodyMask mask = BodyMask::UpperBody;
};

// Goes on the model's root; the objects below it at that moment are its bones, in their rest pose.
// It poses between the updates and the late updates, so a late update may correct the pose.
class SkeletonAnimator final : public Component {
public:
    // These two loop: their time runs on, and is sampled modulo their length.
    ClipPlayer idle, walk;
    float walkWeight = 0;

    // Applied in this order. Their clips hold the last frame.
    OverrideLayer previous, current;

    // On: nothing advances except through Evaluate.
    bool manual = false;

    // Advances every clip and poses the bones.
    void Evaluate(float seconds);

    // Off while the model is hidden or out of view: time runs, but the bones keep an old pose.
    bool Posed() const { return posed; }

    SceneObject* Bone(HumanBone bone) const;  // null when the model lacks it

    void Awake() override;
    void Animate() override;

private:
    struct Joint {
        Handle<SceneObject> object;
        Placement rest;
        bool upperBody = false;
    };

    // For each joint, its track in the clip or null.
    struct Binding {
        ClipRef clip;
        std::vector<const BoneTrack*> tracks;
    };

    void Advance(float seconds);
    void Pose();
    void Blend(const ClipRef& clip, double time, float weight, BodyMask mask);
    const Binding& Bind(const ClipRef& clip);
    bool Seen() const;

    std::vector<Joint> joints;
    std::vector<Placement> pose;
    std::vector<Binding> bindings;
    std::vector<Handle<Renderer>> renderers;
    std::array<Handle<SceneObject>, 8> humanBones;
    bool posed = false;
};

}  // namespace kvr
