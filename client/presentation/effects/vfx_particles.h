// The three particle bursts of a fight. Each lights its surroundings and destroys itself.
#pragma once

#include "platform/math/color.h"
#include "platform/scene/scene_object.h"

namespace kvr {

// `forca` is the share of the target's maximum health that was lost or regained.
struct VFXParticles {
    static SceneObject& SpawnHit(Vec3 pos, Color cor, float forca);
    static SceneObject& SpawnHeal(Vec3 pos, float forca);
    static SceneObject& SpawnCast(Vec3 pos, Color cor, float escala);
};

}  // namespace kvr
