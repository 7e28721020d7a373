// How a text looks, and how much room it takes. Measuring works at any time, in interface units.
#pragma once

#include <string_view>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/rect.h"

namespace kvr::gui {

class Font;

enum class Align {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

struct TextStyle {
    const Font* font = nullptr;  // null is the default font
    int size = 12;
    Color color = Color::White();
    Align align = Align::UpperLeft;
    bool wrap = false;
    bool clip = true;   // false lets the text overflow its rectangle
    bool bold = false;  // thickens the strokes of any font
    Padding padding;
};

// The width of the longest line when nothing wraps, padding included.
float TextWidth(std::string_view text, const TextStyle& style);

// The height in a rectangle of that width, padding included. An empty text is one line high.
float TextHeight(std::string_view text, const TextStyle& style, float width);

struct TextLine {
    std::string_view text;
    Vec2 pen;  // the left end of the baseline
    float width = 0;
};

struct TextLayout {
    std::vector<TextLine> lines;
    Rect ink;  // around all that is drawn
};

// Breaks the text into lines, which are views of it, and aligns them in the rectangle.
TextLayout LayOutText(const Rect& rect, std::string_view text, const TextStyle& style);

const Font& FontOf(const TextStyle& style);

// How far the character moves the pen.
float Advance(char32_t character, const TextStyle& style);

}  // namespace kvr::gui
