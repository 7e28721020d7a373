// The stateless widgets that the command-deck screens share.
#pragma once

#include <string>

#include "client/ui-toolkit/command-deck/deck_art.h"
#include "client/ui-toolkit/industrial/industrial_glyph.h"
#include "client/ui-toolkit/industrial/industrial_imgui.h"

namespace kvr {
struct OperadorDto;
}

namespace kvr::deck {

// ---- Text

// The style in which Label would draw the text, for a caller that measures or places it itself.
gui::TextStyle FittedStyle(std::string_view text, Vec2 room, TextSize size,
                           const LabelStyle& style = {});

// The longest beginning of the text, cut between graphemes, that fits with "…" and the suffix.
std::string Ellipsize(std::string_view text, float width, const gui::TextStyle& style,
                      std::string_view suffix = {});

void Label(const Rect& rect, std::string_view text, TextSize size, const LabelStyle& style = {});

// A name that another player chose: whatever it holds, it stays one line of that width.
void NameLabel(const Rect& rect, std::string_view name, TextSize size, LabelStyle style = {});

// Wraps first, and shrinks only while the lines are too tall; Label does it the other way round.
void WrappedLabel(const Rect& rect, std::string_view text, TextSize size,
                  const LabelStyle& style = {});

struct ParagraphStyle {
    Face face = Face::Body;
    std::optional<Color> color;
    float leading = 8;  // it is at least the size and this high
};

// Wrapped text from the top left. Ignores the rectangle's height and returns the height it took.
float Paragraph(const Rect& rect, std::string_view text, int size,
                const ParagraphStyle& style = {});
float ParagraphHeight(float width, std::string_view text, int size,
                      const ParagraphStyle& style = {});

// ---- Plates and marks

inline void Plate(const Rect& rect, const PlateStyle& style = {}) {
    IndustrialIMGUI::Panel(rect, style);
}

inline void Rule(const Rect& rect, Color color = DeckArt::Muted) {
    IndustrialGlyph::Draw(rect, Glyph::Fill, color);
}

// The glow that calms an ochre plate behind its dark caption.
inline constexpr Vec2 HighlightInset{14, 4};
void Highlight(const Rect& plate, Vec2 inset = HighlightInset);

// A disc with a dark "i" or "!".
void SignDisc(const Rect& rect, std::string_view sign, int size, Color color = DeckArt::Muted);

// ---- Controls

// The pointer is over the rectangle, or the control has the focus.
bool Hot(const Rect& rect, std::string_view control);

// White, or a little brighter while the control is hot.
Color HoverTint(const Rect& rect, std::string_view control);

// What a button draws over its plate.
void ButtonCaption(const Rect& rect, std::string_view text, Color ink,
                   const CaptionStyle& style = {});

bool Button(const Rect& rect, std::string_view control, std::string_view text,
            const ButtonStyle& style = {});

// A button that is ochre and highlighted while selected.
bool Tab(const Rect& rect, std::string_view control, std::string_view text, bool selected,
         ButtonStyle style = {});

// An invisible slider over whole numbers from 0 to 100.
int PercentSlider(const Rect& rect, std::string_view control, int value, float thumbWidth);

// The bar in a scroll view's margin that says the view holds more than it shows, and drags it: a
// rule down the bar, and on it a thumb whose share of the rule is the share of the content that
// shows. The view shows `shown` units of the content's height; where that is all of it, or all
// but less than a unit, nothing is drawn. Returns the scroll position.
float ScrollBar(const Rect& bar, float shown, float contentHeight, float position,
                std::string_view control);

// ---- Operators

// The cut-out figure, else the square bust. `isFigure` tells which.
struct PortraitArt {
    const Texture* texture = nullptr;
    bool isFigure = false;
};

PortraitArt PortraitOf(std::string_view operatorId, std::string_view portraitKey);
PortraitArt PortraitOf(const OperadorDto& operador);

enum class Framing {
    Whole,   // fitted inside the rectangle
    Chest,   // fills it with the figure's upper middle
    Banner,  // fills it with a wide band across the figure's head
};

void Portrait(const Rect& rect, const PortraitArt& art, Framing framing = Framing::Whole);

struct AttributeGridStyle {
    Vec2 cell;
    Vec2 pitch;  // from one column, and one row, to the next
    float valueWidth = 66;
    TextSize labelSize = 24;
    int valueSize = 28;
    Color labelColor = DeckArt::Muted;
    bool capitals = false;
    bool downFirst = false;  // fills the left column before the right
};

// Health, damage, plating, insulation and charge, in two columns of three rows.
void AttributeGrid(Vec2 corner, const OperadorDto& operador, const AttributeGridStyle& style);

}  // namespace kvr::deck
