// Rasterised characters at the sizes in use, packed into one texture.
#pragma once

#include <unordered_map>

#include "platform/gui/font.h"
#include "platform/math/rect.h"
#include "platform/render/texture.h"

namespace kvr::gui {

class GlyphAtlas {
public:
    // A glyph is drawn for this many positions within a pixel, which keeps the spacing even.
    static constexpr int Shifts = 3;

    struct Sprite {
        Rect box;  // pixels from the pen
        Rect uv;
    };

    const Texture& Sheet() const { return sheet; }

    // The painter's brush must be on the sheet, since a new glyph is written to it. A full atlas
    // draws what is pending and starts again.
    Sprite Get(const Font::Glyph& glyph, float pixelSize, int shift, bool bold);

private:
    static constexpr int Side = 2048;

    struct Key {
        const Font* font;
        std::uint64_t variant;

        bool operator==(const Key&) const = default;
    };

    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            return std::hash<const Font*>()(key.font) * 31 + key.variant;
        }
    };

    Sprite Pack(const Font::Bitmap& bitmap);

    Texture sheet{Image(Side, Side)};
    std::unordered_map<Key, Sprite, KeyHash> sprites;
    int shelfX = 0;
    int shelfY = 0;
    int shelfHeight = 0;
};

}  // namespace kvr::gui
