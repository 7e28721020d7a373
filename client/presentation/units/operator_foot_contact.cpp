/*
 * Shifts the feet of a posed skeleton vertically to fit the floor. Configure turns the profile's
 * support vertices into samples that refer to bones by index, and SoleHeights skins them with the
 * bones' current transforms. Solve derives one shift per leg from the two heights, and SolveLeg
 * bends hip and knee to reach it. LateUpdate starts this only when the animator reports a pose.
 */
#include "client/presentation/units/operator_foot_contact.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/error.h"

namespace kvr {
namespace {

constexpr float LargestCorrection = 0.06f;  // of the model's height
constexpr float SmallestCorrection = 0.0001f;
constexpr float Slack = 0.00001f;  // a leg is never quite straight or quite folded

// The clips that OperadorAnimacao plays with the full-body mask; a new one there belongs here too.
bool MovesWholeBody(std::string_view clip) {
    return clip == "Charge" || clip == "Plant" || clip == OperadorAnimacao::NomeMorte;
}

// The axis must have unit length for the projection to come out right.
Vec3 Across(Vec3 direction, Vec3 axis) {
    return Normalized(direction - axis * glm::dot(direction, axis));
}

// Multiplying on the left applies the turn in world space. Only the direction changes; the
// distance from joint to end stays.
void TurnTowards(SceneObject& joint, Vec3 end, Vec3 target) {
    const Vec3 origin = joint.Position();
    joint.SetRotation(FromToRotation(end - origin, target - origin) * joint.Rotation());
}

}  // namespace

void OperatorFootContact::Configure(SceneObject& ground, SkeletonAnimator& skeleton,
                                    OperadorAnimacao& animation, const OperatorRigProfile& profile,
                                    float worldHeight) {
    if (profile.support.empty()) {
        throw StateError("Missing skinned sole samples: " + profile.resource);
    }
    floor = ground;
    // Set before the loop, because BoneIndex searches under this animator's object.
    animator = skeleton;
    actor = animation;
    height = worldHeight;
    bones.clear();
    points.clear();
    for (const SupportVertex& vertex : profile.support) {
        Sample& sample = points.emplace_back(Sample{.left = vertex.left});
        for (std::size_t i = 0; i < vertex.bones.size(); ++i) {
            const Influence one{BoneIndex(vertex.bones[i]), vertex.points[i], vertex.weights[i]};
            if (one.weight != 0) sample.influences.push_back(one);
        }
    }
}

// Vertices that share a bone share its entry. Indices stay valid because bones only grows until
// the next Configure, which clears the samples with it.
std::size_t OperatorFootContact::BoneIndex(const std::string& name) {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        if (bones[i]->name == name) return i;
    }
    SceneObject* bone = animator->Object().FindNamed(name);
    if (!bone) throw StateError("Missing support bone: " + name);
    bones.emplace_back(bone);
    return bones.size() - 1;
}

OperatorFootContact::Soles OperatorFootContact::SoleHeights() const {
    constexpr float None = std::numeric_limits<float>::infinity();
    Soles soles{None, None};
    for (const Sample& sample : points) {
        // Starts at minus the floor's height: with the floor at 0.5 and two half weights at 0.6
        // and 0.7, the sample lies 0.15 above it.
        float y = -floor->Position().y;
        for (const Influence& influence : sample.influences) {
            y += influence.weight * bones[influence.bone]->ToWorld(influence.point).y;
        }
        float& lowest = sample.left ? soles.left : soles.right;
        lowest = std::min(lowest, y);
    }
    return soles;
}

void OperatorFootContact::LateUpdate() {
    if (animator && animator->Posed()) Solve();
}

void OperatorFootContact::Solve() {
    if (!actor || !animator || !animator->ActiveAndEnabled()) return;
    if (MovesWholeBody(actor->ActiveClip())) return;

    // Bending a knee also bends the skin of the sole, so it is measured once more.
    for (int pass = 0; pass < 2; ++pass) {
        const auto [left, right] = SoleHeights();
        // The lower sole goes onto the floor; the other only comes up out of it.
        const bool rightIsLower = left > right;
        // Soles at 0.03 and 0.01 give shifts of 0 and -0.01; at -0.02 and -0.05 they give 0.02 and
        // 0.05. A side without samples is infinitely high and gets 0.
        const float leftShift = rightIsLower ? std::max(-left, 0.0f) : -left;
        const float rightShift = rightIsLower ? -right : std::max(-right, 0.0f);
        // Tested before either leg moves, so a pass corrects both or none.
        if (std::max(std::abs(leftShift), std::abs(rightShift)) > LargestCorrection * height)
            return;
        SolveLeg(true, leftShift);
        SolveLeg(false, rightShift);
    }
}

void OperatorFootContact::SolveLeg(bool left, float delta) {
    using enum HumanBone;
    SceneObject* hipJoint = animator->Bone(left ? LeftUpperLeg : RightUpperLeg);
    SceneObject* kneeJoint = animator->Bone(left ? LeftLowerLeg : RightLowerLeg);
    SceneObject* foot = animator->Bone(left ? LeftFoot : RightFoot);
    if (std::abs(delta) < SmallestCorrection || !hipJoint || !kneeJoint || !foot) return;

    // Turning the hip and knee carries the foot along, so its rotation is kept and put back at the
    // end.
    const Quat footRotation = foot->Rotation();
    const Vec3 hip = hipJoint->Position();
    const Vec3 knee = kneeJoint->Position();
    const Vec3 target = foot->Position() + WorldUp * delta;
    const float upper = glm::distance(hip, knee);
    const float lower = glm::distance(knee, foot->Position());
    // Keeps the three lengths a real triangle even when the target is out of the leg's reach.
    const float reach =
        Clamp(glm::distance(hip, target), std::abs(upper - lower) + Slack, upper + lower - Slack);
    if (upper * reach <= 0) return;

    const Vec3 along = Normalized(target - hip);
    Vec3 bend = Across(knee - hip, along);
    // A straight leg shows no side to bend to, so the knee goes the way the floor faces.
    if (bend == Vec3(0)) bend = Across(floor->Forward(), along);

    // Law of cosines for the angle at the hip: with both bones 0.5 and reach 0.8 it is 0.8, which
    // puts the knee 0.4 along the line and 0.3 out to the side.
    const float cosine =
        Clamp((upper * upper + reach * reach - lower * lower) / (2 * upper * reach), -1.0f, 1.0f);
    const Vec3 newKnee = hip + (along * cosine + bend * std::sqrt(1 - cosine * cosine)) * upper;
    TurnTowards(*hipJoint, knee, newKnee);
    // The hip's turn has already moved the foot, so its position is read afresh.
    TurnTowards(*kneeJoint, foot->Position(), target);
    foot->SetRotation(footRotation);
}

}  // namespace kvr
