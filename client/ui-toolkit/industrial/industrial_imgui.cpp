#include "client/ui-toolkit/industrial/industrial_imgui.h"

#include <algorithm>
#include <cmath>

#include "base/error.h"
#include "client/ui-toolkit/industrial/plate_painter.h"

namespace kvr {
namespace {

void RequireUniformScale(const gui::Transform& transform) {
    constexpr float Tolerance = 0.001f;
    const Vec2 x = transform.xAxis;
    const Vec2 y = transform.yAxis;
    if (!(transform.Scale() > 0) || std::fabs(std::fabs(x.x) - std::fabs(y.y)) > Tolerance ||
        std::fabs(x.y) > Tolerance || std::fabs(y.x) > Tolerance) {
        throw StateError("Industrial IMGUI requires an axis-aligned uniform GUI scale.");
    }
}

// From the local rectangle, so that a plate keeps its scratches while it scrolls.
float SeedOf(const Rect& r) {
    return Repeat(0.013f * r.x + 0.019f * r.y + 0.007f * r.width + 0.011f * r.height, 19);
}

}  // namespace

void IndustrialIMGUI::Panel(const Rect& localRect, const PlateStyle& style) {
    if (!gui::Painting() || localRect.Empty()) return;
    RequireUniformScale(gui::GetTransform());
    PlateDraw draw{.pixels = gui::ToScreen(localRect),
                   .clip = gui::Clip(),
                   .tint = (style.tint * gui::Tint()).WithAlpha(1),
                   .coreExposure = Clamp01(style.coreExposure)};
    if (draw.pixels.Intersection(draw.clip).Empty()) return;
    gui::RecordPanel(localRect);

    float unit = std::max(style.materialScale, 0.01f);
    if (IndustrialPanelMaterials::AccountReferenceStyle) {
        unit *= 1.25f;
        draw.seed = SeedOf(localRect);
    }
    PaintPlate(*IndustrialPanelGeometry::Get(localRect.width / unit, localRect.height / unit),
               IndustrialPanelMaterials::Get(style.ochre), draw);
}

}  // namespace kvr
