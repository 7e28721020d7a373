// From the simulation's fixed-point plane (X, Y) to the world's ground (x, z).
#pragma once

#include "platform/math/vec3.h"
#include "sim/engine/sim_vec2.h"

namespace kvr {

class SimBridge {
public:
    static constexpr float ToFloat(Fix value) { return static_cast<float>(value.ToDouble()); }

    static constexpr Vec3 ToWorld(Fix x, Fix y, float height) {
        return {ToFloat(x), height, ToFloat(y)};
    }
    static constexpr Vec3 ToWorld(SimVec2 point, float height = 0) {
        return ToWorld(point.X, point.Y, height);
    }
};

}  // namespace kvr
