// From the simulation's fixed-point plane (X, Y) to the world's ground (x, z).
#pragma once

#include "contract/replay.h"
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
    static constexpr Vec3 ToWorld(const ReplayEstado& state) {
        return Vec3(state.X, 0, state.Y) / static_cast<float>(ReplayEstado::StepsPerMapUnit);
    }
};

}  // namespace kvr
