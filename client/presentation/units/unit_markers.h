// What floats around a unit's model: its bars, a structure's protection field, a hero's ring.
#pragma once

#include "platform/math/color.h"
#include "platform/scene/scene_object.h"

namespace kvr {

// Sizes are in the units of the view's root.
SceneObject& BuildBars(SceneObject& root, float height);

// Each adds one bar to them and gives its fill.
SceneObject& AddHealthBar(SceneObject& bars);
SceneObject& AddChargeBar(SceneObject& bars);

// Both start hidden.
SceneObject& BuildProtectionField(SceneObject& root, float height, Color color);
SceneObject& BuildSelectionRing(SceneObject& root);

}  // namespace kvr
