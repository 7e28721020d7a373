// Draws the stencil pictograms and the flat marks. They ignore the GUI's tint.
#pragma once

#include "client/ui-toolkit/industrial/glyph_shapes.h"
#include "platform/math/color.h"
#include "platform/math/rect.h"

namespace kvr {

class Texture;

class IndustrialGlyph {
public:
    struct Options {
        const Texture* monochromeImage = nullptr;  // its alpha masks a Fill
        bool stripeEdges = false;                  // Stripes fade toward the middle
    };

    static void Draw(const Rect& rect, Glyph kind, Color ink) { Draw(rect, kind, ink, {}); }
    static void Draw(const Rect& rect, Glyph kind, Color ink, const Options& options);

    // The texture's alpha as a stencil, fitted inside the target.
    static void DrawMonochrome(const Rect& target, const Texture* texture, Color ink);

    // Four L-shaped corner marks.
    static void DrawRegistration(const Rect& rect, Color ink, float length, float thickness);

    // The part of the rectangle that the kind takes.
    static Rect Fitted(const Rect& rect, Glyph kind);

    static void Dispose();
};

}  // namespace kvr
