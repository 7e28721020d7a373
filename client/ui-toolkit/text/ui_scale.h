// The logical units of the match overlays: a screen 360 high, or 640 wide where it is narrow (see
// window_shape.h), times the player's interface size.
#pragma once

#include "client/ui-toolkit/text/window_shape.h"
#include "platform/math/vec2.h"

namespace kvr {

class UIScale {
public:
    static constexpr float LogicalHeight = 360;
    // A narrow screen is fitted to its width, as wide as the narrowest laid out by its height
    // alone, so that the row along the bottom of the match still has the room it needs.
    static constexpr float LogicalWidth = LogicalHeight * WideAspect.width / WideAspect.height;

    // Replaces the scale taken from the screen while it is positive; for captures.
    static inline float EscalaForcada = 0;

    // The scale taken from a screen of that size, before the interface size.
    static float AutomaticScale(Vec2 screen);

    // Pixels for each logical unit.
    static float Escala();
    static float Largura();
    static float Altura();

    // What the rest of this GUI pass draws is in logical units.
    static void Aplicar();

    // Keeps the direction of the axes.
    static Vec2 ParaLogico(Vec2 pontoDeTela) { return pontoDeTela / Escala(); }
};

}  // namespace kvr
