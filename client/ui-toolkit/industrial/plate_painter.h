// Puts a plate's solid on the screen. Both the immediate-mode GUI and the canvas draw through it.
#pragma once

#include "client/ui-toolkit/industrial/panel_geometry.h"
#include "client/ui-toolkit/industrial/panel_materials.h"
#include "platform/math/rect.h"

namespace kvr {

struct PlateDraw {
    Rect pixels;
    Rect clip;
    float seed = 13;  // from 0 to 19: which part of the surface it shows
    Color tint = Color::White();
    float coreExposure = 1;
};

// Only during the GUI's paint pass.
void PaintPlate(const IndustrialPanelGeometry::Geometry& geometry, const PlateMaterial& material,
                const PlateDraw& draw);

}  // namespace kvr
