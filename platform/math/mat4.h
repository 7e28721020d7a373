// Transforms of points and directions. In a * b, b acts first.
#pragma once

#include <glm/mat4x4.hpp>

#include "platform/math/quat.h"
#include "platform/math/vec3.h"

namespace kvr {

using Mat4 = glm::mat4;

inline Vec3 TransformDirection(const Mat4& m, Vec3 v) {
    return Vec3(m[0]) * v.x + Vec3(m[1]) * v.y + Vec3(m[2]) * v.z;
}

inline Vec3 TransformPoint(const Mat4& m, Vec3 point) {
    return TransformDirection(m, point) + Vec3(m[3]);
}

// Position, rotation and scale relative to a parent.
struct Placement {
    Vec3 position{0};
    Quat rotation = NoRotation;
    Vec3 scale{1};

    Mat4 Matrix() const {
        const glm::mat3 axes = glm::mat3_cast(rotation);
        return {glm::vec4(axes[0] * scale.x, 0), glm::vec4(axes[1] * scale.y, 0),
                glm::vec4(axes[2] * scale.z, 0), glm::vec4(position, 1)};
    }
};

}  // namespace kvr
