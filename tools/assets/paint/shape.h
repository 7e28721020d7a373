// An outline as a value: built from simple figures or read from a font, then moved about.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

namespace kvr::assets {

using Point = glm::vec2;

struct Box {
    Point low;
    Point high;

    static Box Around(Point centre, float half) { return {centre - half, centre + half}; }
    Point Centre() const { return (low + high) * 0.5f; }
    Point Size() const { return high - low; }
    Box Inset(float by) const { return {low + by, high - by}; }
};

// Closed polygons, filled by the non-zero rule. Y grows downwards.
struct Shape {
    std::vector<std::vector<Point>> contours;

    static Shape Polygon(std::vector<Point> corners);
    static Shape Rectangle(Box box);
    static Shape Chamfered(Box box, float cut);
    // One corner points up.
    static Shape Regular(int sides, Point centre, float radius);
    static Shape Circle(Point centre, float radius);
    // Slanted bars that cover the box and overhang its sides.
    static Shape HazardStripes(Box box, float pitch);

    Box Bounds() const;
    Shape Moved(Point by) const;
    Shape Scaled(Point factor, Point pivot) const;
    // Clockwise.
    Shape Turned(float degrees, Point pivot) const;
    // As large as it goes inside the box, centred and undistorted.
    Shape Fitted(Box box) const;
    // Wound the other way, so that adding it to a shape cuts a hole.
    Shape Hole() const;

    friend Shape operator+(Shape a, const Shape& b);
};

}  // namespace kvr::assets
