#include "client/ui-toolkit/command-deck/readable_type.h"

#include <algorithm>

#include "client/ui-toolkit/command-deck/deck_frame.h"
#include "client/ui-toolkit/command-deck/deck_style.h"
#include "client/ui-toolkit/text/ui_scale.h"

namespace kvr {

float SmallestTextPixels(float interfaceFactor) {
    constexpr Vec2 SmallestWindow{960, 540};
    const float overlay =
        static_cast<float>(SmallestOverlayType) * UIScale::AutomaticScale(SmallestWindow);
    const float deck =
        static_cast<float>(SmallestDeckType) * SmallestWindow.y / DeckFrame::ReferenceHeight;
    return std::min(overlay, deck) * interfaceFactor;
}

}  // namespace kvr
