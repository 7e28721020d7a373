/*
 * Draws flat colours, sprites, textures and text. Graphic::Paint drops what is culled or fully
 * transparent, and hands the rest its rectangle in paint units through the virtual Draw. The
 * colour comes from the Graphic; a Text takes it from its style when constructed, and Ink puts the
 * current one back into a copy of the style. Text that must be shortened is measured again after
 * each cut until it fits.
 */
#include "platform/canvas/graphics.h"

#include <algorithm>

#include "base/text.h"
#include "platform/canvas/canvas.h"
#include "platform/gui/gui.h"
#include "platform/render/texture.h"

namespace kvr::canvas {
namespace {

// A wrapped text must fit in the rectangle's height; one that does not wrap, in its width.
bool Fits(std::string_view text, const gui::TextStyle& style, const Rect& rect) {
    return style.wrap ? gui::TextHeight(text, style, rect.width) <= rect.height
                      : gui::TextWidth(text, style) <= rect.width;
}

// Wrapped lines give way by whole words; a single line, or a word too long for any line, by
// graphemes.
std::string Shortened(std::string_view text, const gui::TextStyle& style, const Rect& rect) {
    if (Fits(text, style, rect)) return std::string(text);
    // Cutting between graphemes keeps a character made of several bytes or code points whole.
    const std::vector<std::string_view> graphemes = Graphemes(text);
    // The first pass cuts a wrapped text only where a blank was just removed: "one two three" is
    // next tried as "one two…". If no such cut fits, the second pass starts again from the full
    // text and tries every grapheme.
    for (const bool byWords : {style.wrap, false}) {
        std::string_view kept = text;
        for (auto grapheme = graphemes.rbegin(); grapheme != graphemes.rend(); ++grapheme) {
            kept.remove_suffix(grapheme->size());
            if (byWords && !TrimEnd(*grapheme).empty()) continue;
            std::string shown = TrimEnd(kept) + "…";
            if (Fits(shown, style, rect)) return shown;
        }
    }
    // Shown even when the rectangle is too small for it.
    return "…";
}

}  // namespace

Sprite Sprite::Load(std::string_view path) {
    return {.texture = Texture::Load(path).get()};
}

Vec2 Sprite::Size() const {
    return texture ? Vec2(texture->Width(), texture->Height()) : Vec2(0);
}

void Graphic::Paint() {
    if (!culled && color.a > 0) Draw(PaintRect(Owner()));
}

void Image::Show(const Sprite& picture, Color tint, Mode how) {
    sprite = picture;
    color = tint;
    mode = how;
}

void Image::Draw(const Rect& rect) const {
    if (!sprite) return gui::Fill(rect, color);
    switch (mode) {
        case Mode::Simple: return gui::DrawTexture(rect, sprite.texture, color);
        case Mode::KeepAspect: return gui::DrawTextureFitted(rect, sprite.texture, color);
        case Mode::Tiled: return DrawTiles(rect);
    }
}

// From the bottom left; the last tiles each way are cut short.
void Image::DrawTiles(const Rect& rect) const {
    const Vec2 tile = sprite.Size() * tileScale;
    // A side of 0 would keep the loops below from ever advancing, and a tiny one would draw a vast
    // number of tiles.
    if (tile.x < 1 || tile.y < 1) return;
    for (float up = 0; up < rect.height; up += tile.y) {
        // With a height of 100 and tiles of 40, the rows start at 0, 40 and 80. The last is 20
        // high and shows half of the texture, so it is cut and not squeezed.
        const float height = std::min(tile.y, rect.height - up);
        for (float across = 0; across < rect.width; across += tile.x) {
            const float width = std::min(tile.x, rect.width - across);
            gui::DrawTexturePart(rect.At(across, rect.height - up - height, width, height),
                                 sprite.texture, {0, 0, width / tile.x, height / tile.y}, color);
        }
    }
}

void RawImage::Draw(const Rect& rect) const {
    gui::DrawTexture(rect, texture, color);
}

Text::Text(std::string text, const gui::TextStyle& style) : text(std::move(text)), style(style) {
    color = style.color;
    // Lets the pointer reach what lies behind the words, such as the control they label.
    pointerTarget = false;
}

float Text::PreferredWidth() const {
    return gui::TextWidth(text, style);
}

float Text::PreferredHeight() const {
    // Wraps at the node's present width, so the width must be settled before the height is asked
    // for.
    return gui::TextHeight(text, style, Owner().Size().x);
}

gui::TextStyle Text::Ink() const {
    gui::TextStyle ink = style;
    ink.color = color;
    return ink;
}

void Text::Draw(const Rect& rect) const {
    if (!ellipsis) return gui::Label(rect, text, Ink());
    gui::Label(rect, Shortened(text, style, rect), Ink(), text);
}

}  // namespace kvr::canvas
