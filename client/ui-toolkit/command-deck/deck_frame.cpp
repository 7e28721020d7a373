/*
 * Lays a screen out in units of its own and converts between them and window pixels. At an
 * interface factor of 1 the band is 941 units high; at 0.8 it holds about 1176 smaller ones.
 * Constructing a frame puts its transform in force, so later drawing is placed from the band's top
 * left.
 */
#include "client/ui-toolkit/command-deck/deck_frame.h"

#include <algorithm>
#include <cmath>

#include "client/core/stores/configuracoes_jogo.h"
#include "client/ui-toolkit/command-deck/deck_art.h"
#include "client/ui-toolkit/command-deck/readable_type.h"
#include "platform/app/screen.h"

namespace kvr {

// Members initialise in declaration order: the scale needs the band and the factor before it. Its
// floor of 0.01 keeps later divisions by it finite when the band has no height.
DeckFrame::DeckFrame(const DeckFrameOptions& options)
    : band(LayoutBand()),
      factor(options.interfaceFactor ? ConfiguracoesJogo::FatorInterface() : 1),
      scale(std::max(0.01f, factor * band.height / ReferenceHeight)) {
    gui::SetTransform(Placing(scale));
    gui::SetTint(Color::White());
    if (options.referenceStyle) IndustrialPanelMaterials::AccountReferenceStyle = true;
    if (options.background) DeckArt::Cover(Backdrop(), DeckArt::Texture("squad-background"));
}

Rect DeckFrame::Bounds() const {
    return {0, 0, band.width / scale, band.height / scale};
}

Rect DeckFrame::SafeArea() const {
    return SafeAreaAt(scale);
}

gui::Transform DeckFrame::Placing(float scale) {
    return gui::Transform::Translation(LayoutBand().Position()) * gui::Transform::Scaling(scale);
}

Rect DeckFrame::SafeAreaAt(float scale) {
    const Rect safe = gui::SafeArea(scale);
    const Rect band = LayoutBand();
    // Only a tall window has a band to keep to; elsewhere the safe area stands as it is.
    if (band.height >= static_cast<float>(Screen::Height())) return safe;
    return safe.Moved(-band.x / scale, -band.y / scale)
        .Intersection({0, 0, band.width / scale, band.height / scale});
}

Rect DeckFrame::Backdrop() const {
    // The origin turns negative where the band is inset, so the backdrop reaches past the band.
    return gui::ScreenArea(scale).Moved(-band.x / scale, -band.y / scale);
}

Rect DeckFrame::ToPixels(const Rect& units) const {
    return Placing(scale).Apply(units);
}

float DeckFrame::ShortOfWide(float scale) {
    if (!Narrow()) return 0;
    const Rect band = LayoutBand();
    const long long width = static_cast<long long>(band.width);
    const long long height = static_cast<long long>(band.height);
    // With a 16:9 aspect, 1440 by 1080 pixels gives (17280 - 12960) / 9 = 480 missing pixels, or
    // 400 units at scale 1.2.
    const float missing =
        static_cast<float>(height * WideAspect.width - width * WideAspect.height) /
        WideAspect.height;
    return missing / std::max(0.01f, scale);
}

int DeckFrame::SmallestReadableType() {
    // The subtraction makes 15.005 units round up to 15, not 16.
    const float pixels = SmallestTextPixels(ConfiguracoesJogo::FatorInterface());
    // A hundredth of a unit is rounding in the window whose height the floor was taken from.
    return static_cast<int>(
        std::ceil(pixels / std::max(0.01f, gui::GetTransform().Scale()) - 0.01f));
}

}  // namespace kvr
