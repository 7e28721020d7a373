/*
 * Turns a character at a given size into a rectangle of one shared texture. Get looks for a stored
 * sprite, and on a miss rasterises the glyph and has Pack write it to the sheet. Pack fills
 * shelves from left to right, each as tall as its tallest glyph.
 */
#include "platform/gui/glyph_atlas.h"

#include <algorithm>

#include "platform/gui/painter.h"

namespace kvr::gui {
namespace {

constexpr int StepsPerPixel = 8;
constexpr float LargestSize = 900;

// Nothing corrects gamma, so light text on dark plates would look thinner than it is drawn.
std::uint8_t Fuller(int coverage) {
    // Lifts the middle and leaves both ends alone: 128 becomes 128 + 18 = 146, while 0 and 255
    // stay.
    return coverage + coverage * (255 - coverage) / 900;
}

}  // namespace

GlyphAtlas::Sprite GlyphAtlas::Get(const Font::Glyph& glyph, float pixelSize, int shift,
                                   bool bold) {
    const std::uint64_t steps = RoundToInt(Clamp(pixelSize, 1, LargestSize) * StepsPerPixel);
    // Bit 0 holds bold, then come the shift from bit 1, the glyph index from bit 8 and the size in
    // eighths from bit 40, so 12.3 and 12.25 pixels share a sprite.
    const Key key{glyph.font, steps << 40 | std::uint64_t{glyph.index} << 8 | shift << 1 | bold};
    if (const auto found = sprites.find(key); found != sprites.end()) return found->second;

    const Sprite sprite =
        Pack(glyph.font->Rasterize(glyph.index, static_cast<float>(steps) / StepsPerPixel,
                                   static_cast<float>(shift) / Shifts, bold));
    sprites.emplace(key, sprite);
    return sprite;
}

GlyphAtlas::Sprite GlyphAtlas::Pack(const Font::Bitmap& bitmap) {
    if (bitmap.coverage.empty() || std::max(bitmap.width, bitmap.height) > Side) return {};
    if (shelfX + bitmap.width > Side) {
        shelfY += shelfHeight;
        shelfX = shelfHeight = 0;
    }
    if (shelfY + bitmap.height > Side) {
        // The pending quads still point at the old texels, so they must be drawn before the sheet
        // is written again.
        Painter::Flush();
        sprites.clear();
        shelfX = shelfY = shelfHeight = 0;
    }

    Image image(bitmap.width, bitmap.height);
    std::ranges::transform(bitmap.coverage, image.pixels.begin(), [](int coverage) {
        return Color32{255, 255, 255, Fuller(coverage)};
    });
    sheet.Patch(shelfX, shelfY, image);

    constexpr float Texel = 1.0f / Side;
    const Sprite sprite{
        .box = Rect(bitmap.left, -bitmap.top, bitmap.width, bitmap.height),
        .uv = {shelfX * Texel, shelfY * Texel, bitmap.width * Texel, bitmap.height * Texel}};
    shelfX += bitmap.width;
    shelfHeight = std::max(shelfHeight, bitmap.height);
    return sprite;
}

}  // namespace kvr::gui
