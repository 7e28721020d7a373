// Fills, lines and pictures.
#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/gui/context.h"
#include "platform/gui/painter.h"
#include "platform/render/texture.h"

namespace kvr::gui {
namespace {

// Up to this reduction one level of a texture is enough: sharper, and half the work.
constexpr float MostTexelsPerPixel = 1.7f;

// Adds the current group's origin before the transform. The result isn't rounded, so lines and
// turned quads keep their fractional corners.
Vec2 PixelOf(Vec2 point) {
    return GetTransform().Apply(point + TheContext().pass.regions.back().origin);
}

// An axis-aligned rectangle is snapped to whole pixels and dropped early when it lies outside the
// clip. Under any other transform its image is no longer an upright box, so each corner is mapped
// by itself and clipping is left to the brush.
void PaintQuad(const Rect& rect, const Brush& brush, const Rect& uv, Color color) {
    if (GetTransform().AxisAligned()) {
        const Rect pixels = SnapToPixels(ToScreen(rect));
        if (!pixels.Overlaps(Clip())) return;
        Painter::Use(brush);
        Painter::Quad(pixels, uv, color);
    } else {
        Painter::Use(brush);
        Painter::Quad({PixelOf(rect.Position()), PixelOf({rect.Right(), rect.y}),
                       PixelOf({rect.Right(), rect.Bottom()}), PixelOf({rect.x, rect.Bottom()})},
                      uv, color);
    }
}

// Flat fills and pictures count as drawn; the kits note their plates themselves.
void RecordPicture(const Rect& rect, Color color) {
    // Below 5% opacity a picture isn't recorded, though the callers still paint it. The colour
    // arrives with the tint applied, so a faded-out group drops out of the record as well.
    if (color.a < 0.05f) return;
    Pass& pass = TheContext().pass;
    pass.record.panels.push_back({.kind = PanelRecord::Kind::Picture,
                                  .rect = ToScreen(rect),
                                  .clip = Clip(),
                                  .layer = pass.layer,
                                  .scrollView = pass.regions.back().scrollView,
                                  .order = NextOrder(),
                                  .opacity = color.a});
}

}  // namespace

// The tint goes into both calls, so the recorded opacity matches the painted one.
void Fill(const Rect& rect, Color color) {
    if (!Painting() || rect.Empty()) return;
    RecordPicture(rect, color * Tint());
    PaintQuad(rect, {.clip = Clip()}, {}, color * Tint());
}

void Line(Vec2 from, Vec2 to, float thickness, Color color) {
    if (!Painting() || from == to) return;
    const Vec2 a = PixelOf(from);
    const Vec2 b = PixelOf(to);
    // Perpendicular to the line in pixels: from (0, 0) to (10, 0) it is (0, 1). Equal ends have
    // returned above, since a zero vector has no direction to normalize.
    const Vec2 normal = glm::normalize(Vec2(a.y - b.y, b.x - a.x));
    // No line gets thinner than one pixel. A width of 3 pixels gives half = 1.5 and offsets -2,
    // -1, 1, 2; at the minimum, half = 0.5 gives -1, 0, 0, 1, so the core vanishes and just the
    // two fading bands remain.
    const float half = std::max(thickness * GetTransform().Scale(), 1.0f) / 2;

    // A solid core between two bands, each a pixel wide, that fade out.
    const Color solid = color * Tint();
    const Color clear = solid.WithAlpha(0);
    std::vector<Vertex> vertices;
    for (const auto& [offset, shade] : {std::pair(-half - 0.5f, clear),
                                        {0.5f - half, solid},
                                        {half - 0.5f, solid},
                                        {half + 0.5f, clear}}) {
        // Even vertices lie at the start of the line and odd ones at its end, which is the order
        // that the indices below count on.
        vertices.push_back({.position = a + normal * offset, .color = shade});
        vertices.push_back({.position = b + normal * offset, .color = shade});
    }
    static constexpr std::uint16_t Strip[] = {0, 1, 2, 1, 2, 3, 2, 3, 4, 3, 4, 5, 4, 5, 6, 5, 6, 7};
    Painter::Use({.clip = Clip()});
    Painter::Triangles(vertices, Strip);
}

void DrawTexture(const Rect& rect, const Texture* texture, Color tint) {
    DrawTexturePart(rect, texture, {0, 0, 1, 1}, tint);
}

// Empty rectangles must return before the divisions by width and height below.
void DrawTexturePart(const Rect& rect, const Texture* texture, const Rect& uv, Color tint) {
    if (!Painting() || !texture || rect.Empty()) return;
    const Color color = tint * Tint();
    RecordPicture(rect, color);
    // Texels for each interface unit, along the denser axis. A whole texture 512 wide on 128 units
    // gives 4; at scale 2 that is 2 texels a pixel, above the 1.7, so it counts as reduced. The
    // absolute values let a mirrored part with a negative size measure the same.
    const float texels = std::max(std::fabs(uv.width) * texture->Width() / rect.width,
                                  std::fabs(uv.height) * texture->Height() / rect.height);
    const bool reduced = texels > MostTexelsPerPixel * GetTransform().Scale();
    // The part is turned upside down on its way: {0, 0, 1, 1} becomes {0, 1, 1, -1}, which puts v
    // = 1 at the top edge. Blending is skipped when neither the texture nor the colour lets
    // anything through.
    PaintQuad(rect,
              {.shader = "textured",
               .texture = texture,
               .sampling = reduced ? Sampling::AsTheTextureSays : Sampling::Bilinear,
               .blended = !texture->Opaque() || color.a < 1,
               .clip = Clip()},
              {uv.x, uv.y + uv.height, uv.width, -uv.height}, color);
}

void DrawTextureFitted(const Rect& rect, const Texture* texture, Color tint) {
    // Checked here too, because the size is read before DrawTexture gets to make its own check.
    if (!texture) return;
    DrawTexture(FitInside(rect, Vec2(texture->Width(), texture->Height())), texture, tint);
}

Rect FitInside(const Rect& area, Vec2 shape) {
    // The tighter side decides: a 50 by 50 shape in a 200 by 100 area gets min(4, 2) = 2 and
    // becomes 100 by 100, centred. Just the proportions of the shape matter, but both its sides
    // divide, so neither may be zero.
    const float factor = std::min(area.width / shape.x, area.height / shape.y);
    return Rect::Around(area.Center(), shape.x * factor, shape.y * factor);
}

}  // namespace kvr::gui
