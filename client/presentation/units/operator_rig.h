// What is known of each rigged model's anatomy, and the scaling that makes all of them stand alike.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/scene_object.h"

namespace kvr {

// A vertex of a sole, given in the space of each bone that moves it.
struct SupportVertex {
    bool left = false;
    std::array<std::string, 4> bones;
    std::array<Vec3, 4> points{};
    std::array<float, 4> weights{};
};

// In the model's own space.
struct OperatorRigProfile {
    std::string resource;
    float soleY = 0;
    float crownY = 0;
    Vec3 hips{0};
    std::vector<SupportVertex> support;
};

struct OperatorRigContract {
    // Makes the model that tall, with its soles at its parent's height and its hips over it. Throws
    // when the packaged catalogue has no valid profile for it. The profile lasts for the process.
    static const OperatorRigProfile& Apply(SceneObject& visual, std::string_view resource,
                                           float height);
};

}  // namespace kvr
