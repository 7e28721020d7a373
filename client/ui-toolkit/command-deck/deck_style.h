// The options with which command-deck texts and buttons are drawn.
#pragma once

#include <optional>
#include <string_view>

#include "client/ui-toolkit/industrial/glyph_shapes.h"
#include "platform/gui/text.h"

namespace kvr {

using gui::Align;

enum class Face { Body, Bold, Display, Wide };

// The quadrants of the icon atlas.
enum class CommandIcon { Arrow, Edit, Spare, Ready };

// The smallest type of a command-deck screen, that of an item's tier badge or of a caption squeezed
// into a narrow column.
inline constexpr int SmallestDeckType = 15;

// 28 is a fixed size; {36, 26} starts at 36 and shrinks, down to 26, until one line fits.
struct TextSize {
    constexpr TextSize(int fixed) : TextSize(fixed, fixed) {}
    constexpr TextSize(int preferred, int minimum) : preferred(preferred), minimum(minimum) {}

    int preferred;
    int minimum;
};

// What becomes of a text that is still too wide at its smallest size.
enum class Overflow { Clip, Wrap, Ellipsis };

struct LabelStyle {
    Face face = Face::Body;
    std::optional<Color> color;  // else Ink
    Align align = Align::MiddleLeft;
    Overflow overflow = Overflow::Clip;
    bool fitHeight = false;    // also shrinks while the text is too tall
    std::string_view suffix;   // follows the text, and outlives the ellipsis
    std::string_view tooltip;  // else the whole text, when it does not all show
};

// How a disabled button looks.
struct Dimming {
    Color plate{0.55f, 0.55f, 0.52f};
    float coreExposure = 1;
    Color inkFactor = Color::White();
    std::optional<Color> ink;  // replaces the button's
    bool keepsHighlight = true;

    static constexpr Dimming FadedInk() { return {.inkFactor = {0.55f, 0.55f, 0.52f}}; }
    static constexpr Dimming Strict(float coreExposure = 0.45f) {
        return {.plate = {0.65f, 0.65f, 0.6f},
                .coreExposure = coreExposure,
                .ink = Color(0.55f, 0.54f, 0.46f),
                .keepsHighlight = false};
    }
};

// A button's caption, with the glyph or the icon that stands before it.
struct CaptionStyle {
    TextSize size{29, 24};
    Face face = Face::Display;
    std::optional<Glyph> glyph;
    std::optional<CommandIcon> icon;
    std::optional<float> markSize;  // else 56 for a glyph, and for an icon up to 70
    std::optional<float> markLeft;  // sets the pair at the left; else it is centred
    float gap = 16;                 // from the mark to the text
    float margin = 16;              // kept clear at either end
    Overflow overflow = Overflow::Clip;
    std::string_view subCaption;  // a second line, in the body face
    TextSize subSize{22, 17};
};

struct ButtonStyle {
    bool primary = false;  // ochre, with dark ink
    bool enabled = true;
    CaptionStyle caption;
    std::optional<Color> ink;
    std::optional<Vec2> highlight;  // the inset of the glow that a primary plate then gets
    Dimming dimming;
    std::string_view tooltip;
    float materialScale = 1;  // below 1 for a plate so small that its bolts would crowd the caption
};

}  // namespace kvr
