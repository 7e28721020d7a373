// Skins built from sprites so that no art is stretched: a frame, a strip and a picture. Each does
// nothing while a sprite is missing, and reuses the children that it made.
#pragma once

#include "client/ui-toolkit/canvas/rebuilding_component.h"
#include "client/ui-toolkit/canvas/visual_theme.h"

namespace kvr {

// Four corners, and edges repeated between them.
class MMModularFrameLayout final : public RebuildingComponent {
public:
    MMFrameSpriteSet Sprites;
    bool ShowOrnaments = false;
    float CornerHeight = 84;
    float SeamOverlap = 3;  // in the sprites' pixels
    Color Tint = Color::White();

    void Configure(float cornerHeight, Color tint, const MMFrameSpriteSet& sprites,
                   bool showOrnaments);

    void AfterUpdate() override;

private:
    void Rebuild() override;
    void BuildEdges(canvas::Node& overlay, Vec2 size, float scale) const;
    void BuildOrnaments(canvas::Node& overlay) const;
};

enum class MMStripOrientation { Horizontal, Vertical };

// Two caps, and a centre tiled between them. A vertical strip starts at the bottom.
class MMModularStripLayout final : public RebuildingComponent {
public:
    MMHorizontalSpriteSet Sprites;
    MMStripOrientation Orientation = MMStripOrientation::Horizontal;
    Color Tint = Color::White();
    float SeamOverlap = 2;  // in the sprites' pixels

    // Also enables it.
    void Configure(const MMHorizontalSpriteSet& sprites, MMStripOrientation orientation,
                   Color tint);

    void AfterUpdate() override;

private:
    void Rebuild() override;
};

// A picture that keeps its shape: it covers the node and is cropped, or else fits inside.
class MMProportionalImageLayout final : public RebuildingComponent {
public:
    canvas::Sprite Sprite;
    Color Tint = Color::White();
    bool FillAndCrop = true;

    void Configure(const canvas::Sprite& sprite, Color tint, bool fillAndCrop);

private:
    void Rebuild() override;
};

}  // namespace kvr
