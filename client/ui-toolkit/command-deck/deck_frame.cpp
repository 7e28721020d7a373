#include "client/ui-toolkit/command-deck/deck_frame.h"

#include <algorithm>
#include <cmath>

#include "client/core/stores/configuracoes_jogo.h"
#include "client/ui-toolkit/command-deck/deck_art.h"
#include "client/ui-toolkit/command-deck/readable_type.h"
#include "platform/app/screen.h"

namespace kvr {

DeckFrame::DeckFrame(const DeckFrameOptions& options)
    : factor(options.interfaceFactor ? ConfiguracoesJogo::FatorInterface() : 1),
      scale(std::max(0.01f, factor * Screen::Height() / ReferenceHeight)) {
    gui::SetTransform(gui::Transform::Scaling(scale));
    gui::SetTint(Color::White());
    if (options.referenceStyle) IndustrialPanelMaterials::AccountReferenceStyle = true;
    if (options.background) DeckArt::Cover(Bounds(), DeckArt::Texture("squad-background"));
}

Rect DeckFrame::Bounds() const {
    return gui::ScreenArea(scale);
}

Rect DeckFrame::SafeArea() const {
    return gui::SafeArea(scale);
}

float DeckFrame::ShortOfWide(float scale) {
    if (!Narrow()) return 0;
    const long long width = Screen::Width();
    const long long height = Screen::Height();
    const float missing =
        static_cast<float>(height * WideAspect.width - width * WideAspect.height) /
        WideAspect.height;
    return missing / std::max(0.01f, scale);
}

int DeckFrame::SmallestReadableType() {
    const float pixels = SmallestTextPixels(ConfiguracoesJogo::FatorInterface());
    // A hundredth of a unit is rounding in the window whose height the floor was taken from.
    return static_cast<int>(
        std::ceil(pixels / std::max(0.01f, gui::GetTransform().Scale()) - 0.01f));
}

}  // namespace kvr
