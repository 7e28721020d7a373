/*
 * Draws the overlay's buttons, rows, headers and bars as steel plates, and works out where their
 * text and icons go. The theme's sprite sets are not painted here: IsOchre reads from them which
 * paint a plate gets, and their caps still give the margins. Button is the common path for
 * clickable controls: it draws the plate, then the label, then lets the GUI handle the input.
 * Nearly every size and colour comes from the current theme, asked anew on each call.
 */
#include "client/ui-toolkit/overlay-kit/overlay_widgets.h"

#include <algorithm>

#include "client/ui-toolkit/command-deck/deck_art.h"
#include "client/ui-toolkit/industrial/industrial_imgui.h"
#include "client/ui-toolkit/text/ui_scale.h"

namespace kvr {
namespace {

const MM_UITheme& Theme() {
    return MM_UITheme::Atual();
}

// Compares with the theme's own sets, so a set from elsewhere counts as graphite. Amber and cyan
// both mean ochre.
bool IsOchre(const MMThreeRef& art) {
    return art == Theme().compactButtonAmber || art == Theme().compactButtonCyan;
}

bool IsOchre(const MMFiveRef& art) {
    const MM_UITheme& t = Theme();
    // Pointers to the theme's fields, so that no reference is copied for the comparison.
    const auto lit = {&t.buttonAmber,      &t.buttonCyan,      &t.listRowAmber,  &t.listRowCyan,
                      &t.iconSafeRowAmber, &t.iconSafeRowCyan, &t.plainRowAmber, &t.plainRowCyan};
    return std::any_of(lit.begin(), lit.end(), [&](auto* set) { return *set == art; });
}

// Being disabled outranks the action. White leaves the plate as it is; Focus and Primary end there
// too, since Button marks them with ochre instead.
Color PlateTint(const MMButtonOptions& options) {
    if (!options.enabled) return Theme().disabled;
    switch (options.action) {
        case MMAction::Danger: return {1, 0.48f, 0.42f};
        case MMAction::Success: return {0.62f, 1, 0.72f};
        case MMAction::Info: return {0.62f, 0.84f, 1};
        default: return Color::White();
    }
}

Color LabelColor(const MMButtonOptions& options, bool ochre) {
    if (!options.enabled) return Theme().textSecondary;
    // Ochre outranks the action: a selected Danger button keeps its reddish plate but takes the
    // selected ink, not the red one.
    if (ochre) return DeckArt::SelectedInk;
    switch (options.action) {
        case MMAction::Danger: return Theme().dangerRed;
        case MMAction::Success: return Theme().successGreen;
        case MMAction::Info: return Theme().infoBlue;
        default: return Theme().textPrimary;
    }
}

// Where a row's own art leaves room.
struct RowRoom {
    Rect frame;
    Rect slot;
    float textLeft = 0;
    float right = 0;
};

RowRoom IndustrialRow(const Rect& rect) {
    // A margin of 4 above and below, and at most a quarter of the width. A row of 300 by 48 gets a
    // slot of 40, one of 100 by 48 a slot of 25, centred in height; a row lower than 8 gets an
    // empty slot.
    const float side = std::max(0.0f, std::min(rect.height - 8, rect.width * 0.25f));
    const Rect slot = rect.At(4, (rect.height - side) / 2, side, side);
    return {rect, slot, slot.Right() + Theme().rowTextGap, rect.Right() - 5};
}

// The fractions are pixels of the sprite's left cap, which is 175 by 186.
RowRoom SpriteRow(const Rect& rect) {
    // Measured on the neutral art whatever the row's state, so selecting a row does not shift its
    // content. The theme must have this art, since its caps are read without a check.
    const MMFiveRef& art = Theme().iconSafeRowNeutral;
    const Rect frame = MM_ComponentCore::FiveVisualRect(rect, art);
    const float leftCap = art->leftFixed.WidthAtHeight(frame.height);
    const float rightCap = art->rightFixed.WidthAtHeight(frame.height);
    const Rect band = frame.At(leftCap * 19 / 175, frame.height * 23 / 186, leftCap * 72 / 175,
                               frame.height * 144 / 186);
    // The largest square in the band. At the sprite's natural size the band is 72 by 144, so the
    // slot is 72 wide, from 19 to 91, and the text starts at 93 or one gap after the slot,
    // whichever is farther right.
    const float side = std::min(band.width, band.height);
    const Rect slot = Rect::Around(band.Center(), side, side);
    return {frame, slot, std::max(frame.x + leftCap * 93 / 175, slot.Right() + Theme().rowTextGap),
            frame.Right() - rightCap * 19 / 175};
}

}  // namespace

float MM_ComponentCore::ControlHeight(MMControlSize size) {
    switch (size) {
        case MMControlSize::Compact: return Theme().controlHeightCompact;
        case MMControlSize::Small: return Theme().controlHeightSmall;
        case MMControlSize::Large: return Theme().controlHeightLarge;
        default: return Theme().controlHeightMedium;
    }
}

// The part of `rect` that the three pieces fill without being squeezed sideways. With an aspect of
// 4, a rect of 300 by 100 gives a height of 75, inset by 12.5 above and below; one of 500 by 100
// stays whole. Missing art or an empty rect comes back unchanged.
Rect MM_ComponentCore::FiveVisualRect(const Rect& rect, const MMFiveRef& art) {
    if (!art || rect.Empty()) return rect;
    const float aspect = art->leftFixed.WidthAtHeight(1) + art->centerOrnamented.WidthAtHeight(1) +
                         art->rightFixed.WidthAtHeight(1);
    const float height = aspect > 0 ? std::min(rect.height, rect.width / aspect) : rect.height;
    return rect.Inset(0, (rect.height - height) / 2);
}

// Text on a single line is clipped to its rect; wrapped text is not.
gui::TextStyle MM_ComponentCore::Text(int size, MMWeight weight, gui::Align align, Color color,
                                      bool wrap) {
    return {.font = Theme().Fonte(),
            .size = size,
            .color = color,
            .align = align,
            .wrap = wrap,
            .clip = !wrap,
            .bold = weight == MMWeight::Bold};
}

void MM_ComponentCore::Solid(const Rect& rect, Color color) {
    const gui::StateScope scope;
    // Drops the tint in force, so the colour comes out as given; the scope puts the tint back.
    gui::SetTint(Color::White());
    gui::Fill(rect, color);
}

// The art decides only between ochre and graphite. The plate covers all of `rect`, not the smaller
// FiveVisualRect.
void MM_ComponentCore::Five(const Rect& rect, const MMFiveRef& art) {
    IndustrialIMGUI::Panel(rect, {.ochre = IsOchre(art)});
}

void MM_ComponentCore::ThreeHorizontal(const Rect& rect, const MMThreeRef& art) {
    IndustrialIMGUI::Panel(rect, {.ochre = IsOchre(art)});
}

void MM_ComponentCore::Nine(const Rect& rect) {
    IndustrialIMGUI::Panel(rect);
}

// `hit` takes the input in full, while the plate is no taller than the size allows and sits
// centred in it: 40 in a hit rect of 60 starts 10 down.
bool MM_ComponentCore::Button(const Rect& hit, std::string_view text,
                              const MMButtonOptions& options) {
    const bool ochre = options.selected || options.action == MMAction::Focus ||
                       options.action == MMAction::Primary;
    const float height = std::min(hit.height, ControlHeight(options.size));
    {
        // Ends before the label is drawn, so the plate's tint does not colour the text.
        const gui::StateScope scope;
        gui::SetTint(PlateTint(options));
        IndustrialIMGUI::Panel(hit.Inset(0, (hit.height - height) / 2), {.ochre = ochre});
    }
    gui::Label(hit, text,
               Text(Theme().buttonLabelSize, MMWeight::Bold, Align::MiddleCenter,
                    LabelColor(options, ochre)));

    // Disables the input alone: plate and label are already drawn, and got their muted colours
    // from PlateTint and LabelColor. The scope also keeps the state from reaching the next
    // control.
    const gui::StateScope scope;
    gui::SetEnabled(options.enabled);
    const std::string_view tooltip = options.tooltip.empty() ? text : options.tooltip;
    return gui::Button(hit, {.name = text, .tooltip = tooltip});
}

gui::TextStyle MM_Text::PageTitle() {
    return MM_ComponentCore::Text(Theme().pageTitleSize, MMWeight::Bold, Align::MiddleCenter,
                                  Theme().textPrimary);
}

gui::TextStyle MM_Text::FieldLabel() {
    return MM_ComponentCore::Text(Theme().fieldLabelSize, MMWeight::Bold, Align::MiddleLeft,
                                  Theme().textSecondary);
}

Rect MM_MobileLayout::SafeArea() {
    return gui::SafeArea(UIScale::Escala());
}

Rect MM_MobileLayout::Page(float margin) {
    // A margin wider than half the area would turn the size negative, so each side is kept at 1 or
    // more.
    const Rect page = SafeArea().Inset(margin);
    return {page.x, page.y, std::max(1.0f, page.width), std::max(1.0f, page.height)};
}

bool MM_CompactButton::Draw(const Rect& rect, std::string_view glyph,
                            const MMCompactOptions& options) {
    return MM_ComponentCore::Button(rect, glyph,
                                    {.action = options.action,
                                     .selected = options.selected,
                                     .enabled = options.enabled,
                                     .size = std::min(options.size, MMControlSize::Small),
                                     .tooltip = options.tooltip});
}

Rect MM_IconSlot::ContentRect(const Rect& rect, float scale) {
    // A scale of zero or less asks for the theme's own. The share stops at 1, so the content never
    // leaves the slot: 60 by 40 at 0.8 gives a centred square of 32.
    const float share = Clamp01(scale > 0 ? scale : Theme().iconContentScale);
    const float side = std::min(rect.width, rect.height) * share;
    return Rect::Around(rect.Center(), side, side);
}

void MM_IconSlot::DrawContent(const Rect& rect, const Texture* icon, bool enabled, float scale) {
    DeckArt::Fit(ContentRect(rect, scale), icon, enabled ? Color::White() : Theme().disabled);
}

// Primary wins over selected. IsOchre accepts both of their arts, so Draw gives them the same
// ochre plate.
const MMFiveRef& MM_ListRow::Art(bool selected, bool primary) {
    if (primary) return Theme().iconSafeRowAmber;
    return selected ? Theme().iconSafeRowCyan : Theme().iconSafeRowNeutral;
}

void MM_ListRow::Draw(const Rect& rect, bool selected, bool primary) {
    MM_ComponentCore::Five(rect, Art(selected, primary));
}

// Pass the rect that Draw gets. The parts are laid out from both ends: slot and text from the
// left, the trailing part from the right, and the text takes what remains between them.
MM_ListRow::Layout MM_ListRow::GetLayout(const Rect& rect, float trailingWidth) {
    const RowRoom room = Theme().industrialArtLoaded ? IndustrialRow(rect) : SpriteRow(rect);
    const Rect& frame = room.frame;
    // At most 46 percent of the frame: in one 300 wide, a request for 200 gets 138. A negative
    // request counts as none.
    const float trailing = Clamp(trailingWidth, 0, std::max(0.0f, 0.46f * frame.width));
    // The gap is spent only when there is a trailing part to keep clear of.
    const float textRight = trailing > 0 ? room.right - trailing - Theme().rowTextGap : room.right;
    return {
        .Frame = frame,
        .IconSlot = room.slot,
        .IconContent = MM_IconSlot::ContentRect(room.slot),
        .Text = {room.textLeft, frame.y, std::max(0.0f, textRight - room.textLeft), frame.height},
        .Trailing = {room.right - trailing, frame.y, trailing, frame.height},
    };
}

// The returned rect still includes the title's strip, so callers must start their own content 28
// units down. A modal of 400 by 300 returns 360 by 264.
Rect MM_Modal::Draw(const Rect& rect, std::string_view title) {
    MM_ComponentCore::Nine(rect);
    const Rect content = rect.Inset(20, 18);
    gui::Label(content.At(0, 0, content.width, 28), title, MM_Text::PageTitle());
    return content;
}

void MM_SectionHeader::Draw(const Rect& rect, std::string_view text) {
    const MM_UITheme& theme = Theme();
    MM_ComponentCore::ThreeHorizontal(rect, theme.sectionHeader);
    const float cap = theme.sectionHeader->firstFixed.WidthAtHeight(rect.height);
    // The text starts `spacingS` after the cap but gives up `spacingM` in all; the difference is
    // what stays free on the right.
    const float width = std::max(0.0f, rect.width - cap - theme.spacingM);

    // The focus colour is itself ochre, and would vanish on an ochre plate.
    const Color ink = IsOchre(theme.sectionHeader) ? DeckArt::SelectedInk : theme.focusCyan;
    gui::Label(
        rect.At(cap + theme.spacingS, 0, width, rect.height), text,
        MM_ComponentCore::Text(theme.sectionTitleSize, MMWeight::Bold, Align::MiddleLeft, ink));
}

void MM_TopBar::Draw(const Rect& rect, std::string_view title) {
    const MM_UITheme& theme = Theme();
    MM_ComponentCore::Five(rect, theme.topbar);
    // The wider cap counts on both sides, so uneven caps cannot run into the title.
    const float cap = std::max(theme.topbar->leftFixed.WidthAtHeight(rect.height),
                               theme.topbar->rightFixed.WidthAtHeight(rect.height));
    const float room = std::max(0.0f, rect.width - 2 * cap - theme.spacingM);

    // The pale title ink washes out on an ochre plate; as on the section header, it takes the
    // selected ink there.
    gui::TextStyle style = MM_Text::PageTitle();
    if (IsOchre(theme.topbar)) style.color = DeckArt::SelectedInk;
    const float width = gui::TextWidth(title, style);
    if (width > room) {
        // Shrinks in proportion and rounds down: size 30 at a width of 400 in a room of 300
        // becomes 22. It stops at the button label's size, even if the title is then still too
        // wide. The width is above zero here, because it exceeds a room that is never negative.
        style.size = std::max(theme.buttonLabelSize, FloorToInt(room * style.size / width));
    }
    gui::Label(rect.At(cap + theme.spacingS, 0, room, rect.height), title, style);
}

}  // namespace kvr
