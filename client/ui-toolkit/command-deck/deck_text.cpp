// Labels that shrink, wrap or elide to fit, and paragraphs.
#include <algorithm>

#include "base/text.h"
#include "client/ui-toolkit/command-deck/deck_frame.h"
#include "client/ui-toolkit/command-deck/deck_widgets.h"

namespace kvr::deck {
namespace {

// A box as high as its type would crop accents, and the tall signs of other scripts.
constexpr float AccentRoom = 8;

// A rectangle made from a measured width must hold that text despite rounding.
bool TooWide(std::string_view text, const gui::TextStyle& style, float width) {
    return gui::TextWidth(text, style) > width + 0.01f;
}

// Wrapping breaks a word only when it is wider than the whole line.
bool BreaksAWord(std::string_view text, const gui::TextStyle& style, float width) {
    for (const std::string& word : Split(text, ' ')) {
        if (TooWide(Trim(word), style, width)) return true;
    }
    return false;
}

// As the painter judges it: some of the ink would fall outside the box.
bool Cut(const Rect& rect, std::string_view text, const gui::TextStyle& style) {
    const Rect ink = gui::LayOutText(rect, text, style).ink;
    const Rect room = rect.Inset(-0.03f * style.size);
    return !ink.Empty() && (ink.x < room.x || ink.y < room.y || ink.Right() > room.Right() ||
                            ink.Bottom() > room.Bottom());
}

// A box that a window narrower than 16:9 leaves too small for a text even at its smallest size
// shrinks it further, down to this, rather than cut it; one line is kept while it can be. A wider
// window keeps each text's own smallest size.
constexpr int ShrinkFloor = 16;

void ShrinkUntilWhole(const Rect& rect, std::string_view text, gui::TextStyle& type,
                      Overflow overflow) {
    if (overflow == Overflow::Ellipsis || !type.clip || !DeckFrame::Narrow()) return;
    while (type.size > ShrinkFloor && Cut(rect, text, type)) {
        --type.size;
        if (overflow == Overflow::Wrap) type.wrap = TooWide(text, type, rect.width);
    }
}

gui::TextStyle TypeOf(int size, const ParagraphStyle& style) {
    return DeckArt::Type(size, {.face = style.face, .color = style.color, .wrap = true});
}

}  // namespace

gui::TextStyle FittedStyle(std::string_view text, Vec2 room, TextSize size,
                           const LabelStyle& style) {
    gui::TextStyle type = DeckArt::Type(
        size.preferred, {.face = style.face, .color = style.color, .align = style.align});
    while (type.size > size.minimum && TooWide(text, type, room.x)) --type.size;
    type.wrap = style.overflow == Overflow::Wrap && TooWide(text, type, room.x);
    // Below its smallest size rather than cut in the middle of a word.
    constexpr int Smallest = 12;
    while (type.wrap && type.size > Smallest && BreaksAWord(text, type, room.x)) --type.size;
    while (style.fitHeight && type.size > size.minimum &&
           gui::TextHeight(text, type, room.x) > room.y) {
        --type.size;
    }
    return type;
}

std::string Ellipsize(std::string_view text, float width, const gui::TextStyle& style,
                      std::string_view suffix) {
    std::string whole = std::string(text).append(suffix);
    if (text.empty() || !TooWide(whole, style, width)) return whole;

    const std::string tail = std::string("…").append(suffix);
    const auto cutBefore = [&](std::string_view grapheme) {
        return std::string(text.data(), grapheme.data()) + tail;
    };
    const std::vector<std::string_view> graphemes = Graphemes(text);
    const auto firstTooLong = std::partition_point(
        graphemes.begin() + 1, graphemes.end(),
        [&](auto grapheme) { return !TooWide(cutBefore(grapheme), style, width); });
    return cutBefore(*(firstTooLong - 1));
}

void Label(const Rect& rect, std::string_view text, TextSize size, const LabelStyle& style) {
    if (!gui::Painting()) return;
    const std::string whole = std::string(text).append(style.suffix);
    gui::TextStyle type = FittedStyle(whole, rect.Size(), size, style);
    ShrinkUntilWhole(rect, whole, type, style.overflow);
    const bool elide = style.overflow == Overflow::Ellipsis;
    gui::Label(rect, elide ? Ellipsize(text, rect.width, type, style.suffix) : whole, type,
               style.tooltip.empty() ? whole : style.tooltip);
}

void NameLabel(const Rect& rect, std::string_view name, TextSize size, LabelStyle style) {
    if (!gui::Painting()) return;
    std::string line;
    for (const char32_t character : ToUtf32(name)) {
        AppendCodePoint(line, IsControl(character) || IsWhiteSpace(character) ? U' ' : character);
    }
    style.overflow = Overflow::Ellipsis;
    Label(rect.Inset(0, -AccentRoom), line, size, style);
}

void WrappedLabel(const Rect& rect, std::string_view text, TextSize size, const LabelStyle& style) {
    if (!gui::Painting()) return;
    gui::TextStyle type = TypeOf(size.preferred, {.face = style.face, .color = style.color});
    type.align = style.align;
    while (type.size > size.minimum && gui::TextHeight(text, type, rect.width) > rect.height) {
        --type.size;
    }
    gui::Label(rect, text, type, text);
}

float ParagraphHeight(float width, std::string_view text, int size, const ParagraphStyle& style) {
    const float wrapped = gui::TextHeight(text, TypeOf(size, style), std::max(1.0f, width));
    return std::max(wrapped, size + style.leading);
}

float Paragraph(const Rect& rect, std::string_view text, int size, const ParagraphStyle& style) {
    const float height = ParagraphHeight(rect.width, text, size, style);
    gui::Label(rect.At(0, 0, rect.width, height), text, TypeOf(size, style));
    return height;
}

}  // namespace kvr::deck
