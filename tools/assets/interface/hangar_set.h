// The hangar as a stage set of flat faces and lamps. Metres; y is up and z runs towards the door.
#pragma once

#include <array>
#include <vector>

#include "tools/assets/paint/palette.h"

namespace kvr::assets {

enum class SetFinish { Plain, Floor, Corrugated, Hazard, Glowing, Distant };

struct SetFace {
    std::array<glm::vec3, 4> corners;  // a rectangle
    glm::vec3 normal;
    Rgb colour;  // linear
    SetFinish finish;
};

struct SetLamp {
    glm::vec3 position;
    Rgb light;
};

struct HangarSet {
    static constexpr float HalfWidth = 19;
    static constexpr float Length = 66;

    std::vector<SetFace> faces;
    std::vector<SetLamp> lamps;
};

HangarSet BuildHangarSet();

}  // namespace kvr::assets
