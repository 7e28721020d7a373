// The viewer's operators along the bottom of the screen.
#pragma once

#include "client/match-ui/hud/hud_source.h"

namespace kvr {

enum class AllyLook {
    Card,
    ReleaseChip,  // wider, for the layout that holds while the release banner shows
};

// Returns the living ally that was tapped; the controls are "hud-ally-" and the operator's id.
std::optional<int> DrawAllies(const Rect& area, std::span<const HudHero> allies, int selected,
                              AllyLook look);

}  // namespace kvr
