// A point or a direction in the world, which is left-handed: x right, y up, z forward.
#pragma once

#include <numbers>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "base/numbers.h"

namespace kvr {

using Vec3 = glm::vec3;

inline constexpr Vec3 WorldRight{1, 0, 0};
inline constexpr Vec3 WorldUp{0, 1, 0};
inline constexpr Vec3 WorldForward{0, 0, 1};

constexpr float Radians(float degrees) {
    return degrees * (std::numbers::pi_v<float> / 180);
}

constexpr float Degrees(float radians) {
    return radians * (180 / std::numbers::pi_v<float>);
}

inline float LengthSq(Vec3 v) {
    return glm::dot(v, v);
}

// Zero for a vector too short to have a direction.
inline Vec3 Normalized(Vec3 v) {
    const float length = glm::length(v);
    return length > 0.00001f ? v / length : Vec3(0);
}

// Without its height.
constexpr Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}

// The fraction is clamped to 0..1.
inline Vec3 Lerp(Vec3 from, Vec3 to, float fraction) {
    return from + (to - from) * Clamp01(fraction);
}

// The point of a horizontal circle around the origin; the angle runs from +x towards +z.
inline Vec3 OnCircle(float degrees, float radius, float height = 0) {
    return {std::cos(Radians(degrees)) * radius, height, std::sin(Radians(degrees)) * radius};
}

}  // namespace kvr
