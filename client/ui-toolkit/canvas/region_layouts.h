// Small components that arrange the parts of one element whenever it is resized.
#pragma once

#include <string>

#include "client/ui-toolkit/canvas/rebuilding_component.h"
#include "platform/canvas/graphics.h"

namespace kvr {

// A footer of actions under a content region, which it never overlaps. Children are given by name,
// here and below, so that a clone arranges its own.
class MMActionFooterLayout final : public RebuildingComponent {
public:
    std::string ContentRegion;
    std::string FooterRegion;
    float PreferredFooterHeight = 72;
    float MinimumContentHeight = 220;
    float Gap = 12;
    float HorizontalInset = 0;
    float TopInset = 0;
    float BottomInset = 0;

    void Configure(std::string contentRegion, std::string footerRegion, float preferredFooterHeight,
                   float gap);
    void ApplyNow() { RebuildNow(); }

    void OnChildrenChanged() override { RebuildNow(); }

private:
    void Rebuild() override;
};

// A centre stretched between two caps that keep their shape.
class MMHorizontalStripLayout final : public RebuildingComponent {
public:
    std::string Center = "Center";
    std::string LeftCap = "LeftCap";
    std::string RightCap = "RightCap";
    float Overlap = 2;

    void ApplyLayout() { RebuildNow(); }

private:
    void Rebuild() override;
};

// On the text of a section header: keeps it between the caps of its parent's strip, and swaps in a
// compact start cap when they leave too little room.
class MMSectionHeaderTextLayout final : public RebuildingComponent {
public:
    float ExtraLeftPadding = 14;
    float ExtraRightPadding = 12;
    float MinimumTextWidth = 220;
    float VerticalInset = 0.12f;  // of the parent's height
    canvas::Sprite DecoratedStartCap;
    canvas::Sprite CompactStartCap;

    void Configure(const canvas::Sprite& decoratedStartCap, const canvas::Sprite& compactStartCap);
    void ApplyNow() { RebuildNow(); }

private:
    void Rebuild() override;
};

}  // namespace kvr
