// The paints and inks that all the flat art shares.
#pragma once

#include <glm/common.hpp>
#include <glm/vec3.hpp>

namespace kvr::assets {

using Rgb = glm::vec3;

namespace palette {
constexpr Rgb Black{0, 0, 0};
constexpr Rgb White{1, 1, 1};
constexpr Rgb Soot{0.035f, 0.036f, 0.034f};
constexpr Rgb Graphite{0.105f, 0.113f, 0.114f};
constexpr Rgb Steel{0.38f, 0.39f, 0.37f};
constexpr Rgb Ochre{0.76f, 0.53f, 0.15f};
constexpr Rgb Rust{0.55f, 0.25f, 0.13f};
constexpr Rgb Bone{0.89f, 0.88f, 0.84f};
constexpr Rgb Amber{0.91f, 0.63f, 0.24f};
constexpr Rgb Sage{0.70f, 0.75f, 0.60f};
}  // namespace palette

}  // namespace kvr::assets
