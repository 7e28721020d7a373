// The theme of the overlay widgets: colours, sizes, spacings, and the sprite sets that give their
// caps a width. The sprites are never drawn.
#pragma once

#include <memory>
#include <string_view>

#include "platform/math/color.h"
#include "platform/math/vec2.h"

namespace kvr {

class Texture;
namespace gui {
class Font;
}

enum class MMSpriteRole { Fixed, FlexibleTiled, OrnamentedFixed };
enum class MMTileMode { None, Horizontal, Vertical, Both };

struct MMTexturePart {
    const Texture* texture = nullptr;
    MMSpriteRole role = MMSpriteRole::Fixed;
    MMTileMode tileMode = MMTileMode::None;
    Vec2 preferredSize{0};

    // 0 without a texture.
    float WidthAtHeight(float height) const;
};

struct MMFivePieceArt {
    MMTexturePart leftFixed, plain, centerOrnamented, rightFixed;
};

struct MMThreePieceArt {
    MMTexturePart firstFixed, plain, lastFixed;
};

struct MMNinePieceArt {
    MMTexturePart cornerTL, cornerTR, cornerBL, cornerBR;
    MMTexturePart edgeTop, edgeBottom, edgeLeft, edgeRight;
    MMTexturePart fill;
    MMTexturePart ornamentTop, ornamentBottom, ornamentLeft, ornamentRight;
};

// Shared, because a plate's colour depends on which of the theme's sets it is the same object as.
using MMFiveRef = std::shared_ptr<const MMFivePieceArt>;
using MMThreeRef = std::shared_ptr<const MMThreePieceArt>;
using MMNineRef = std::shared_ptr<const MMNinePieceArt>;

// Neutral is idle, cyan selected and amber primary. Sizes are in overlay units.
struct MM_UITheme {
    // The defaults under the values of the packaged theme, if there is one.
    static const MM_UITheme& Atual();
    static const gui::Font* FonteDoJogo();

    // A JSON object keyed by the fields' names; a colour is an array of four numbers.
    static MM_UITheme Parse(std::string_view text);

    // Null, the default font, when the game's is missing.
    const gui::Font* Fonte() const { return font; }

    // Fixes the focus colour and fills in the font and the sprites.
    void Carregar();

    static MMTexturePart Part(std::string_view path, MMSpriteRole role, MMTileMode tile);

    bool mobileArtLoaded = false;
    bool industrialArtChecked = false;
    bool industrialArtLoaded = false;
    MMNineRef industrialFrame;

    Color neutral{0.08f, 0.078f, 0.072f, 0.98f};
    Color neutralRaised{0.135f, 0.129f, 0.115f, 0.98f};
    Color neutralInset{0.025f, 0.025f, 0.022f, 0.98f};
    Color focusCyan{0.72f, 0.49f, 0.19f};
    Color primaryAmber{0.94f, 0.675f, 0.282f};
    Color dangerRed{0.93f, 0.22f, 0.16f};
    Color successGreen{0.24f, 0.78f, 0.39f};
    Color infoBlue{0.22f, 0.55f, 0.95f};
    Color disabled{0.3f, 0.34f, 0.37f, 0.72f};
    Color textPrimary{0.88f, 0.92f, 0.96f};
    Color textSecondary{0.68f, 0.71f, 0.72f};
    Color line{0.34f, 0.32f, 0.28f, 0.92f};

    const gui::Font* font = nullptr;
    int pageTitleSize = 18, sectionTitleSize = 9, fieldLabelSize = 8, buttonLabelSize = 10;
    int bodySize = 9, captionSize = 8, valueSize = 12;

    float spacingXS = 2, spacingS = 4, spacingM = 8, spacingL = 12, spacingXL = 16;
    float pageMargin = 12, contentMargin = 8, sectionGap = 10, groupGap = 4;
    float controlHeightCompact = 18, controlHeightSmall = 22;
    float controlHeightMedium = 28, controlHeightLarge = 34;
    float controlHitHeight = 34, controlMinWidth = 74;
    float topBarHeight = 46, sectionHeaderHeight = 20, listRowHeight = 38;
    float iconContentScale = 0.72f, rowTextGap = 4, scrollbarWidth = 7;
    float bottomPadding = 14, seamOverlap = 0.75f;
    float transitionFast = 0.1f, transitionStandard = 0.18f;  // seconds
    float emissiveFocus = 0.65f, emissivePrimary = 0.75f;

    MMFiveRef buttonNeutral, buttonCyan, buttonAmber;
    MMThreeRef compactButtonNeutral, compactButtonCyan, compactButtonAmber;
    MMFiveRef listRowNeutral, listRowCyan, listRowAmber;
    MMFiveRef iconSafeRowNeutral, iconSafeRowCyan, iconSafeRowAmber;
    MMFiveRef plainRowNeutral, plainRowCyan, plainRowAmber;
    const Texture* iconSlotNeutral = nullptr;
    const Texture* iconSlotCyan = nullptr;
    const Texture* iconSlotAmber = nullptr;
    MMFiveRef topbar;
    MMThreeRef sectionHeader, scrollbar;
    MMNineRef modal, sidebar;
    MMTexturePart dividerPlain, dividerOrnament;

private:
    void LoadMobileArt();

    // The whole industrial set, when it is packaged, replaces all the others.
    void CarregarIndustrial();
};

}  // namespace kvr
