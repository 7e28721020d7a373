// Plates of worn steel in the immediate-mode GUI, and the groups that place and clip them.
#pragma once

#include "client/ui-toolkit/industrial/panel_materials.h"
#include "platform/gui/gui.h"

namespace kvr {

struct PlateStyle {
    bool ochre = false;
    Color tint = Color::White();  // times the GUI's; neither alpha counts
    float materialScale = 1;      // GUI units for each plate unit: the size of rims and bolts
    float coreExposure = 1;       // darkens the face alone
};

class IndustrialIMGUI {
public:
    // Raises StateError under a transform that turns, shears or stretches.
    static void Panel(const Rect& localRect, const PlateStyle& style = {});

    // Plates and glyphs go through the GUI's own painter, so its stacks are the only ones.
    static Rect NativeRect(const Rect& rect) { return gui::ToScreen(rect); }
    static Rect NativeClip() { return gui::Clip(); }
    static void PushClip(const Rect& rect) { gui::PushClip(rect); }
    static void PopClip() { gui::PopClip(); }
    static void BeginGroup(const Rect& rect) { gui::BeginGroup(rect); }
    static void EndGroup() { gui::EndGroup(); }
    [[nodiscard]] static Vec2 BeginScrollView(const Rect& position, Vec2 scrollPosition,
                                              const Rect& viewRect) {
        return gui::BeginScrollView(position, scrollPosition, viewRect);
    }
    static void EndScrollView() { gui::EndScrollView(); }
};

// Restores the plate style, and all that gui::StateScope does, however the scope ends.
class GuiScope {
public:
    GuiScope() = default;
    ~GuiScope() { IndustrialPanelMaterials::AccountReferenceStyle = referenceStyle; }

private:
    gui::StateScope state;
    bool referenceStyle = IndustrialPanelMaterials::AccountReferenceStyle;
};

}  // namespace kvr
