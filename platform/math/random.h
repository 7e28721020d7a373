// Chance for visual effects, whose sequence does not matter. Nothing here is for the simulation.
#pragma once

#include "platform/math/quat.h"

namespace kvr {

float RandomBetween(float low, float high);
Vec3 RandomDirection();
Quat RandomRotation();

}  // namespace kvr
