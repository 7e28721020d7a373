// A transparent sheet to paint shapes on, and the worn-metal finishes of the game's flat art.
#pragma once

#include <memory>

#include "tools/assets/frame/workshop.h"
#include "tools/assets/paint/palette.h"
#include "tools/assets/paint/shape.h"

struct _cairo;  // NOLINT(bugprone-reserved-identifier): Cairo's own name for cairo_t

namespace kvr::assets {

// One colour, or a gradient from the top of the shape to its bottom.
struct Paint {
    Rgb top;
    Rgb bottom;
    float alpha = 1;

    Paint(Rgb colour, float alpha = 1) : top(colour), bottom(colour), alpha(alpha) {}
    Paint(Rgb top, Rgb bottom) : top(top), bottom(bottom) {}

    // The colour as it looks under a lamp overhead.
    static Paint Lit(Rgb colour) { return {colour * 1.12f, colour * 0.8f}; }
};

// The picture is one unit high whatever its size in pixels, with its origin at the top left.
class Picture {
public:
    Picture(int width, int height);
    explicit Picture(int side) : Picture(side, side) {}

    void Fill(const Shape& shape, const Paint& paint);
    void FillInside(const Shape& boundary, const Shape& shape, const Paint& paint);
    void Outline(const Shape& shape, float width, const Paint& paint);
    // Makes the shape transparent again, with a margin around it.
    void Erase(const Shape& shape, float margin = 0);
    // A soft round light that falls only on `boundary`.
    void Glow(const Shape& boundary, Point centre, float radius, Rgb colour, float strength);

    // A raised piece whose edges catch light from the top left. Negative `bevel` sinks it instead.
    void Plate(const Shape& shape, const Paint& paint, float bevel);
    void Bolt(Point centre, float radius);

    // Stains what has been painted and chips it down to steel. Transparency is left alone.
    void Weather(float amount, int seed);

    Bitmap ToBitmap() const;

private:
    void Trace(const Shape& shape);
    void Use(const Paint& paint, const Shape& over);

    std::unique_ptr<_cairo, void (*)(_cairo*)> pen;
};

}  // namespace kvr::assets
