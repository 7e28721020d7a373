/*
 * Paints shapes through a Cairo context whose space is one unit high, then reworks the raw pixels.
 * The shape calls pass through Use, which sets the source, and Trace, which lays the path; the
 * fill, stroke or clip that follows consumes the path, so the next call starts with an empty one.
 * Clip, operator and fill rule are state shared through the pen, and a method that changes one
 * puts the default back before it returns. Weather and ToBitmap go past the context to the
 * premultiplied words, so wear reaches only what was painted before it.
 */
#include "tools/assets/paint/picture.h"

#include <cstring>

#include <cairo.h>
#include <glm/geometric.hpp>
#include <glm/vec4.hpp>

#include "tools/assets/paint/grid.h"
#include "tools/assets/paint/noise.h"

namespace kvr::assets {
namespace {

// Cairo's pixels: premultiplied, with alpha in the top byte of a word.
class Pixels {
public:
    // The flush finishes drawing that Cairo still holds back before memory is touched, and marking
    // the surface dirty afterwards makes Cairo drop what it has cached. Nothing may be drawn with
    // the pen while this object lives.
    explicit Pixels(cairo_t* pen) : surface(cairo_get_target(pen)) { cairo_surface_flush(surface); }
    ~Pixels() { cairo_surface_mark_dirty(surface); }

    int Width() const { return cairo_image_surface_get_width(surface); }
    int Height() const { return cairo_image_surface_get_height(surface); }

    glm::vec4 Get(int x, int y) const {
        std::uint32_t word;
        std::memcpy(&word, Address(x, y), sizeof word);
        return glm::vec4(word >> 16 & 255, word >> 8 & 255, word & 255, word >> 24) / 255.0f;
    }

    void Set(int x, int y, glm::vec4 colour) {
        // A premultiplied colour may not exceed its alpha, hence the upper bound. The added half
        // rounds, since the cast cuts off: with alpha 0.5, a red of 0.6 drops to 0.5 and both are
        // stored as 128.
        const glm::uvec4 c(glm::clamp(colour, 0.0f, colour.a) * 255.0f + 0.5f);
        const std::uint32_t word = c.a << 24 | c.r << 16 | c.g << 8 | c.b;
        std::memcpy(Address(x, y), &word, sizeof word);
    }

private:
    unsigned char* Address(int x, int y) const {
        // Rows lie a stride apart, which Cairo may make longer than width * 4.
        return cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface) +
               x * 4;
    }

    cairo_surface_t* surface;
};

void AddStop(cairo_pattern_t* gradient, double at, Rgb colour, float alpha) {
    cairo_pattern_add_color_stop_rgba(gradient, at, colour.r, colour.g, colour.b, alpha);
}

}  // namespace

Picture::Picture(int width, int height) : pen(nullptr, cairo_destroy) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    pen.reset(cairo_create(surface));
    // The context holds its own reference, so the pen is now the surface's sole owner.
    cairo_surface_destroy(surface);
    // Both axes scale by the height, so a picture of 512 by 256 pixels runs from 0 to 2 across.
    cairo_scale(pen.get(), height, height);
    // Corners sharper than about 47 degrees are cut off flat instead of growing a long spike.
    cairo_set_miter_limit(pen.get(), 2.5);
}

void Picture::Trace(const Shape& shape) {
    for (const std::vector<Point>& contour : shape.contours) {
        // Without a current point the first cairo_line_to acts as a move, so no line joins this
        // contour to the last one.
        cairo_new_sub_path(pen.get());
        for (const Point point : contour) cairo_line_to(pen.get(), point.x, point.y);
        cairo_close_path(pen.get());
    }
}

void Picture::Use(const Paint& paint, const Shape& over) {
    if (paint.top == paint.bottom) {
        cairo_set_source_rgba(pen.get(), paint.top.r, paint.top.g, paint.top.b, paint.alpha);
        return;
    }
    const Box box = over.Bounds();
    // The gradient spans the bounds of `over`, so in FillInside it follows the painted shape and
    // not the boundary.
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, box.low.y, 0, box.high.y);
    AddStop(gradient, 0, paint.top, paint.alpha);
    AddStop(gradient, 1, paint.bottom, paint.alpha);
    cairo_set_source(pen.get(), gradient);
    cairo_pattern_destroy(gradient);
}

void Picture::Fill(const Shape& shape, const Paint& paint) {
    Use(paint, shape);
    Trace(shape);
    cairo_fill(pen.get());
}

void Picture::FillInside(const Shape& boundary, const Shape& shape, const Paint& paint) {
    Trace(boundary);
    cairo_clip(pen.get());
    Fill(shape, paint);
    // This lifts every clip, not just the one set above, so the call cannot be nested inside
    // another clip.
    cairo_reset_clip(pen.get());
}

void Picture::Outline(const Shape& shape, float width, const Paint& paint) {
    Use(paint, shape);
    Trace(shape);
    // The width is in picture units, and half of it falls on either side of the contour.
    cairo_set_line_width(pen.get(), width);
    cairo_stroke(pen.get());
}

