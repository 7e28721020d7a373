// What floats around a unit's model: its bars, a structure's protection field, a hero's ring.
#pragma once

#include "platform/math/color.h"
#include "platform/scene/scene_object.h"

namespace kvr {

struct BarFills {
    SceneObject* health = nullptr;
    SceneObject* charge = nullptr;
};

// Sizes are in the units of the view's root.
BarFills BuildBars(SceneObject& root, float height, bool withCharge);

// Both start hidden.
SceneObject& BuildProtectionField(SceneObject& root, float height, Color color);
SceneObject& BuildSelectionRing(SceneObject& root);

}  // namespace kvr
