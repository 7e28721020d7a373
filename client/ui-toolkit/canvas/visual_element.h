// Dresses a node's image from the theme: as a frame, a picture, a flat fill, a strip or a sprite.
#pragma once

#include <memory>
#include <optional>

#include "client/ui-toolkit/canvas/rebuilding_component.h"
#include "client/ui-toolkit/canvas/visual_theme.h"

namespace kvr {

// It leaves a node alone that has no theme, or that wears a plate.
class MMVisualElement final : public RebuildingComponent {
public:
    explicit MMVisualElement(std::shared_ptr<MMVisualTheme> theme = nullptr,
                             MMVisualRole role = MMVisualRole::Panel,
                             MMVisualState state = MMVisualState::Neutral)
        : Theme(std::move(theme)), Role(role), State(state) {}

    std::shared_ptr<MMVisualTheme> Theme;
    MMVisualRole Role;
    MMVisualState State;
    MMVisualSize Size = MMVisualSize::Auto;
    bool PreserveImageColor = false;  // tints with the colour that the image first had

    void Apply() { RebuildNow(); }

    static bool UsesFrame(MMVisualRole role);
    static float ResolveCornerHeight(MMVisualRole role, Vec2 size);

private:
    void Rebuild() override;
    void DressAsFrame(canvas::Image& image, Color tint);
    void DressAsStrip(canvas::Image& image, Color tint);

    std::optional<Color> firstColor;
};

}  // namespace kvr
