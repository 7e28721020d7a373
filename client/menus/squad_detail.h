// The right side of the squad screen: the selected lane's operator, or the prompt to pick one.
#pragma once

#include "client/menus/squad_lane.h"
#include "platform/math/rect.h"

namespace kvr::squad {

// From this width on the screen has room for the game's name and a larger figure.
inline constexpr float WideScreen = 1500;

// The stage is the part of the screen to the right of the lane list.
void DesenharOperador(const Rect& stage, const SquadLane& lane);

// True when the player asks to edit the lane's build.
bool DesenharDetalhe(const Rect& stage, const SquadLane& lane);

}  // namespace kvr::squad
