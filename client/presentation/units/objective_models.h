// The two neutral objectives. Each is built under a unit view's root; a missing model is logged
// and replaced by one made of primitives.
#pragma once

#include "client/presentation/units/procedural_animators.h"

namespace kvr {

SupplyDroneMotion& BuildSupplyDrone(SceneObject& root);
ExtractorContainerDefense& BuildExtractorContainer(SceneObject& root);

}  // namespace kvr
