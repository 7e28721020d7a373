// Rotations. In a * b, b is the local turn. Angles are in degrees.
#pragma once

#include <glm/gtc/quaternion.hpp>

#include "platform/math/vec3.h"

namespace kvr {

using Quat = glm::quat;

inline constexpr Quat NoRotation{1, 0, 0, 0};

// About z, then x, then y, all the parent's axes. Positive y turns +z towards +x; positive x
// points it down.
Quat Euler(float x, float y, float z);
Vec3 EulerAngles(Quat rotation);  // each in 0..360

// Turns +z onto the direction and keeps the horizon level; no rotation for a zero direction.
Quat LookRotation(Vec3 direction);

// The shortest turn from one direction onto the other; no rotation when either is zero.
Quat FromToRotation(Vec3 from, Vec3 to);

// The short way round; the fraction is clamped to 0..1.
Quat Slerp(Quat from, Quat to, float fraction);

// The same path as Slerp at a slightly uneven pace, and much cheaper: for poses.
Quat Nlerp(Quat from, Quat to, float fraction);

// Of unit length; no rotation for an all-zero value.
Quat Normalized(Quat rotation);

}  // namespace kvr
