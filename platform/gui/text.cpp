/*
 * Breaks text into lines, measures it and places it in a rectangle. NextBreak finds where one line
 * ends and ForEachLine walks the whole text with it, so width, height and layout agree on the
 * breaks. TextWidth and TextHeight keep their results in two caches that last as long as the
 * program, while LayOutText works afresh on each call. Its lines are views, so the caller's text
 * must outlive the layout.
 */
#include "platform/gui/text.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <map>
#include <tuple>

#include "base/string_map.h"
#include "base/text.h"
#include "platform/gui/font.h"

namespace kvr::gui {
namespace {

// No width exceeds it, so without wrapping only line feeds end a line. InkAround also starts its
// minimum and maximum from it.
constexpr float Unlimited = std::numeric_limits<float>::infinity();

// A text given exactly its measured width must not wrap on a rounding error.
constexpr float WrapTolerance = 0.01f;

// What lies between end and next is swallowed by the break: "ab cd" broken at its space has end 2
// and next 3.
struct Break {
    std::size_t end = 0;   // of what the line shows
    std::size_t next = 0;  // where the following line starts
    float width = 0;
    bool last = false;
};

// A line ends at a line feed, else at the last space or hyphen that fits, else in mid-word.
Break NextBreak(std::string_view text, std::size_t start, const TextStyle& style, float limit) {
    Break chance;
    float width = 0;
    for (std::size_t at = start; at < text.size();) {
        const std::size_t before = at;
        const char32_t character = NextCodePoint(text, at);
        // The line feed belongs to neither line. A text that ends in one gets a further, empty
        // line.
        if (character == '\n') return {before, at, width};

        const float advance = Advance(character, style);
        if (character == ' ') {
            // In a run of spaces the first fixes where the line ends and the others just push next
            // along, so the run vanishes at a wrap.
            if (chance.next != before) chance = {.end = before, .width = width};
            chance.next = at;
        } else if (advance > 0 && before > start && width + advance > limit + WrapTolerance) {
            // With 6 units a character and a limit of 20, "ab cd" reaches 18 after the space; "c"
            // would make 24, so the line is "ab", 12 wide. Spaces take the branch above and may
            // overhang. A mark without advance stays with its letter, and the first character is
            // accepted whatever the limit, so each line makes progress even in a rectangle of no
            // width.
            return chance.end > start ? chance : Break{before, before, width};
        } else if (character == '-') {
            // The hyphen stays on its line and counts in the width, unlike a space.
            chance = {at, at, width + advance};
        }
        width += advance;
    }
    return {.end = text.size(), .width = width, .last = true};
}

template <class Visit>
void ForEachLine(std::string_view text, const TextStyle& style, float limit, Visit visit) {
    // Visits at least one line, even for an empty text. The text field relies on that when it
    // takes the front line of a layout.
    for (std::size_t start = 0;;) {
        const Break line = NextBreak(text, start, style, limit);
        visit(text.substr(start, line.end - start), line.width);
        if (line.last) return;
        start = line.next;
    }
}

float WrapLimit(const TextStyle& style, float width) {
    return style.wrap ? width - style.padding.left - style.padding.right : Unlimited;
}

float LinePitch(const TextStyle& style) {
    return FontOf(style).LineHeight() * style.size;
}

// Where the text sits in the room that is left over: 0 at the start, 1 at the end.
Vec2 Anchor(Align align) {
    // Relies on Align being listed row by row in threes: MiddleRight is 5, so 5 % 3 = 2 and 5 / 3
    // = 1 give (1, 0.5).
    const int index = static_cast<int>(align);
    return Vec2(index % 3, index / 3) / 2.0f;
}

Rect InkAround(const std::vector<TextLine>& lines, const TextStyle& style) {
    const Font& font = FontOf(style);
    Vec2 low(Unlimited);
    Vec2 high(-Unlimited);
    for (const TextLine& line : lines) {
        for (std::size_t at = 0; at < line.text.size();) {
            const Font::Glyph& glyph = font.GlyphOf(NextCodePoint(line.text, at));
            // Glyph edges are measured upwards from the baseline in ems, while y grows downwards,
            // hence the minus.
            low.y = std::min(low.y, line.pen.y - glyph.top * style.size);
            high.y = std::max(high.y, line.pen.y - glyph.bottom * style.size);
        }
        low.x = std::min(low.x, line.pen.x);
        high.x = std::max(high.x, line.pen.x + line.width);
    }
    // Still inverted when no line has a character, since low.y was never lowered from infinity.
    return low.y > high.y ? Rect() : Rect::FromEdges(low.x, low.y, high.x, high.y);
}

// Fit loops measure each label at one size after another, in every pass of every frame, so what a
// text measures is kept by everything that changes it. Texts that change every frame, such as
// clocks, would fill it without end: past a bound it starts again.
class MeasureCache {
public:
    template <class Measure>
    float Get(std::string_view text, const TextStyle& style, float limit, Measure measure) {
        constexpr std::size_t MaxEntries = 1 << 14;
        // Colour and alignment don't affect a measurement, and padding acts through the limit or
        // is added by the callers. A new style field that changes advances or breaks has to join
        // this key. The limit goes in by its bits, so infinity is a value like any other.
        const Key key{&FontOf(style), style.size, style.bold, std::bit_cast<std::uint32_t>(limit)};
        StringMap<float>& values = entries[key];
        if (const auto found = values.find(text); found != values.end()) return found->second;
        // The count runs over the texts of all keys together. Clearing destroys the map that
        // `values` refers to, so the new text must go in through a fresh lookup.
        if (++count > MaxEntries) {
            entries.clear();
            count = 1;
            return entries[key].emplace(text, measure()).first->second;
        }
        return values.emplace(text, measure()).first->second;
    }

private:
    using Key = std::tuple<const Font*, int, bool, std::uint32_t>;
    std::map<Key, StringMap<float>> entries;
    std::size_t count = 0;
};

MeasureCache& Widths() {
    static MeasureCache cache;
    return cache;
}

// Kept apart from the widths because an unwrapped height has the same key as a width: same font,
// size, weight and an unlimited limit.
MeasureCache& LineCounts() {
    static MeasureCache cache;
    return cache;
}

}  // namespace

const Font& FontOf(const TextStyle& style) {
    return style.font ? *style.font : Font::Default();
}

float Advance(char32_t character, const TextStyle& style) {
    const float ems = FontOf(style).GlyphOf(character).advance;
    // Characters without advance gain nothing from bold, so an accent stays over its letter.
    return (style.bold && ems > 0 ? ems + Font::BoldGain : ems) * style.size;
}

float TextWidth(std::string_view text, const TextStyle& style) {
    const float widest = Widths().Get(text, style, Unlimited, [&] {
        float most = 0;
        ForEachLine(text, style, Unlimited,
                    [&](std::string_view, float width) { most = std::max(most, width); });
        return most;
    });
    return widest + style.padding.left + style.padding.right;
}

float TextHeight(std::string_view text, const TextStyle& style, float width) {
    const float limit = WrapLimit(style, width);
    const float lines = LineCounts().Get(text, style, limit, [&] {
        int count = 0;
        ForEachLine(text, style, limit, [&](std::string_view, float) { ++count; });
        return static_cast<float>(count);
    });
    return lines * LinePitch(style) + style.padding.top + style.padding.bottom;
}

TextLayout LayOutText(const Rect& rect, std::string_view text, const TextStyle& style) {
    TextLayout layout;
    ForEachLine(text, style, WrapLimit(style, rect.width), [&](std::string_view line, float width) {
        layout.lines.push_back({.text = line, .width = width});
    });

    const Padding& pad = style.padding;
    const Rect room = rect.Inset(pad.left, pad.top, pad.right, pad.bottom);
    const Vec2 anchor = Anchor(style.align);
    const float pitch = LinePitch(style);
    // All lines must be known by now, as their number sets the height. Two lines of pitch 10,
    // centred in a room of 40, start 10 below its top. A text taller than its room makes the
    // leftover negative, so when centred it overflows evenly above and below.
    float baseline = room.y + (room.height - pitch * layout.lines.size()) * anchor.y +
                     FontOf(style).Ascent() * style.size;
    for (TextLine& line : layout.lines) {
        line.pen = {room.x + (room.width - line.width) * anchor.x, baseline};
        baseline += pitch;
    }
    layout.ink = InkAround(layout.lines, style);
    return layout;
}

}  // namespace kvr::gui
