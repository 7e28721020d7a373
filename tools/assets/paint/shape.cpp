/*
 * Builds closed contours and transforms them as values. Transformations run through Mapped, which
 * works on its own copy, so the shape they are called on stays as it was. Winding carries meaning:
 * the figures built here run clockwise on screen, and Hole reverses a contour so that the two
 * cancel where they overlap.
 */
#include "tools/assets/paint/shape.h"

#include <algorithm>
#include <limits>

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

namespace kvr::assets {
namespace {

template <typename Function>
Shape Mapped(Shape shape, Function move) {
    for (std::vector<Point>& contour : shape.contours) {
        for (Point& point : contour) point = move(point);
    }
    return shape;
}

}  // namespace

Shape Shape::Polygon(std::vector<Point> corners) {
    return {{std::move(corners)}};
}

Shape Shape::Rectangle(Box box) {
    return Polygon({box.low, {box.high.x, box.low.y}, box.high, {box.low.x, box.high.y}});
}

// `cut` is taken off both sides of each corner, and must stay within half the shorter side or the
// edges cross. On a unit box a cut of 0.1 leaves a top edge from 0.1 to 0.9.
Shape Shape::Chamfered(Box box, float cut) {
    const auto [outerLow, outerHigh] = box;
    const auto [innerLow, innerHigh] = box.Inset(cut);
    return Polygon({{innerLow.x, outerLow.y},
                    {innerHigh.x, outerLow.y},
                    {outerHigh.x, innerLow.y},
                    {outerHigh.x, innerHigh.y},
                    {innerHigh.x, outerHigh.y},
                    {innerLow.x, outerHigh.y},
                    {outerLow.x, innerHigh.y},
                    {outerLow.x, innerLow.y}});
}

Shape Shape::Regular(int sides, Point centre, float radius) {
    std::vector<Point> corners;
    for (int i = 0; i < sides; ++i) {
        const float angle = glm::radians(360.0f * i / sides);
        corners.push_back(centre + radius * Point(glm::sin(angle), -glm::cos(angle)));
    }
    return Polygon(std::move(corners));
}

Shape Shape::Circle(Point centre, float radius) {
    // With 64 sides the edges stray from the true circle by about 0.12 per cent of the radius.
    return Regular(64, centre, radius);
}

Shape Shape::HazardStripes(Box box, float pitch) {
    Shape stripes;
    const float slant = box.Size().y;
    // Starting one slant early lets the first bar's top reach the left side. A box from (0, 0) to
    // (4, 1) with pitch 1 gets five bars, at x = -1 to 3, each half a pitch wide. The pitch must
    // be above zero for the loop to end.
    for (float x = box.low.x - slant; x < box.high.x; x += pitch) {
        stripes.contours.push_back({{x + slant, box.low.y},
                                    {x + slant + pitch / 2, box.low.y},
                                    {x + pitch / 2, box.high.y},
                                    {x, box.high.y}});
    }
    return stripes;
}

Box Shape::Bounds() const {
    constexpr float Far = std::numeric_limits<float>::max();
    // Starts inside out, so that the first point sets both corners; a shape without points returns
    // this inverted box.
    Box box{Point(Far), Point(-Far)};
    for (const std::vector<Point>& contour : contours) {
        for (const Point point : contour) {
            box = {glm::min(box.low, point), glm::max(box.high, point)};
        }
    }
    return box;
}

Shape Shape::Moved(Point by) const {
    return Mapped(*this, [=](Point p) { return p + by; });
}

Shape Shape::Scaled(Point factor, Point pivot) const {
    return Mapped(*this, [=](Point p) { return pivot + (p - pivot) * factor; });
}

Shape Shape::Turned(float degrees, Point pivot) const {
    // With y downwards this sign turns clockwise: at 90 degrees an arm of (1, 0) becomes (0, 1),
    // which is below the pivot.
    const float c = glm::cos(glm::radians(degrees)), s = glm::sin(glm::radians(degrees));
    return Mapped(*this, [=](Point p) {
        const Point arm = p - pivot;
        return pivot + Point(c * arm.x - s * arm.y, s * arm.x + c * arm.y);
    });
}

Shape Shape::Fitted(Box box) const {
    const Box own = Bounds();
    const Point room = box.Size() / own.Size();
    // The smaller ratio wins: a 2 by 1 shape in a unit box scales by 0.5. Scaling about its own
    // centre leaves that centre in place for the move.
    return Scaled(Point(glm::min(room.x, room.y)), own.Centre()).Moved(box.Centre() - own.Centre());
}

Shape Shape::Hole() const {
    Shape hole = *this;
    for (std::vector<Point>& contour : hole.contours) std::reverse(contour.begin(), contour.end());
    return hole;
}

Shape operator+(Shape a, const Shape& b) {
    a.contours.insert(a.contours.end(), b.contours.begin(), b.contours.end());
    return a;
}

}  // namespace kvr::assets
