/*
 * Loads named polygons from a table and turns recipes into shapes, trying those polygons first and
 * the icon font after. Rows that share a name add up to one shape, ink and holes being wound in
 * opposite directions.
 */
#include "tools/assets/icons/pictograms.h"

#include "base/error.h"
#include "base/text.h"

namespace kvr::assets {
namespace {

// The shoelace sum, twice the signed area. With y pointing down, (0,0), (1,0), (1,1) runs
// clockwise and gives 1.
bool IsClockwise(const std::vector<Point>& corners) {
    float area = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Point a = corners[i], b = corners[(i + 1) % corners.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area > 0;
}

}  // namespace

Pictograms::Pictograms(const Workshop& workshop) {
    for (const Workshop::Row& row : workshop.ReadTable("art/pictograms.txt", 3)) {
        std::vector<Point> corners;
        for (const std::string& corner : Split(row[2], ' ')) {
            const std::vector<std::string> xy = Split(corner, ',');
            if (xy.size() != 2) throw DataError("pictogram " + row[0] + ": bad corner " + corner);
            corners.emplace_back(Number(xy[0]), Number(xy[1]));
        }
        const Shape polygon = Shape::Polygon(corners);
        // Clockwise ink and anticlockwise holes stay as they are and the other two cases are
        // turned round, so a table may list corners in either direction.
        const bool asWritten = IsClockwise(corners) == (row[1] == "ink");
        own[row[0]] = own[row[0]] + (asWritten ? polygon : polygon.Hole());
    }
}

Shape Pictograms::Get(const std::string& recipe) const {
    if (recipe == "-") return {};
    const std::vector<std::string> parts = Split(recipe, '@');
    const Shape shape = own.contains(parts[0]) ? own.at(parts[0]) : font.Pictogram(parts[0]);
    return parts.size() > 1 ? shape.Turned(Number(parts[1]), Point(0)) : shape;
}

}  // namespace kvr::assets
