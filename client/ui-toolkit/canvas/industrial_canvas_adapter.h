// Dresses the panels and controls of a canvas window in plates, which follow the pointer.
#pragma once

#include <optional>
#include <vector>

#include "client/ui-toolkit/canvas/industrial_panel_graphic.h"
#include "platform/canvas/controls.h"

namespace kvr {

// Puts a plate behind its node, silences the node's own skin, and inks the control's labels.
class IndustrialCanvasSurfaceBinding final : public canvas::Component {
public:
    IndustrialCanvasSurfaceBinding() = default;
    // It points into its own node, so a clone must be bound afresh.
    IndustrialCanvasSurfaceBinding(const IndustrialCanvasSurfaceBinding&) = delete;

    // Only the first call does anything.
    void Prepare();
    bool Selected() const { return selected; }
    void SetSelected(bool value);

    void OnEnable() override;
    void AfterUpdate() override;
    bool ListensToPointer() const override { return static_cast<bool>(action); }
    void OnPointer(const canvas::PointerEvent& event) override;

private:
    void ApplyState();

    Handle<IndustrialPanelGraphic> solid;
    Handle<canvas::Selectable> action;  // none for a plain panel
    std::vector<Handle<canvas::Text>> labels;
    bool primary = false;
    bool selected = false;
    bool hovered = false;
    bool pressed = false;
    bool focused = false;
    bool prepared = false;
    bool lastInteractable = true;
};

class IndustrialCanvasAdapter {
public:
    // Binds every control, styled element and known panel under the root.
    static void Refresh(canvas::Node& root);

    static IndustrialCanvasSurfaceBinding& Bind(canvas::Node& target,
                                                std::optional<bool> selected = {});
};

}  // namespace kvr
