#include "client/ui-toolkit/command-deck/deck_frame.h"

#include <algorithm>

#include "client/core/stores/configuracoes_jogo.h"
#include "client/ui-toolkit/command-deck/deck_art.h"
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
    const float missing = 16.0f / 9.0f * Screen::Height() - Screen::Width();
    // Less than a pixel is rounding in a window that is 16:9.
    return missing < 1 ? 0 : missing / std::max(0.01f, scale);
}

}  // namespace kvr
