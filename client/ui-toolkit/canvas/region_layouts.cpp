/*
 * Places child nodes by working out anchors and insets from the current size of their parent. Each
 * Configure stores its values and then goes through RebuildNow, the path that enabling and
 * resizing also take, so a rebuild works everything out afresh from the fields and sizes it finds.
 * A layout that can't find a node it needs returns before it moves anything. The header text
 * layout also reaches outside its own node: it may change the start cap of its parent's strip, and
 * rebuilds that strip before it places the text.
 */
#include "client/ui-toolkit/canvas/region_layouts.h"

#include <algorithm>

#include "client/ui-toolkit/canvas/skin_layouts.h"

namespace kvr {
namespace {

using canvas::Image;
using canvas::Node;
using canvas::Sprite;
namespace anchor = canvas::anchor;

// Keeps the sprite's proportions: 50 by 100 pixels at a height of 40 gives 20. An empty sprite
// takes no width.
float WidthAtHeight(const Sprite& sprite, float height) {
    return sprite ? sprite.Size().x * height / sprite.Size().y : 0;
}

// Against the left (0) or the right (1) edge, at the full height. Returns its width.
float PlaceCap(Image* cap, float side, float height) {
    if (!cap || !cap->sprite) return 0;
    const float width = WidthAtHeight(cap->sprite, height);
    cap->Owner().SetAnchors(
        {.min = {side, 0}, .max = {side, 1}, .pivot = {side, 0.5f}, .sizeOffset = {width, 0}});
    return width;
}

}  // namespace

void MMActionFooterLayout::Configure(std::string contentRegion, std::string footerRegion,
                                     float preferredFooterHeight, float gap) {
    ContentRegion = std::move(contentRegion);
    FooterRegion = std::move(footerRegion);
    PreferredFooterHeight = preferredFooterHeight;
    Gap = gap;
    RebuildNow();
}

void MMActionFooterLayout::Rebuild() {
    Node* content = Owner().Find(ContentRegion);
    Node* footer = Owner().Find(FooterRegion);
    if (!content || !footer) return;

    constexpr float HeightBeforeLayout = 600;
    const float height = Owner().Size().y > 1 ? Owner().Size().y : HeightBeforeLayout;
    // The gap and the kept content are capped as shares of the inner height, which leaves the
    // footer at least 23% of it. At 600 without insets the footer gets its preferred 72. At 200
    // the gap is 10 and the content keeps 144, so the footer shrinks to 46.
    const float inner = std::max(1.0f, height - TopInset - BottomInset);
    const float gap = std::min(Gap, 0.05f * inner);
    const float kept = std::min(MinimumContentHeight, 0.72f * inner);
    const float footerHeight = std::min(PreferredFooterHeight, std::max(1.0f, inner - kept - gap));

    content->Stretch(
        {HorizontalInset, TopInset, HorizontalInset, BottomInset + footerHeight + gap});
    footer->SetAnchors({.min = anchor::BottomLeft,
                        .max = anchor::BottomRight,
                        .pivot = {0.5f, 0},
                        .position = {0, BottomInset},
                        .sizeOffset = {-2 * HorizontalInset, footerHeight}});
    footer->MakeLastSibling();
}

void MMHorizontalStripLayout::Rebuild() {
    Node* center = Owner().Find(Center);
    if (!center) return;
    const float height = std::max(0.0f, Owner().Size().y);
    const float left = PlaceCap(Owner().Get<Image>(LeftCap), 0, height);
    const float right = PlaceCap(Owner().Get<Image>(RightCap), 1, height);
    if (Image* tiles = center->Get<Image>(); tiles && tiles->sprite) {
        tiles->tileScale = std::max(1.0f, height) / tiles->sprite.Size().y;
    }
    // The centre runs under each cap by Overlap, which hides the seam. A missing cap has width 0,
    // and the clamp then keeps the centre from sticking out of the strip.
    center->Stretch(
        {.left = std::max(0.0f, left - Overlap), .right = std::max(0.0f, right - Overlap)});
}

void MMSectionHeaderTextLayout::Configure(const Sprite& decoratedStartCap,
                                          const Sprite& compactStartCap) {
    DecoratedStartCap = decoratedStartCap;
    CompactStartCap = compactStartCap;
    RebuildNow();
}

void MMSectionHeaderTextLayout::Rebuild() {
    const Node* header = Owner().Parent();
    if (!header) return;
    // Each axis falls back on the standard header size by itself while the parent has none.
    const auto measure = [&](int axis) {
        return header->Size()[axis] > 0.01f ? header->Size()[axis]
                                            : MMUIStandards::SectionHeader[axis];
    };
    const auto capWidth = [&](const Sprite& cap) { return WidthAtHeight(cap, measure(1)); };

    auto* strip = header->Get<MMModularStripLayout>();
    const MMHorizontalSpriteSet current = strip ? strip->Sprites : MMHorizontalSpriteSet();
    Sprite start = DecoratedStartCap ? DecoratedStartCap : current.StartCap;
    const float right = capWidth(current.EndCap) + ExtraRightPadding;
    const float room = measure(0) - capWidth(start) - ExtraLeftPadding - right;
    // With caps 100 and 40 wide and the default paddings, a header of 400 leaves 234 and keeps its
    // start cap, while one of 380 leaves 214, under the minimum of 220, and takes the compact one.
    if (CompactStartCap && room < MinimumTextWidth) start = CompactStartCap;
    // Setting the sprite doesn't redraw the strip, hence the explicit rebuild, which is skipped
    // when the cap stays the same.
    if (strip && start && start != current.StartCap) {
        strip->Sprites.StartCap = start;
        strip->RebuildNow();
    }
    Owner().Stretch({.left = capWidth(start) + ExtraLeftPadding, .right = right},
                    {0, VerticalInset}, {1, 1 - VerticalInset});
}

}  // namespace kvr
