// The 2D affine map from interface units to screen pixels.
#pragma once

#include <cmath>

#include "platform/math/rect.h"

namespace kvr::gui {

struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 offset{0, 0};

    static Transform Scaling(float factor) { return {{factor, 0}, {0, factor}}; }
    static Transform Translation(Vec2 by) { return {.offset = by}; }

    // Clockwise on the screen.
    static Transform Rotation(float radians) {
        const float cosine = std::cos(radians);
        const float sine = std::sin(radians);
        return {{cosine, sine}, {-sine, cosine}};
    }

    // Pixels for each unit along x.
    float Scale() const { return std::hypot(xAxis.x, xAxis.y); }
    bool AxisAligned() const { return xAxis.y == 0 && yAxis.x == 0; }

    Vec2 Apply(Vec2 point) const { return Turn(point) + offset; }

    // The box between the images of two opposite corners; its size is never negative.
    Rect Apply(const Rect& rect) const {
        const Vec2 a = Apply(rect.Position());
        const Vec2 b = Apply(rect.Position() + rect.Size());
        return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fabs(b.x - a.x),
                std::fabs(b.y - a.y)};
    }

    Vec2 Unapply(Vec2 pixel) const {
        const Vec2 p = pixel - offset;
        const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        return Vec2(p.x * yAxis.y - p.y * yAxis.x, p.y * xAxis.x - p.x * xAxis.y) / determinant;
    }

    // `inner` applies first.
    Transform operator*(const Transform& inner) const {
        return {Turn(inner.xAxis), Turn(inner.yAxis), Apply(inner.offset)};
    }

    bool operator==(const Transform&) const = default;

private:
    Vec2 Turn(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
};

}  // namespace kvr::gui
