// Compares points and directions of the world in tests.
#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "platform/math/vec3.h"

namespace glm {

inline void PrintTo(const vec3& v, std::ostream* out) {
    *out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

}  // namespace glm

namespace kvr::test {

MATCHER_P2(IsWithin, tolerance, expected, "") {
    return glm::distance(arg, expected) <= tolerance;
}

inline auto IsNear(Vec3 expected, float tolerance = 0.002f) {
    return IsWithin(tolerance, expected);
}

}  // namespace kvr::test
