// The industrial plate as a graphic of the canvas: the very solid that the other screens draw.
#pragma once

#include <algorithm>

#include "client/ui-toolkit/industrial/industrial_imgui.h"
#include "platform/canvas/graphics.h"

namespace kvr {

// Never a pointer target.
class IndustrialPanelGraphic final : public canvas::Graphic {
public:
    bool Selected = false;  // ochre, not graphite

    void Configure(bool ochre) {
        Selected = ochre;
        pointerTarget = false;
    }

    Color SurfaceTint() const { return color; }
    void SetSurfaceTint(Color tint) { color = tint; }

    // Canvas units for each plate unit: the size of rims and bolts.
    float MaterialScale() const { return materialScale; }
    void SetMaterialScale(float scale) { materialScale = std::max(scale, 0.01f); }

    void OnEnable() override { pointerTarget = false; }

private:
    void Draw(const Rect& rect) const override {
        IndustrialIMGUI::Panel(rect,
                               {.ochre = Selected, .tint = color, .materialScale = materialScale});
    }

    float materialScale = 1;
};

}  // namespace kvr
