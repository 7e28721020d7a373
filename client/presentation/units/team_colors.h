// The colours by which the two sides are told apart on the battlefield.
#pragma once

#include "platform/math/color.h"
#include "sim/engine/enums.h"

namespace kvr {

inline constexpr Color Team1Color{0.28f, 0.58f, 1};
inline constexpr Color Team2Color{1, 0.36f, 0.3f};

// Neutral units wear the rivals' colour.
constexpr Color SideColor(TeamSide side) {
    return side == TeamSide::Team1 ? Team1Color : Team2Color;
}

constexpr Color Lighten(Color color) {
    return Lerp(color, Color::White(), 0.35f);
}

constexpr Color Darken(Color color) {
    return Lerp(color, Color::Black(), 0.35f);
}

}  // namespace kvr
