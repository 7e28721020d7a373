// The one skeleton of all the figures, and how a pose bends it. Lengths are centimetres.
#pragma once

#include <array>

#include "tools/assets/models/recipe.h"
#include "tools/assets/models/surface.h"

namespace kvr::assets {

// Parents come before their children.
enum Bone {
    Hips,
    Spine,
    Chest,
    Head,
    LeftUpperArm,
    LeftLowerArm,
    LeftHand,
    RightUpperArm,
    RightLowerArm,
    RightHand,
    LeftUpperLeg,
    LeftLowerLeg,
    LeftFoot,
    RightUpperLeg,
    RightLowerLeg,
    RightFoot,
    BoneCount,
};

std::string BoneName(int bone);
int ParentOf(int bone);  // -1 for the hips

constexpr float AnkleHeight = 10;
constexpr float CrownHeight = 186;

// Figures differ in girth but not in the length of a limb, so any clip fits any of them.
struct Build {
    float width = 1;
    float depth = 1;
    float limbs = 1;
    float head = 1;
    float hands = 1;   // and what they hold
    float curves = 0;  // 1 narrows the waist and widens the hips

    // Takes a mesh from the space in which a recipe dresses the bone to the bone's own.
    void Fit(TriangleMesh& mesh, int bone) const;
};

// Hands and feet are placed, and the limbs follow. Turns are in degrees.
struct Pose {
    enum Channel {
        HipsAt,
        Pelvis,
        SpineTurn,
        ChestTurn,
        HeadTurn,
        RightAt,  // the fists, where they would be if the trunk stood straight; it carries them
        RightTurn,
        LeftAt,
        LeftTurn,
        Grip,    // x: from 0, the left hand is free, to 1, it is on the right hand's tool
        HoldAt,  // where on the tool
        HoldTurn,
        LeftFootAt,
        LeftFootTurn,
        RightFootAt,
        RightFootTurn,
        ChannelCount,
    };

    std::array<glm::vec3, ChannelCount> channels{};

    static bool HasChannel(std::string_view name);

    // `chest=0,20,0` sets a channel and `+chest=0,20,0` adds to it.
    Pose With(const Statement& changes) const;

    // The `pose` of that name, on top of the one it is made `from`.
    static Pose Named(const RecipeBook& book, std::string_view name);
};

struct Joint {
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};

    glm::mat4 Matrix() const;
    Joint Carrying(const Joint& child) const;
    Joint RelativeTo(const Joint& parent) const;
};

using Joints = std::array<Joint, BoneCount>;

// In the figure's space.
Joints Solve(const Pose& pose, const Build& build);

// Each relative to its parent.
Joints Locally(const Joints& joints);

}  // namespace kvr::assets
