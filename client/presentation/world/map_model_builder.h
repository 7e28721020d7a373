// Assembles the structures and the ground pieces of the battlefield from the theme's models.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "client/presentation/units/procedural_animators.h"
#include "sim/engine/enums.h"

namespace kvr {

// A missing model leaves its part out.
class MapModelBuilder {
public:
    // Each builds under a unit view's root, and gives the animator that it added to that root.
    static TowerAim& BuildTower(SceneObject& root, Color teamColor);
    static IdlePulse& BuildNexus(SceneObject& root, Color teamColor);
    static IdlePulse& BuildInhibitor(SceneObject& root, Color teamColor);
    static WalkCycle& BuildJungleCamp(SceneObject& root);
    static IdlePulse& BuildBuff(SceneObject& root, NeutralReward reward);

    // Each builds at the top level of the scene, and gives null when it made nothing.
    static SceneObject* BuildWallSegment(Vec3 a, Vec3 b, float thickness);
    static SceneObject* BuildLaneSegment(Vec3 a, Vec3 b, float width);
    static SceneObject* BuildLaneJoint(Vec3 center, Vec3 incoming, Vec3 outgoing, float width);
    static SceneObject* BuildBoulder(Vec3 center, float radius, float height);
    static SceneObject* BuildTree(Vec3 pos, float size, int variant);
    static SceneObject* BuildBush(Vec3 center, float radius);
    static SceneObject* BuildFountain(Vec3 pos);

    // A group of copies, long side along the segment, with even gaps between them.
    static SceneObject* TileSegment(std::string_view nome, std::string groupName, Vec3 a, Vec3 b,
                                    float targetWidth, float maxHeight, float groundY,
                                    std::optional<Color> cor = std::nullopt);

    // One grounded and painted model.
    static SceneObject* BuildProp(std::string_view nome, Vec3 ground, float scale,
                                  Quat rotation = NoRotation);

    // Turns the longer horizontal side of a model of that size along the direction.
    static Quat Lengthwise(Vec3 nativeSize, Vec3 direction);
};

}  // namespace kvr
