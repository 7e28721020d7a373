// An axis-aligned rectangle. "Top" and "bottom" speak of the interface, where y points down.
#pragma once

#include "platform/math/vec2.h"

namespace kvr {

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height)
        : x(x), y(y), width(width), height(height) {}

    static constexpr Rect FromEdges(float left, float top, float right, float bottom) {
        return {left, top, right - left, bottom - top};
    }

    static constexpr Rect Around(Vec2 center, float width, float height) {
        return {center.x - width / 2, center.y - height / 2, width, height};
    }

    constexpr float Right() const { return x + width; }
    constexpr float Bottom() const { return y + height; }
    constexpr Vec2 Position() const { return {x, y}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool Empty() const { return width <= 0 || height <= 0; }
    // Whether all four are numbers of finite size.
    constexpr bool Finite() const {
        constexpr auto finite = [](float value) { return value - value == 0; };
        return finite(x) && finite(y) && finite(width) && finite(height);
    }

    // The left and top edges belong to the rectangle, the other two do not, so that rectangles
    // side by side never share a point.
    constexpr bool Contains(Vec2 point) const {
        return point.x >= x && point.x < Right() && point.y >= y && point.y < Bottom();
    }

    // All four edges belong to the rectangle: for a map, whose edges are places too.
    constexpr bool ContainsWithEdges(Vec2 point) const {
        return point.x >= x && point.x <= Right() && point.y >= y && point.y <= Bottom();
    }

    constexpr bool Overlaps(const Rect& other) const {
        return other.Right() > x && other.x < Right() && other.Bottom() > y && other.y < Bottom();
    }

    // Has no width or no height when the two lie apart, and is empty at the origin when either is
    // not finite: a rectangle laid out from a NaN covers nothing.
    constexpr Rect Intersection(const Rect& other) const {
        if (!Finite() || !other.Finite()) return {};
        constexpr auto larger = [](float a, float b) { return a > b ? a : b; };
        constexpr auto smaller = [](float a, float b) { return a < b ? a : b; };
        const float left = larger(x, other.x);
        const float top = larger(y, other.y);
        return FromEdges(left, top, larger(left, smaller(Right(), other.Right())),
                         larger(top, smaller(Bottom(), other.Bottom())));
    }

    constexpr Rect Moved(float dx, float dy) const { return {x + dx, y + dy, width, height}; }

    // A rectangle placed relative to this one's top left corner.
    constexpr Rect At(float dx, float dy, float partWidth, float partHeight) const {
        return {x + dx, y + dy, partWidth, partHeight};
    }

    // Negative amounts grow it.
    constexpr Rect Inset(float amount) const { return Inset(amount, amount); }
    constexpr Rect Inset(float sides, float topAndBottom) const {
        return Inset(sides, topAndBottom, sides, topAndBottom);
    }
    constexpr Rect Inset(float left, float top, float right, float bottom) const {
        return {x + left, y + top, width - left - right, height - top - bottom};
    }

    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace kvr
