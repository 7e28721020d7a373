// Labels and tooltips.
#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "platform/app/time.h"
#include "platform/gui/context.h"
#include "platform/gui/glyph_atlas.h"
#include "platform/gui/painter.h"

namespace kvr::gui {
namespace {

constexpr double TooltipDelay = 0.6;

GlyphAtlas& TheAtlas() {
    static GlyphAtlas atlas;
    return atlas;
}

// Less than this share of the size outside the rectangle is only the margin of a letter.
bool Overflows(const Rect& ink, const Rect& rect, int size) {
    // A negative inset grows the rectangle: at size 20, ink may stand out by 0.6 units before it
    // counts as cut.
    const Rect room = rect.Inset(-0.03f * size);
    return ink.x < room.x || ink.y < room.y || ink.Right() > room.Right() ||
           ink.Bottom() > room.Bottom();
}

// Text never turns: only the pen follows the transform.
void PaintLine(const TextLine& line, const TextStyle& style) {
    const float scale = GetTransform().Scale();
    const Color color = style.color * Tint();
    const Font& font = FontOf(style);
    Vec2 pen = ToScreen({line.pen.x, line.pen.y, 0, 0}).Position();
    // The atlas holds shifted glyphs for x only, so the baseline has to sit on a whole pixel.
    pen.y = std::round(pen.y);
    for (std::size_t at = 0; at < line.text.size();) {
        const char32_t character = NextCodePoint(line.text, at);
        // The pen is rounded to thirds of a pixel. At x 10.4 the place is 31, which gives column
        // 10 and shift 1; at 10.9 it is 33, column 11 and shift 0. FloorMod keeps the shift from 0
        // to 2 left of the screen too: -0.4 gives place -1, shift 2 and column -1.
        const int place = RoundToInt(pen.x * GlyphAtlas::Shifts);
        const int shift = FloorMod(place, GlyphAtlas::Shifts);
        const GlyphAtlas::Sprite sprite =
            TheAtlas().Get(font.GlyphOf(character), style.size * scale, shift, style.bold);
        if (!sprite.box.Empty()) {
            const int column = (place - shift) / GlyphAtlas::Shifts;
            Painter::Quad(sprite.box.Moved(column, pen.y), sprite.uv, color);
        }
        // The pen itself keeps its fraction, so rounding errors do not add up along the line.
        // Characters without ink advance it as well.
        pen.x += Advance(character, style) * scale;
    }
}

Rect TooltipBox(std::string_view text, const TextStyle& style) {
    const Rect screen = ScreenArea(1).Inset(4);
    const float width = std::min({TextWidth(text, style), style.size * 26.0f, screen.width});
    const float height = TextHeight(text, style, width);
    const Vec2 pointer = TheContext().pointer;
    // The box goes below the pointer if it fits there, else above it. With size 24, a screen
    // bottom of 1076 and the pointer at y 1000, a box 60 high would end at 1096, so it starts at
    // 932.
    const float below = pointer.y + style.size * 1.5f;
    return {Clamp(pointer.x, screen.x, screen.Right() - width),
            below + height <= screen.Bottom() ? below : pointer.y - height - 8, width, height};
}

}  // namespace

void PaintText(const TextLayout& layout, const TextStyle& style) {
    // The margin is for ink that overhangs its advance.
    const auto visible = [&](const Rect& ink) {
        return ToScreen(ink.Inset(-0.25f * style.size)).Overlaps(Clip());
    };
    if (style.size <= 0 || !visible(layout.ink)) return;

    // The brush takes the clip as it is now, so a caller must push its own clip before this call.
    Painter::Use({.shader = "textured",
                  .texture = &TheAtlas().Sheet(),
                  .sampling = Sampling::Nearest,
                  .clip = Clip()});
    for (const TextLine& line : layout.lines) {
        // The pen lies on the baseline: this box reaches one size above it and a quarter below,
        // enough to skip lines scrolled out of view.
        if (visible(Rect(line.pen.x, line.pen.y - style.size, line.width, style.size * 1.25f))) {
            PaintLine(line, style);
        }
    }
}

void Label(const Rect& rect, std::string_view text, const TextStyle& style,
           std::string_view tooltip) {
    if (!Painting() || text.empty()) return;
    const TextLayout layout = LayOutText(rect, text, style);
    const bool cut = style.clip && !layout.ink.Empty() && Overflows(layout.ink, rect, style.size);
    Pass& pass = TheContext().pass;
    pass.record.labels.push_back({.text = std::string(text),
                                  .rect = ToScreen(rect),
                                  .clip = Clip(),
                                  .size = style.size,
                                  .cut = cut,
                                  .tooltip = std::string(tooltip),
                                  .ink = ToScreen(layout.ink),
                                  .pixels = style.size * GetTransform().Scale(),
                                  .layer = pass.layer,
                                  .scrollView = pass.regions.back().scrollView,
                                  .order = NextOrder()});
    if (cut || tooltip != text) Tooltip(rect, tooltip);

    // Closes the clip that a cut label pushes. A label that is not cut keeps the outer clip, so
    // the slight overhang that Overflows lets pass is still painted.
    const StateScope scope;
    if (cut) PushClip(rect);
    PaintText(layout, style);
}

void Tooltip(const Rect& rect, std::string_view tooltip) {
    // A later call under the pointer replaces an earlier one, so the last area painted there
    // decides.
    if (Painting() && !tooltip.empty() && Hovered(rect)) TheContext().pass.tooltip = tooltip;
}

void SetTooltipFont(const Font* font) {
    TheContext().tooltipFont = font;
}

void PaintTooltip() {
    Context& context = TheContext();
    const std::string& text = context.pass.tooltip;
    // The wait starts again when the text changes, and on every paint while the button is held or
    // the last input came from a finger, so no tooltip shows in those states.
    if (text != context.restingOn || context.held || context.pointerIsFinger) {
        context.restingOn = text;
        context.restingSince = Time::Unscaled();
    }
    if (text.empty() || Time::Unscaled() - context.restingSince < TooltipDelay) return;

    // RunPass has closed its scope by now, so the identity applies and units are pixels. A screen
    // 720 high gives size 16.
    const int size = std::max(12, RoundToInt(ScreenArea(1).height / 44));
    const TextStyle style{.font = context.tooltipFont,
                          .size = size,
                          .color = {0.89f, 0.88f, 0.84f},
                          .wrap = true,
                          .padding = {size * 0.6f, size * 0.6f, size * 0.35f, size * 0.35f}};
    const Rect box = SnapToPixels(TooltipBox(text, style).Inset(0, 0, -1, 0));
    Fill(box.Moved(2, 3), Color::Black().WithAlpha(0.4f));
    Fill(box, {0.46f, 0.43f, 0.35f});
    Fill(box.Inset(1), {0.06f, 0.063f, 0.06f});
    PaintText(LayOutText(box, text, style), style);
    // Set only once the box is drawn; while the delay runs, the record says that no tooltip is on
    // show.
    context.pass.record.tooltip = text;
}

}  // namespace kvr::gui
