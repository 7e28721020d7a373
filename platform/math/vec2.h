// A point or a size on the screen.
#pragma once

#include <glm/vec2.hpp>

namespace kvr {

using Vec2 = glm::vec2;

}  // namespace kvr
