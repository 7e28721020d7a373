// The shared art of the canvas screens, looked up by what an element is and the state it is in.
#pragma once

#include <memory>

#include "platform/canvas/graphics.h"

namespace kvr {

enum class MMVisualRole {
    Background,
    Window,
    Panel,
    TopBar,
    Sidebar,
    Button,
    Tab,
    Row,
    IconSlot,
    OperatorCard,
    ProgressTrack,
    ProgressFill,
    SectionHeader,
    Input,
    Divider,
    Scrollbar,
    Modal,
};

enum class MMVisualState { Neutral, Selected, Friendly, Enemy, Warning, Disabled };
enum class MMVisualSize { Auto, Small, Medium, Large };

struct MMHorizontalSpriteSet {
    canvas::Sprite StartCap, CenterTile, EndCap;

    bool Complete() const { return StartCap && CenterTile && EndCap; }
};

struct MMFrameSpriteSet {
    canvas::Sprite CenterFill;
    canvas::Sprite EdgeTop, EdgeBottom, EdgeLeft, EdgeRight;
    canvas::Sprite CornerTopLeft, CornerTopRight, CornerBottomLeft, CornerBottomRight;
    canvas::Sprite OrnamentTop, OrnamentBottom, OrnamentLeft, OrnamentRight;

    bool HasBorder() const;  // all four edges and all four corners
};

// The sizes that screens are designed to, in units of their reference.
struct MMUIStandards {
    static constexpr Vec2 ReferenceResolution{780, 360};
    static constexpr Vec2 ButtonSmall{72, 36};
    static constexpr Vec2 ButtonMedium{120, 40};
    static constexpr Vec2 ButtonLarge{200, 44};
    static constexpr Vec2 Row{340, 46};
    static constexpr Vec2 Input{340, 44};
    static constexpr Vec2 SectionHeader{360, 40};
    static constexpr Vec2 TopBar{720, 48};
    static constexpr Vec2 PanelCompact{210, 110};
    static constexpr Vec2 PanelMedium{430, 260};
    static constexpr Vec2 PanelLarge{590, 340};
    static constexpr Vec2 Window{760, 348};
    static constexpr Vec2 IconSlot{48, 48};
    static constexpr Vec2 OperatorCard{160, 190};
    static constexpr Vec2 HudOperatorCard{180, 78};
    static constexpr Vec2 Progress{180, 12};

    static MMVisualSize ResolveAutoSize(Vec2 size);
};

class MMVisualTheme {
public:
    // Cyan is for the selected and the friendly, amber for enemies and warnings.
    template <class Art>
    struct ByState {
        Art Neutral, Cyan, Amber;
    };

    // The game's own theme, over the hangar backdrop.
    static std::shared_ptr<MMVisualTheme> Packaged();

    // Swaps in the industrial sprites and their warmer colours, if they are packaged. Once.
    void EnsureIndustrialPilot();

    Color ResolveColor(MMVisualRole role, MMVisualState state) const;
    canvas::Sprite ResolveSprite(MMVisualRole role, MMVisualState state) const;
    // Null for a role that is no strip.
    const MMHorizontalSpriteSet* ResolveHorizontal(MMVisualRole role, MMVisualState state,
                                                   MMVisualSize size) const;

    bool IndustrialPilotLoaded = false;

    Color BackgroundColor = ToColor({5, 10, 14, 255});
    Color SurfaceColor = ToColor({15, 24, 30, 245});
    Color TextColor = ToColor({224, 235, 242, 255});
    Color MutedTextColor = ToColor({137, 158, 176, 255});
    Color CyanColor = ToColor({25, 200, 224, 255});
    Color AmberColor = ToColor({244, 157, 28, 255});
    Color GreenColor = ToColor({50, 208, 91, 255});
    Color DisabledColor = ToColor({81, 91, 99, 210});

    canvas::Sprite Background, Window, Panel, TopBar, Sidebar;
    canvas::Sprite TabNeutral, TabCyan, OperatorCardNeutral, OperatorCardCyan;
    ByState<canvas::Sprite> Button, Row, IconSlot;

    MMFrameSpriteSet Frame;
    MMHorizontalSpriteSet TopBarModules, SectionHeaderModules, DividerModules, ScrollbarModules;
    ByState<MMHorizontalSpriteSet> ButtonSmall, ButtonMedium, ButtonLarge, RowModules;

private:
    bool industrialChecked = false;
};

}  // namespace kvr
