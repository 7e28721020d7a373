// Knows every short-lived effect, so that a teardown or a seek can remove them all at once.
#pragma once

#include <cstddef>
#include <string>

#include "platform/scene/scene_object.h"

namespace kvr {

// Marks the root of an effect for as long as that exists.
class MatchTransientVisualRoot final : public Component {};

class MatchTransientVisual {
public:
    static void Track(SceneObject& root);
    // A new tracked root at that place in the world.
    static SceneObject& Create(std::string name, Vec3 position);

    static void Clear();
    static std::size_t Count();
};

}  // namespace kvr
