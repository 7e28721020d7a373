#include "client/ui-toolkit/industrial/industrial_glyph.h"

#include <algorithm>

#include "client/ui-toolkit/industrial/sprite_cache.h"
#include "client/ui-toolkit/industrial/supersampler.h"
#include "platform/gui/gui.h"

namespace kvr {
namespace {

constexpr Rect WholePicture{0, 1, 1, -1};
constexpr int LargestStencil = 512;

SpriteCache& Stencils() {
    static SpriteCache stencils;
    return stencils;
}

const Texture& StencilOf(Glyph kind, Vec2 pixels) {
    const int width = Clamp(RoundToInt(pixels.x), 1, LargestStencil);
    const int height = Clamp(RoundToInt(pixels.y), 1, LargestStencil);
    return Stencils().Get({static_cast<int>(kind), width, height}, [&] {
        Supersampler picture(width, height);
        for (const Triangle2D& triangle : GlyphTriangles(kind)) picture.Fill(triangle);
        return picture.Resolve();
    });
}

gui::Brush BrushFor(Glyph kind, Vec2 size, Vec2 pixels, const IndustrialGlyph::Options& options) {
    const auto brush = [&](std::string_view shader, float amount, const Texture* mask) {
        return gui::Brush{.shader = shader,
                          .texture = mask,
                          .values = {glm::vec4(size, amount, pixels.x / size.x)},
                          .clip = gui::Clip()};
    };
    if (kind == Glyph::ReadingShade) return brush("glyph_shade", 0, nullptr);
    if (kind == Glyph::Stripes) return brush("glyph_stripes", options.stripeEdges, nullptr);
    if (kind != Glyph::Fill) {
        return brush("glyph_stencil", SilhouetteWear(kind), &StencilOf(kind, pixels));
    }
    if (options.monochromeImage) return brush("glyph_stencil", 0, options.monochromeImage);
    return {.clip = gui::Clip()};
}

}  // namespace

Rect IndustrialGlyph::Fitted(const Rect& rect, Glyph kind) {
    if (kind == Glyph::Fill || kind == Glyph::ReadingShade || kind == Glyph::Stripes) return rect;
    return gui::FitInside(rect, {kind == Glyph::Silhouette ? 0.65f : 1.0f, 1.0f});
}

void IndustrialGlyph::Draw(const Rect& rect, Glyph kind, Color ink, const Options& options) {
    if (!gui::Painting() || rect.Empty()) return;
    const Rect fitted = Fitted(rect, kind);
    Rect pixels = gui::ToScreen(fitted);
    if (!pixels.Overlaps(gui::Clip())) return;

    // A pictogram keeps one size wherever it lies, so that a disc stays round.
    if (kind != Glyph::Fill) {
        pixels = Rect::Around(pixels.Center(), RoundToInt(pixels.width), RoundToInt(pixels.height));
    }
    pixels = gui::SnapToPixels(pixels);
    gui::Painter::Use(BrushFor(kind, fitted.Size(), pixels.Size(), options));
    gui::Painter::Quad(pixels, WholePicture, ink);
}

void IndustrialGlyph::DrawMonochrome(const Rect& target, const Texture* texture, Color ink) {
    if (!texture) return;
    Draw(gui::FitInside(target, Vec2(texture->Width(), texture->Height())), Glyph::Fill, ink,
         {.monochromeImage = texture});
}

void IndustrialGlyph::DrawRegistration(const Rect& rect, Color ink, float length, float thickness) {
    const float arm = std::min(length, std::min(rect.width, rect.height) / 4);
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        for (const Vec2 size : {Vec2(arm, thickness), Vec2(thickness, arm)}) {
            const Vec2 offset = corner * (rect.Size() - size);
            Draw(rect.At(offset.x, offset.y, size.x, size.y), Glyph::Fill, ink);
        }
    }
}

void IndustrialGlyph::Dispose() {
    Stencils().Clear();
}

}  // namespace kvr
