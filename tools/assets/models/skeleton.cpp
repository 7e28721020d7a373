/*
 * Turns poses into joints and fits meshes to a figure's build. Solve places the trunk from the
 * hips upwards, then hangs the arms and legs on it by solving two-bone reaches towards the fists
 * and feet. Its joints are in world space; Locally makes them relative to their parents. Poses
 * come from recipes, where one may build on another. Much of the code leans on the order of the
 * bones, in which parents come before children and the three bones of a limb are consecutive.
 */
#include "tools/assets/models/skeleton.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

namespace kvr::assets {
namespace {

struct BoneRow {
    std::string_view name;
    int parent;
};

// Indexed by bone number, so the rows must keep the order of the Bone values. -1 marks the root.
constexpr BoneRow Bones[BoneCount] = {
    {"Hips", -1},
    {"Spine", Hips},
    {"Chest", Spine},
    {"Head", Chest},
    {"LeftUpperArm", Chest},
    {"LeftLowerArm", LeftUpperArm},
    {"LeftHand", LeftLowerArm},
    {"RightUpperArm", Chest},
    {"RightLowerArm", RightUpperArm},
    {"RightHand", RightLowerArm},
    {"LeftUpperLeg", Hips},
    {"LeftLowerLeg", LeftUpperLeg},
    {"LeftFoot", LeftLowerLeg},
    {"RightUpperLeg", Hips},
    {"RightLowerLeg", RightUpperLeg},
    {"RightFoot", RightLowerLeg},
};

// Paired with the pose's channels by index, so the order must match Pose::Channel.
constexpr std::string_view ChannelNames[Pose::ChannelCount] = {
    "hips",      "pelvis", "spine", "chest",     "head",      "right",    "right-turn", "left",
    "left-turn", "grip",   "hold",  "hold-turn", "left-foot", "left-toe", "right-foot", "right-toe",
};

// Untilted, the spine's joint is at 98 + 8 = 106 and the chest's at 122.
constexpr float HipsHeight = 98;
constexpr float SpineOffset = 8;
constexpr float ChestOffset = 16;
constexpr glm::vec3 NeckOffset{0, 34, 0.5f};
constexpr glm::vec3 ShoulderOffset{20.5f, 22.4f, -1};
constexpr glm::vec3 HipOffset{10, -4, 0};
constexpr float UpperArmLength = 29;
constexpr float LowerArmLength = 27;
constexpr float LegBoneLength = 43.5f;
constexpr float WristToFist = 7.5f;
constexpr glm::vec3 NeckToEyes{0, 11.2f, 2};
constexpr float HeadScale = 1.24f;  // larger than life, to be read from afar

constexpr glm::vec3 Up{0, 1, 0}, Forward{0, 0, 1};

// A limb's bone runs along its own -y.
glm::quat LimbRotation(glm::vec3 from, glm::vec3 to, glm::vec3 front) {
    // y points back from `to` to `from`, and z becomes `front` with its part along the bone
    // removed. `front` must not be parallel to the bone.
    const glm::vec3 y = Direction(from - to);
    const glm::vec3 x = Direction(glm::cross(y, front));
    return glm::quat_cast(glm::mat3(x, y, glm::cross(x, y)));
}

struct Reach {
    glm::vec3 middle;
    glm::vec3 end;
};

// Two bones from `root` as near to `target` as they get, bending towards `pole`.
Reach ReachFor(glm::vec3 root, glm::vec3 target, float upper, float lower, glm::vec3 pole) {
    const glm::vec3 along = Direction(target - root);
    // Stopping just short of full stretch keeps the root of a positive number below and leaves a
    // bend with a clear direction. A target out of reach is approached, not met.
    const float span = glm::clamp(glm::distance(root, target), 8.0f, (upper + lower) * 0.995f);
    // The law of cosines: how far along the line the middle joint lies. For two leg bones of 43.5
    // and a span of 60 it is 30, and the knee stands 31.5 aside.
    const float ahead = (upper * upper - lower * lower + span * span) / (2 * span);
    const glm::vec3 aside = Direction(pole - along * glm::dot(pole, along));
    return {root + along * ahead + aside * std::sqrt(upper * upper - ahead * ahead),
            root + along * span};
}

// `side` is 1 on the left and -1 on the right.
void SolveArm(Joints& joints, int upperArm, float side, const Joint& fist, const Build& build) {
    const Joint& chest = joints[Chest];
    const glm::vec3 shoulder =
        chest.Carrying({ShoulderOffset * glm::vec3(side * build.width, 1, 1)}).position;
    const glm::vec3 knuckles = fist.rotation * Forward;
    // The elbow hangs out and down, but gives way to keep the wrist straight.
    const glm::vec3 pole = chest.rotation * glm::vec3(side * 0.6f, -0.7f, -0.4f) - knuckles * 0.6f;
    const auto [elbow, wrist] = ReachFor(shoulder, fist.position - knuckles * WristToFist,
                                         UpperArmLength, LowerArmLength, pole);
    // Points into the bend of the elbow, and so serves as the front of the upper arm.
    const glm::vec3 crook = Direction(shoulder - elbow) + Direction(wrist - elbow);
    // The hand's rotation, turned the shortest way until its knuckles line up with the forearm.
    // The forearm thus rolls with the hand but does not take on the bend of the wrist.
    const glm::quat forearm = glm::quat(knuckles, Direction(wrist - elbow)) * fist.rotation;
    joints[upperArm] = {shoulder, LimbRotation(shoulder, elbow, crook)};
    joints[upperArm + 1] = {elbow, LimbRotation(elbow, wrist, forearm * Up)};
    joints[upperArm + 2] = {wrist, fist.rotation};
}

void SolveLeg(Joints& joints, int upperLeg, float side, const Joint& foot, const Build& build) {
    const Joint& hips = joints[Hips];
    const glm::vec3 hip = hips.Carrying({HipOffset * glm::vec3(side * build.width, 1, 1)}).position;
    const glm::vec3 pole = hips.rotation * glm::vec3(side * 0.2f, 0, 1);
    const auto [knee, ankle] = ReachFor(hip, foot.position, LegBoneLength, LegBoneLength, pole);
    // Points away from the bend, the opposite of the elbow's crook, and serves both leg bones as
    // their front.
    const glm::vec3 kneecap = Direction(knee - hip) + Direction(knee - ankle);
    joints[upperLeg] = {hip, LimbRotation(hip, knee, kneecap)};
    joints[upperLeg + 1] = {knee, LimbRotation(knee, ankle, kneecap)};
    joints[upperLeg + 2] = {ankle, foot.rotation};
}

// 1 at the centre and about 0.37 one width away.
float Bell(float at, float centre, float width) {
    return std::exp(-(at - centre) * (at - centre) / (width * width));
}

// Whatever is worn on the trunk follows it. `base` is the height of the bone's joint.
void ShapeTrunk(TriangleMesh& mesh, float base, float curves) {
    constexpr float Waist = 115, Hip = 88, Breast = 135;
    for (TriangleMesh::Vertex& vertex : mesh.vertices) {
        glm::vec3& point = vertex.position;
        // Heights are measured from the ground, so pieces on the hips, spine and chest follow one
        // continuous curve. With `curves` at 1, x grows by about 1.16 at a height of 88.
        const float height = base + point.y;
        const float waist = Bell(height, Waist, 15), hip = Bell(height, Hip, 16);
        point.x *= 1 + curves * (0.16f * hip - 0.09f * waist);
        point.z *= 1 + curves * (0.1f * hip - 0.05f * waist);
        if (point.z > 0) point.z *= 1 + curves * 0.16f * Bell(height, Breast, 8);
    }
}

}  // namespace

std::string BoneName(int bone) {
    return std::string(Bones[bone].name);
}

int ParentOf(int bone) {
    return Bones[bone].parent;
}

void Build::Fit(TriangleMesh& mesh, int bone) const {
    // Scales about the mesh's own origin first, then moves it, so the offset itself is not scaled.
    const auto place = [&](glm::vec3 offset, glm::vec3 scale) {
        mesh.Transform(glm::scale(glm::translate(glm::mat4(1), offset), scale));
    };
    if (bone <= Chest) {
        constexpr float Bases[] = {HipsHeight, HipsHeight + SpineOffset,
                                   HipsHeight + SpineOffset + ChestOffset};
        if (curves > 0) ShapeTrunk(mesh, Bases[bone], curves);
        place({}, {width, 1, depth});
    } else if (bone == Head) {
        place(NeckToEyes, glm::vec3(HeadScale * head));
    } else if (bone == LeftHand || bone == RightHand) {
        place(Forward * WristToFist, glm::vec3(hands));
    } else if (bone == LeftFoot || bone == RightFoot) {
        place({}, {limbs, 1, 1});
    } else {
        // With `curves` at 1, legs become 1.12 times as thick and arms 0.92 times. Length along y
        // is untouched, so the pieces still reach their joints.
        const float girth =
            limbs * (bone >= LeftUpperLeg ? 1 + 0.12f * curves : 1 - 0.08f * curves);
        place({}, {girth, 1, girth});
    }
}

bool Pose::HasChannel(std::string_view name) {
    return std::ranges::find(ChannelNames, name) != std::end(ChannelNames);
}

Pose Pose::With(const Statement& changes) const {
    Pose changed = *this;
    for (int i = 0; i < ChannelCount; ++i) {
        const std::string name(ChannelNames[i]);
        // A plain name replaces the channel and a `+` name adds to it, so both may be given. A
        // spine of 0,10,0 with `+spine=0,5,0` becomes 0,15,0; channels that are not mentioned keep
        // their values.
        changed.channels[i] =
            changes.Vector(name, channels[i]) + changes.Vector("+" + name, glm::vec3(0));
    }
    return changed;
}

Pose Pose::Named(const RecipeBook& book, std::string_view name) {
    const Statement& statement = book.Get("pose", name);
    const auto from = statement.options.find("from");
    // The pose named by `from` is resolved first and this one's changes go on top. The chain must
    // end in a pose without `from`.
    return (from == statement.options.end() ? Pose() : Named(book, from->second)).With(statement);
}

glm::mat4 Joint::Matrix() const {
    return glm::translate(glm::mat4(1), position) * glm::mat4_cast(rotation);
}

Joint Joint::Carrying(const Joint& child) const {
    return {position + rotation * child.position, rotation * child.rotation};
}

// Undoes Carrying: if the parent carries the result, this joint comes back.
Joint Joint::RelativeTo(const Joint& parent) const {
    const glm::quat undo = glm::inverse(parent.rotation);
    return {undo * (position - parent.position), glm::normalize(undo * rotation)};
}

Joints Solve(const Pose& pose, const Build& build) {
    const auto& at = pose.channels;
    Joints joints;
    joints[Hips] = {Up * HipsHeight + at[Pose::HipsAt], Turn(at[Pose::Pelvis])};
    joints[Spine] = joints[Hips].Carrying({Up * SpineOffset, Turn(at[Pose::SpineTurn])});
    joints[Chest] = joints[Spine].Carrying({Up * ChestOffset, Turn(at[Pose::ChestTurn])});
    joints[Head] = joints[Chest].Carrying({NeckOffset, Turn(at[Pose::HeadTurn])});

    const auto fist = [&](Pose::Channel place, Pose::Channel turn) {
        // Fists are written as heights above the ground but follow the chest: at 130, a fist is 8
        // above the chest's joint, however the trunk leans.
        const glm::vec3 fromChest = at[place] - Up * (HipsHeight + SpineOffset + ChestOffset);
        return joints[Chest].Carrying({fromChest * glm::vec3(build.width, 1, 1), Turn(at[turn])});
    };
    // The right arm comes first, because the left fist may hold on to something measured from the
    // right hand.
    SolveArm(joints, RightUpperArm, -1, fist(Pose::RightAt, Pose::RightTurn), build);

    const Joint free = fist(Pose::LeftAt, Pose::LeftTurn);
    // The hand's joint is the wrist, so the hold is measured from the fist in front of it. `Grip`
    // then blends from the free place at 0 to this one at 1.
    const Joint holding = joints[RightHand].Carrying(
        {Forward * WristToFist + at[Pose::HoldAt], Turn(at[Pose::HoldTurn])});
    const float grip = glm::clamp(at[Pose::Grip].x, 0.0f, 1.0f);
    SolveArm(joints, LeftUpperArm, 1,
             {glm::mix(free.position, holding.position, grip),
              glm::slerp(free.rotation, holding.rotation, grip)},
             build);

    const auto foot = [&](Pose::Channel place, Pose::Channel turn) {
        // Feet are placed in the world, not from the hips, so they stay planted when the body
        // moves. A height of 0 puts the sole on the ground.
        return Joint{at[place] * glm::vec3(build.width, 1, 1) + Up * AnkleHeight, Turn(at[turn])};
    };
    SolveLeg(joints, LeftUpperLeg, 1, foot(Pose::LeftFootAt, Pose::LeftFootTurn), build);
    SolveLeg(joints, RightUpperLeg, -1, foot(Pose::RightFootAt, Pose::RightFootTurn), build);
    return joints;
}

Joints Locally(const Joints& joints) {
    Joints local = joints;
    // The hips have no parent and stay in world space. Parents are read from `joints`, since those
    // in `local` are already converted.
    for (int bone = Spine; bone < BoneCount; ++bone) {
        local[bone] = joints[bone].RelativeTo(joints[ParentOf(bone)]);
    }
    return local;
}

}  // namespace kvr::assets
