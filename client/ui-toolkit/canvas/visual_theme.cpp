/*
 * Finds the sprite, strip and tint for an element from its role and state. A packaged theme starts
 * with two sprites, and EnsureIndustrialPilot can then replace the frame, the strips and several
 * colours in one go. ResolveSprite and ResolveHorizontal pick the art, while ResolveColor gives
 * the tint to lay over it, which tells states apart where they share one strip. The resolvers
 * change nothing and can hand back empty art, so callers must test what they get.
 */
#include "client/ui-toolkit/canvas/visual_theme.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kvr {
namespace {

using canvas::Sprite;
using Role = MMVisualRole;
using State = MMVisualState;

bool IsAmber(State state) {
    return state == State::Enemy || state == State::Warning;
}

// Disabled has no art of its own and gets Neutral; ResolveColor marks it by tint instead. The
// result refers into the theme, so it must not outlive it.
template <class Art>
const Art& For(const MMVisualTheme::ByState<Art>& art, State state) {
    if (state == State::Selected || state == State::Friendly) return art.Cyan;
    return IsAmber(state) ? art.Amber : art.Neutral;
}

Sprite Pilot(std::string_view path) {
    return Sprite::Load("UI/IndustrialPilot/sprites/" + std::string(path));
}

}  // namespace

bool MMFrameSpriteSet::HasBorder() const {
    return EdgeTop && EdgeBottom && EdgeLeft && EdgeRight && CornerTopLeft && CornerTopRight &&
           CornerBottomLeft && CornerBottomRight;
}

MMVisualSize MMUIStandards::ResolveAutoSize(Vec2 size) {
    // Size goes by shape, not area: 120 by 40 gives 3 and Medium, 200 by 44 gives about 4.5 and
    // Large. The floor of 1 avoids a division by zero for a flat element.
    const float aspect = std::fabs(size.x) / std::max(1.0f, std::fabs(size.y));
    if (aspect < 2) return MMVisualSize::Small;
    return aspect < 3.2f ? MMVisualSize::Medium : MMVisualSize::Large;
}

// The other sprites stay empty, so ResolveSprite returns an empty one for a role such as Window
// until it is filled in.
std::shared_ptr<MMVisualTheme> MMVisualTheme::Packaged() {
    auto theme = std::make_shared<MMVisualTheme>();
    theme->Background = Sprite::Load("UI/CommandDeck/squad-background");
    theme->Panel = Sprite::Load("UI/CommandDeck/squad-row-neutral");
    return theme;
}

void MMVisualTheme::EnsureIndustrialPilot() {
    // The flag is set before anything loads, so a failed attempt is not repeated.
    if (std::exchange(industrialChecked, true)) return;
    const MMFrameSpriteSet frame{.CenterFill = Pilot("frame/center_fill"),
                                 .EdgeTop = Pilot("frame/edge_top_plain"),
                                 .EdgeBottom = Pilot("frame/edge_bottom_plain"),
                                 .EdgeLeft = Pilot("frame/edge_left_plain"),
                                 .EdgeRight = Pilot("frame/edge_right_plain"),
                                 .CornerTopLeft = Pilot("frame/corner_tl"),
                                 .CornerTopRight = Pilot("frame/corner_tr"),
                                 .CornerBottomLeft = Pilot("frame/corner_bl"),
                                 .CornerBottomRight = Pilot("frame/corner_br")};
    const MMHorizontalSpriteSet strip{Pilot("strip/cap_left"), Pilot("strip/center_plain"),
                                      Pilot("strip/cap_right")};
    // Nothing has been assigned yet, so an incomplete set leaves the old look whole. The scrollbar
    // sprites are not part of this test.
    if (!frame.CenterFill || !frame.HasBorder() || !strip.Complete()) return;

    Frame = frame;
    TopBarModules = SectionHeaderModules = strip;
    // One strip fills the neutral, cyan and amber slots, so from here on the tint has to show the
    // state.
    ButtonSmall = ButtonMedium = ButtonLarge = RowModules = {strip, strip, strip};
    ScrollbarModules = {Pilot("scrollbar/cap_bottom"), Pilot("scrollbar/track_plain"),
                        Pilot("scrollbar/cap_top")};
    BackgroundColor = ToColor({9, 9, 8, 255});
    SurfaceColor = ToColor({25, 24, 21, 245});
    MutedTextColor = ToColor({173, 181, 184, 255});
    CyanColor = ToColor({135, 191, 179, 255});
    AmberColor = ToColor({240, 172, 72, 255});
    IndustrialPilotLoaded = true;
}

Color MMVisualTheme::ResolveColor(Role role, State state) const {
    if (state == State::Disabled) return DisabledColor;
    // ResolveSprite has no sprite for a fill, so its state shows in this colour alone. Warning
    // stays green here.
    if (role == Role::ProgressFill) return state == State::Enemy ? AmberColor : GreenColor;
    if (IndustrialPilotLoaded && state == State::Selected) return {1, 0.94f, 0.82f};
    if (IndustrialPilotLoaded && IsAmber(state)) return {1, 0.82f, 0.58f};
    return Color::White();
}

Sprite MMVisualTheme::ResolveSprite(Role role, State state) const {
    const bool selected = state == State::Selected;
    switch (role) {
        case Role::Background: return Background;
        case Role::Window: return Window;
        case Role::TopBar: return TopBar;
        case Role::Sidebar: return Sidebar;
        case Role::Button: return For(Button, state);
        case Role::Tab: return selected ? TabCyan : TabNeutral;
        case Role::Row: return For(Row, state);
        case Role::ProgressTrack: return Row.Neutral;
        case Role::IconSlot: return For(IconSlot, state);
        case Role::OperatorCard: return selected ? OperatorCardCyan : OperatorCardNeutral;
        case Role::ProgressFill: return {};
        default: return Panel;
    }
}

// The pointer leads into this theme and can point to a strip without sprites, so test Complete()
// as well as null.
const MMHorizontalSpriteSet* MMVisualTheme::ResolveHorizontal(Role role, State state,
                                                              MMVisualSize size) const {
    switch (role) {
        case Role::TopBar: return &TopBarModules;
        case Role::Button:
        case Role::Tab:
            if (size == MMVisualSize::Small) return &For(ButtonSmall, state);
            // Auto is treated as Medium; the element's shape counts only if the caller has already
            // run ResolveAutoSize.
            return &For(size == MMVisualSize::Large ? ButtonLarge : ButtonMedium, state);
        case Role::ProgressTrack: return &ButtonSmall.Neutral;
        case Role::Row:
        case Role::Input: return &For(RowModules, state);
        case Role::SectionHeader: return &SectionHeaderModules;
        case Role::Divider: return &DividerModules;
        case Role::Scrollbar: return &ScrollbarModules;
        default: return nullptr;
    }
}

}  // namespace kvr
