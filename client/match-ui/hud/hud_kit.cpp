/*
 * Places the pieces of the overlay and draws its plates, texts, buttons, bars and item slots with
 * the deck's and the gui's widgets. Styles start in Type, which enforces the smallest size; Label
 * then shrinks and at last shortens a text that is too long. The functions that only measure must
 * use the same face and margins as those that draw, or their sizes would not fit. No state is kept
 * here: a scroll position comes from the caller and goes back to it.
 */
#include "client/match-ui/hud/hud_kit.h"

#include <algorithm>

#include <fmt/core.h>

#include "client/match-ui/hud/match_chrome.h"
#include "client/ui-toolkit/command-deck/deck_widgets.h"
#include "client/ui-toolkit/text/art_cache.h"
#include "client/ui-toolkit/text/item_icone.h"
#include "client/ui-toolkit/text/ui_scale.h"
#include "contract/catalogo.h"

namespace kvr {
namespace {

// Taken off both sides by Button when it draws and by ButtonSizeFor when it measures, so the two
// agree.
constexpr float ButtonMargin = 5;
// From this width on, an item slot has its margin and pips at full size.
constexpr float FullSlotSide = 20;

// An overlay unit is large, so rims and bolts at their full size would run under the texts.
constexpr float MaterialScale = 0.38f;

constexpr Color DisabledPlate{0.48f, 0.48f, 0.45f};
constexpr Color DisabledIcon{0.45f, 0.45f, 0.43f, 0.8f};
constexpr Color Track{0.045f, 0.045f, 0.037f, 0.95f};

Color FillFor(MMAction action) {
    switch (action) {
        case MMAction::Focus: return HudKit::Amber;
        case MMAction::Success: return {0.55f, 0.65f, 0.40f};
        case MMAction::Info: return {0.41f, 0.49f, 0.53f};
        // Primary and Neutral have no fill of their own and end here.
        default: return HudKit::Muted;
    }
}

}  // namespace

HudLayout MatchCommandDeckUI::HudAreas() {
    const Rect page = MM_MobileLayout::Page(8);
    const float right = page.Right();
    const float bottom = page.Bottom();
    const Rect feed(right - 146, 4, 146, 58);
    if (MatchChromeUI::ReleaseVisible()) {
        // On a low screen the context panel gives way to the menu button.
        const float contextTop = std::max(bottom - 240, MatchChromeUI::MenuButton().Bottom() + 2);
        // The context panel ends three units above the cards. With the bottom at 240 and a menu
        // button ending at 60, its top is 62 and its height 240 - 103 - 62 = 75.
        return {
            .minimap = page.At(0, 0, 86, 86),
            .cards = {page.x, bottom - 100, page.width, 100},
            .context = {right - 156, contextTop, 156, std::min(132.0f, bottom - 103 - contextTop)},
            .feed = feed};
    }
    // On a page 500 wide the map gets 80 and the context panel 140, which leaves 274 for the cards
    // after two gaps of 3. On one 700 wide both reach their upper limits, 100 and 180.
    const float mapWidth = Clamp(0.16f * page.width, 70, 100);
    const float contextWidth = Clamp(0.28f * page.width, 128, 180);
    return {.minimap = {page.x, bottom - 104, mapWidth, 104},
            .cards = Rect::FromEdges(page.x + mapWidth + 3, bottom - 100, right - contextWidth - 3,
                                     bottom),
            .context = {right - contextWidth, bottom - 130, contextWidth, 130},
            .feed = feed};
}

Rect MatchCommandDeckUI::Inside(const Rect& r, float margin) {
    const Rect inside = r.Inset(margin);
    // A margin larger than half the side would give a negative size: 6 wide with a margin of 5
    // comes to -4, which becomes 0.
    return inside.At(0, 0, std::max(0.0f, inside.width), std::max(0.0f, inside.height));
}

void MatchCommandDeckUI::Panel(const Rect& r) {
    Card(r, false);
}

void MatchCommandDeckUI::Card(const Rect& r, bool selected) {
    deck::Plate(r, {.ochre = selected, .materialScale = MaterialScale});
}

Rect MatchCommandDeckUI::Modal(const Rect& r) {
    Panel(r);
    return Inside(r, 10);
}

void MatchCommandDeckUI::Veil(float opacity) {
    // What is drawn after the veil keeps its input, so a dialog has to come after this call.
    gui::BlockBeneath();
    MM_ComponentCore::Solid({0, 0, UIScale::Largura(), UIScale::Altura()}, Color::Gray(0, opacity));
}

gui::TextStyle MatchCommandDeckUI::Type(int size, const HudType& type) {
    // A size below the smallest type is raised to it, so the style may be larger than asked for.
    return DeckArt::Type(
        std::max(size, HudKit::SmallestType),
        {.face = type.face, .color = type.color, .align = type.align, .wrap = type.wrap});
}

gui::TextStyle MatchCommandDeckUI::Shrunk(std::string_view text, Vec2 room, gui::TextStyle style) {
    // In whole numbers, 18 may shrink to 12 and 11 to 7, unless the smallest type is larger. A
    // style already at the limit comes back unchanged, even if the text does not fit.
    const int smallest = std::max(SmallestType, style.size * 2 / 3);
    // Measures the style as it stands at each step. A single line is held to the width alone, and
    // the height of the room is ignored.
    const auto fits = [&] {
        return style.wrap ? gui::TextHeight(text, style, room.x) <= room.y
                          : gui::TextWidth(text, style) <= room.x;
    };
    while (style.size > smallest && !fits()) --style.size;
    return style;
}

void MatchCommandDeckUI::Label(const Rect& r, std::string_view text, gui::TextStyle style,
                               std::string_view tooltip) {
    // Measuring is only of use when painting, and a label returns nothing that other passes would
    // need.
    if (!gui::Painting()) return;
    style = Shrunk(text, r.Size(), style);
    // Only a single line gets an ellipsis; a wrapped text is passed on whole. The tooltip falls
    // back to the full text, so a shortened one can still be read.
    gui::Label(r, style.wrap ? std::string(text) : deck::Ellipsize(text, r.width, style), style,
               tooltip.empty() ? text : tooltip);
}

void MatchCommandDeckUI::ElidedLabel(const Rect& r, std::string_view text, Color color, int size) {
    if (!gui::Painting()) return;
    const gui::TextStyle style =
        Type(size, {.face = Face::Bold, .color = color, .align = Align::MiddleCenter});
    gui::Label(r, deck::Ellipsize(text, r.width, style), style, text);
}

void MatchCommandDeckUI::BarLabel(const Rect& r, std::string_view text) {
    // One screen pixel in the current units, half a unit at a scale of 2. The lower bound keeps a
    // scale of zero from dividing.
    const float pixel = 1 / std::max(gui::GetTransform().Scale(), 0.01f);
    const auto write = [&](const Rect& at, Color ink) {
        Label(at, text, Type(9, {.color = ink, .align = Align::MiddleCenter}));
    };
    // Four black copies, each a pixel off to one side, make the outline. The light text has to
    // come last to lie over them.
    for (const Vec2 by : {Vec2(-pixel, 0), Vec2(pixel, 0), Vec2(0, -pixel), Vec2(0, pixel)}) {
        write(r.Moved(by.x, by.y), Color::Black());
    }
    write(r, Ink);
}

bool MatchCommandDeckUI::Button(const Rect& r, std::string_view control, std::string_view text,
                                MMAction action, int size) {
    const bool primary = action == MMAction::Primary;
    // Whether the button is enabled comes from the gui's state, not from an argument, and here
    // changes only the tint of the plate.
    deck::Plate(r, {.ochre = primary,
                    .tint = gui::Enabled() ? Color::White() : DisabledPlate,
                    .materialScale = MaterialScale});
    Label(
        r.Inset(ButtonMargin, 0), text,
        Type(size, {.face = Face::Bold, .color = CardInk(primary), .align = Align::MiddleCenter}));
    return gui::Button(r, {.name = control});
}

int MatchCommandDeckUI::ElidedSizeFor(std::string_view text, float width, int smallest) {
    // Measured in bold because ElidedLabel draws in bold. The search starts at ElidedSize, so a
    // wide space gives no larger text.
    return deck::FittedStyle(text, {width, 0}, {ElidedSize, smallest}, {.face = Face::Bold}).size;
}

int MatchCommandDeckUI::ButtonSizeFor(std::string_view text, float width) {
    // A button 60 wide has 50 for its text.
    return deck::FittedStyle(text, {width - 2 * ButtonMargin, 0},
                             {ButtonSize, HudKit::SmallestType}, {.face = Face::Bold})
        .size;
}

void MatchCommandDeckUI::Icon(const Rect& r, const Texture* texture, bool enabled) {
    // Inside may leave nothing of a small slot, and then there is nothing to draw.
    if (!r.Empty()) gui::DrawTextureFitted(r, texture, enabled ? Color::White() : DisabledIcon);
}

void MatchCommandDeckUI::Progress(const Rect& r, float value, MMAction action) {
    MM_ComponentCore::Solid(r, Track);
    // A value outside 0..1 is clamped, so the fill never leaves the track. At zero only the track
    // shows.
    const Rect filled = r.At(0, 0, r.width * Clamp01(value), r.height);
    if (!filled.Empty()) MM_ComponentCore::Solid(filled, FillFor(action));
}

void MatchCommandDeckUI::Item(const Rect& r, const ItemDto* item) {
    // Without an item not even the empty slot is drawn.
    if (!item) return;
    Item(r, ArtCache::IconeItem(item->Chave), ItemIcone::Cor(item->Categoria), item->Tier);
}

void MatchCommandDeckUI::Item(const Rect& r, const Texture* texture, Color category, int tier) {
    Card(r);
    // In a small slot the margin and the pips shrink, or they would hide the icon.
    const float unit = std::min(1.0f, r.width / FullSlotSide);
    // A slot 10 wide halves the unit, so the margin is 1 and each pip is 1 wide.
    Icon(Inside(r, 2 * unit), texture);
    // The pips run leftwards from the lower right corner, each 2 units wide with a gap of 2. In a
    // slot 20 wide, tier 3 puts their left edges at 17, 13 and 9.
    const Rect first(r.Right() - 3 * unit, r.Bottom() - 3 * unit, 2 * unit, 2 * unit);
    for (int pip = 0; pip < tier; ++pip) {
        MM_ComponentCore::Solid(first.Moved(-4 * unit * pip, 0), category);
    }
}

float MatchCommandDeckUI::ScrollBar(const Rect& margin, float shown, float contentHeight,
                                    float position, std::string_view control) {
    // Drawn in the deck's units, of which an overlay unit holds about as many as its plates do.
    const gui::StateScope scope;
    // The transform shrinks what follows while deckUnits enlarges the measures by the same factor,
    // so the bar stays in its margin and only the deck's fixed sizes get smaller. A margin 10 wide
    // becomes about 26 deck units.
    gui::SetTransform(gui::GetTransform() * gui::Transform::Scaling(MaterialScale));
    const auto deckUnits = [](float units) { return units / MaterialScale; };
    const Rect bar(deckUnits(margin.x), deckUnits(margin.y), deckUnits(margin.width),
                   deckUnits(margin.height));
    // The position comes back in deck units and has to be scaled to the caller's.
    return MaterialScale * deck::ScrollBar(bar, deckUnits(shown), deckUnits(contentHeight),
                                           deckUnits(position), control);
}

void DrawWholeLines(const Rect& r, float width, std::string_view text, const gui::TextStyle& style,
                    Vec2& scroll) {
    const Rect content(0, 0, width, gui::TextHeight(text, style, width));
    const float line = gui::TextHeight("", style, width);
    const float shown = std::min(content.height, line * std::max(1, FloorToInt(r.height / line)));
    // The new offset goes back through the reference, so the caller must keep it from pass to
    // pass.
    scroll = gui::BeginScrollView(Rect::Around(r.Center(), r.width, shown), scroll, content);
    gui::Label(content, text, style);
    gui::EndScrollView();
}

std::string MatchClock(int seconds) {
    // Minutes run on past the hour: 3661 seconds read "61:01".
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

Rect ColumnOf(const Rect& r, int index, int count, float gap) {
    // The count must be at least 1. Three columns in 100 with gaps of 5 are 30 wide each, and the
    // last starts at 70.
    const float width = (r.width - gap * (count - 1)) / count;
    return r.At((width + gap) * index, 0, width, r.height);
}

}  // namespace kvr
