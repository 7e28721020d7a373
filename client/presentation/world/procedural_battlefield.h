// The battlefield of every map that has no art of its own, built from its geometry and the theme.
#pragma once

#include "platform/scene/scene_object.h"

namespace kvr {

class Match;

// Themed models are left at the top level of the scene, for the caller to collect.
void BuildProceduralBattlefield(const Match& match, SceneObject& root);

}  // namespace kvr
