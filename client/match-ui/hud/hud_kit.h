// The small drawing kit of everything that lies over the battle, and where its pieces go. All
// measures are overlay units (UIScale).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "client/ui-toolkit/command-deck/deck_art.h"
#include "client/ui-toolkit/command-deck/readable_type.h"
#include "client/ui-toolkit/overlay-kit/overlay_widgets.h"

namespace kvr {

struct ItemDto;

struct HudType {
    Face face = Face::Body;
    std::optional<Color> color;  // else Ink
    Align align = Align::MiddleLeft;
    bool wrap = false;
};

struct HudLayout {
    Rect minimap;
    Rect cards;
    Rect context;
    Rect feed;
};

class MatchCommandDeckUI {
public:
    static constexpr Color Ink = DeckArt::Ink;
    static constexpr Color Muted = DeckArt::Muted;
    static constexpr Color Amber = DeckArt::Amber;

    // The sides, as the viewer sees them.
    static constexpr Color Ally{0.59f, 0.66f, 0.58f};
    static constexpr Color Enemy{0.76f, 0.37f, 0.24f};
    static constexpr Color Neutral{0.72f, 0.76f, 0.82f};

    static constexpr int ButtonSize = 12;
    static constexpr int SmallestType = SmallestOverlayType;

    // Another arrangement holds while the release banner shows.
    static HudLayout HudAreas();

    // Never less than empty.
    static Rect Inside(const Rect& r, float margin);

    static void Panel(const Rect& r);
    static void Card(const Rect& r, bool selected = false);
    static Color CardInk(bool selected) { return selected ? DeckArt::SelectedInk : Ink; }

    // Returns the room for the content.
    static Rect Modal(const Rect& r);

    // Darkens the whole screen, and takes the input from all that was drawn before.
    static void Veil(float opacity);

    static gui::TextStyle Type(int size, const HudType& type = {});
    static gui::TextStyle Caption() { return Type(9, {.color = Muted}); }
    static gui::TextStyle Body() { return Type(11, {.wrap = true}); }
    static gui::TextStyle Strong() { return Type(11, {.face = Face::Bold}); }
    static gui::TextStyle Title() { return Type(18, {.face = Face::Display}); }

    // The style shrunk until the text fits the room, a wrapped one by its height, but never below
    // two thirds of its size or the smallest type.
    static gui::TextStyle Shrunk(std::string_view text, Vec2 room, gui::TextStyle style);
    // Shrinks a text that does not fit, and then ends one line with an ellipsis.
    static void Label(const Rect& r, std::string_view text, gui::TextStyle style,
                      std::string_view tooltip = {});
    // Never shrunk: what does not fit ends with an ellipsis.
    static constexpr int ElidedSize = 9;
    static void ElidedLabel(const Rect& r, std::string_view text, Color color = Ink,
                            int size = ElidedSize);
    // The size, down to `smallest`, at which the text fits that width on one line.
    static int ElidedSizeFor(std::string_view text, float width, int smallest);

    // Over a Progress: light ink in a black outline one pixel wide, readable on fill and track.
    static void BarLabel(const Rect& r, std::string_view text);

    static bool Button(const Rect& r, std::string_view control, std::string_view text,
                       MMAction action = MMAction::Neutral, int size = ButtonSize);

    // The size at which a button that wide shows the text on one line.
    static int ButtonSizeFor(std::string_view text, float width);

    static void Icon(const Rect& r, const Texture* texture, bool enabled = true);
    static void Portrait(const Rect& r, const Texture* texture) { Icon(r, texture); }
    static void Progress(const Rect& r, float value, MMAction action);

    // A slot with a pip for each tier.
    static void Item(const Rect& r, const ItemDto* item);
    static void Item(const Rect& r, const Texture* texture, Color category, int tier);

    // The command deck's scroll bar, as large on the screen as on the deck's own screens, in a
    // margin about ten units wide beside a view that shows `shown` of `contentHeight`. It draws
    // nothing where all of it shows. Returns the scroll position.
    static float ScrollBar(const Rect& margin, float shown, float contentHeight, float position,
                           std::string_view control);
};

using HudKit = MatchCommandDeckUI;

// Text wrapped at `width` in its style as given, midway up the rectangle. What does not fit
// scrolls, in a view that is a whole number of lines high, so that none rests cut in half.
void DrawWholeLines(const Rect& r, float width, std::string_view text, const gui::TextStyle& style,
                    Vec2& scroll);

// "04:05".
std::string MatchClock(int seconds);

// One of `count` equal columns with gaps between them.
Rect ColumnOf(const Rect& r, int index, int count, float gap);

}  // namespace kvr
