// The whole battlefield in a corner, turned so that the viewer's base is at the bottom left.
#pragma once

#include "client/match-ui/hud/hud_source.h"

namespace kvr {

struct MinimapOptions {
    int selected = -1;
    bool middleGuide = false;
    // Otherwise each unit's glow goes down just before its marker, and may lighten a marker
    // drawn earlier.
    bool glowsFirst = false;
};

void DrawMinimap(const Rect& frame, const HudSource& source, const MinimapOptions& options);

// Where a place on the map lies in the drawing area; one outside the map lies on the nearest edge.
Vec2 MinimapPoint(const Rect& area, Vec2 position, float mapSize, TeamSide viewer);

}  // namespace kvr