void Picture::Erase(const Shape& shape, float margin) {
    cairo_set_operator(pen.get(), CAIRO_OPERATOR_CLEAR);
    Fill(shape, palette::Black);
    // The stroke is centred on the contour, so a margin of 0.01 needs a width of 0.02 to clear
    // 0.01 outside. The clear operator ignores the paint's colour.
    Outline(shape, 2 * margin, palette::Black);
    cairo_set_operator(pen.get(), CAIRO_OPERATOR_OVER);
}

void Picture::Glow(const Shape& boundary, Point centre, float radius, Rgb colour, float strength) {
    cairo_pattern_t* gradient =
        cairo_pattern_create_radial(centre.x, centre.y, 0, centre.x, centre.y, radius);
    AddStop(gradient, 0, colour, strength);
    AddStop(gradient, 1, colour, 0);
    cairo_set_source(pen.get(), gradient);
    cairo_pattern_destroy(gradient);
    Trace(boundary);
    cairo_fill(pen.get());
}

void Picture::Plate(const Shape& shape, const Paint& paint, float bevel) {
    Fill(shape, paint);

    // What a shifted copy of the shape leaves uncovered is the edge on the other side.
    const Point light = bevel * Point(0.55f, 1);
    const Shape sheet = Shape::Rectangle(shape.Bounds().Inset(-1));
    // The clip must be set while the winding rule still holds, so that holes in the shape stay
    // holes. Even-odd then turns each sheet and shifted copy into a sheet with a hole, of which
    // the clip keeps a thin rim.
    Trace(shape);
    cairo_clip(pen.get());
    cairo_set_fill_rule(pen.get(), CAIRO_FILL_RULE_EVEN_ODD);
    // Y grows downwards, so a positive bevel moves the copy down and right and bares the top left
    // rim. A negative one bares the opposite rim, with a fainter highlight.
    Fill(sheet + shape.Moved(light), {Rgb(1, 0.97f, 0.88f), bevel > 0 ? 0.36f : 0.14f});
    Fill(sheet + shape.Moved(-light), {palette::Black, 0.5f});
    cairo_set_fill_rule(pen.get(), CAIRO_FILL_RULE_WINDING);
    cairo_reset_clip(pen.get());
}

void Picture::Bolt(Point centre, float radius) {
    Fill(Shape::Circle(centre + Point(0, radius * 0.15f), radius * 1.3f), {palette::Black, 0.55f});
    Plate(Shape::Regular(6, centre, radius), Paint::Lit(palette::Steel * 1.2f), radius * 0.28f);
    Fill(Shape::Regular(6, centre, radius * 0.4f), {palette::Soot, 0.7f});
}

void Picture::Weather(float amount, int seed) {
    const Noise stains{.cells = 5, .octaves = 3, .roughness = 0.7f, .seed = seed};
    const Noise chips{.cells = 22, .octaves = 3, .roughness = 0.7f, .seed = seed + 1};
    Pixels pixels(pen.get());
    const int side = pixels.Height();
    const Grid<float> scratches = Scratches{.count = 26, .longest = 0.2f, .seed = seed}.Draw(side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < pixels.Width(); ++x) {
            const glm::vec4 pixel = pixels.Get(x, y);
            if (pixel.a == 0) continue;
            const Point at = Point(x, y) / float(side);
            const float stain = stains(at);
            // Chips have nearly hard edges, and the stain shifts their threshold: a stain of 0.2
            // adds 0.06 to the noise, one of 0.6 takes 0.06 away.
            const float chip = glm::smoothstep(0.72f, 0.76f, chips(at) + 0.3f * (0.4f - stain));
            const float bare = amount * glm::max(0.7f * chip, 0.5f * scratches.Wrapped(x, y));
            const Rgb stained = Rgb(pixel) * (1 + amount * 0.45f * (stain - 0.55f));
            // The steel is multiplied by alpha because the pixel is premultiplied; Set trims
            // whatever the stain has brightened beyond alpha.
            pixels.Set(x, y, {glm::mix(stained, palette::Steel * 0.7f * pixel.a, bare), pixel.a});
        }
    }
}

Bitmap Picture::ToBitmap() const {
    const Pixels pixels(pen.get());
    Bitmap bitmap{.width = pixels.Width(), .height = pixels.Height()};

    // Filtering blends clear texels into the edges, so they take the picture's mean colour.
    glm::vec4 sum(1e-6f);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) sum += pixels.Get(x, y);
    }
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const glm::vec4 pixel = pixels.Get(x, y);
            // The sum is premultiplied too, so the mean is weighted by alpha and clear texels add
            // nothing to it. In a wholly clear picture the tiny starting value divides by itself
            // and gives white.
            const Rgb colour = pixel.a > 0 ? Rgb(pixel) / pixel.a : Rgb(sum) / sum.a;
            const glm::vec4 level = glm::min(glm::vec4(colour, pixel.a), 1.0f) * 255.0f + 0.5f;
            for (int c = 0; c < 4; ++c) bitmap.pixels.push_back(std::uint8_t(level[c]));
        }
    }
    return bitmap;
}

}  // namespace kvr::assets
