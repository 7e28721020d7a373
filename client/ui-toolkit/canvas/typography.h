// Hands out the fonts of a canvas screen. A title is never scaled: it takes the largest of four
// display fonts that fits.
#pragma once

#include <array>
#include <string>

#include "client/ui-toolkit/canvas/rebuilding_component.h"
#include "platform/canvas/graphics.h"

namespace kvr {

// Tiny, small, medium and large.
using DisplayFonts = std::array<const gui::Font*, 4>;

// Beside a text: fits it again whenever its content or its size changes.
class KVRDisplayTextFitter final : public RebuildingComponent {
public:
    // The one size at which each display font is used.
    static constexpr std::array<int, 4> FontSizes = {12, 16, 20, 26};

    DisplayFonts Fonts{};
    int RequestedSize = 18;  // bounds the largest font tried

    void Configure(int requestedSize, const DisplayFonts& fonts);
    void FitNow() { RebuildNow(); }

    void AfterUpdate() override;

private:
    void Rebuild() override;

    std::string lastText;
};

// On the root of a screen. A font left unset is loaded from the resources.
class KVRTypographyScope final : public canvas::Component {
public:
    const gui::Font* InterfaceFont = nullptr;
    DisplayFonts Display{};

    // Titles are known by their nodes' names.
    void ApplyTypography();

    void OnEnable() override { ApplyTypography(); }
};

}  // namespace kvr
