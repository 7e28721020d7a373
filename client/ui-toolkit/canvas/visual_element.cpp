/*
 * Dresses a node by its role as a frame, a background picture, a plain fill or a strip. Rebuild
 * takes colours and sprites from the theme, sets the node's own image, and leaves borders, strips
 * and pictures to a layout component on the same node, which is added on first use and configured
 * again each time. Where child pieces draw the whole look, the node's own image is made clear.
 */
#include "client/ui-toolkit/canvas/visual_element.h"

#include <algorithm>
#include <cmath>

#include "client/ui-toolkit/canvas/industrial_canvas_adapter.h"
#include "client/ui-toolkit/canvas/skin_layouts.h"

namespace kvr {
namespace {

using canvas::Image;
using enum MMVisualRole;

constexpr float NarrowestOrnamented = 500;

}  // namespace

bool MMVisualElement::UsesFrame(MMVisualRole role) {
    return role == Window || role == Panel || role == Sidebar || role == IconSlot ||
           role == OperatorCard || role == Modal;
}

float MMVisualElement::ResolveCornerHeight(MMVisualRole role, Vec2 size) {
    // Corners follow the shorter side within limits for the role: a window of 300 by 200 gets 36,
    // while one of 1000 by 800 would get 144 and is held at 48.
    const float shorter = std::max(1.0f, std::min(std::fabs(size.x), std::fabs(size.y)));
    switch (role) {
        case Window:
        case Modal: return Clamp(0.18f * shorter, 26, 48);
        case IconSlot: return Clamp(0.34f * shorter, 9, 18);
        case OperatorCard: return Clamp(0.2f * shorter, 12, 26);
        default: return Clamp(0.16f * shorter, 16, 30);
    }
}

void MMVisualElement::Rebuild() {
    if (!Theme || Owner().Get<IndustrialCanvasSurfaceBinding>()) return;
    Theme->EnsureIndustrialPilot();
    Image& image = Owner().GetOrAdd<Image>();
    // Recorded once, before the image is changed below. A later reading could find the clear
    // colour that a strip leaves there.
    if (!firstColor) firstColor = image.color;
    const Color themed = Theme->ResolveColor(Role, State);
    const Color tint = PreserveImageColor ? *firstColor : themed;

    if (UsesFrame(Role)) {
        DressAsFrame(image, tint);
    } else if (Role == Background) {
        image.Show({}, Color::Clear());
        Owner().GetOrAdd<MMProportionalImageLayout>().Configure(Theme->Background, Color::White(),
                                                                /*fillAndCrop=*/true);
    } else if (Role == ProgressFill) {
        // Takes the themed colour even when PreserveImageColor is set.
        image.Show({}, themed);
    } else {
        DressAsStrip(image, tint);
    }
}

void MMVisualElement::DressAsFrame(Image& image, Color tint) {
    const Vec2 size = Owner().Size();
    // Ornaments don't shrink with the frame, so a narrow one goes without.
    const bool ornaments = !Theme->IndustrialPilotLoaded && (Role == Window || Role == Modal) &&
                           size.x >= NarrowestOrnamented;
    image.Show(Theme->Frame.CenterFill, tint, Image::Mode::Tiled);
    // Only the centre fill takes the tint; the border keeps its sprites' own colours.
    Owner().GetOrAdd<MMModularFrameLayout>().Configure(ResolveCornerHeight(Role, size),
                                                       Color::White(), Theme->Frame, ornaments);
}

// A single sprite stands in for a strip that lacks a piece.
void MMVisualElement::DressAsStrip(Image& image, Color tint) {
    // An automatic size is resolved at each rebuild, so resizing may select another sprite set.
    const MMVisualSize size =
        Size == MMVisualSize::Auto ? MMUIStandards::ResolveAutoSize(Owner().Size()) : Size;
    const MMHorizontalSpriteSet* set = Theme->ResolveHorizontal(Role, State, size);
    if (!set || !set->Complete()) {
        return image.Show(Theme->ResolveSprite(Role, State), tint, Image::Mode::KeepAspect);
    }
    image.Show({}, Color::Clear());
    Owner().GetOrAdd<MMModularStripLayout>().Configure(
        *set, Role == Scrollbar ? MMStripOrientation::Vertical : MMStripOrientation::Horizontal,
        tint);
}

}  // namespace kvr
