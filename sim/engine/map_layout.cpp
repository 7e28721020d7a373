/*
 * Turns integer points given for one half of a map into simulation positions for both halves,
 * reflecting them across the default map whatever definition they came from.
 */
#include "sim/engine/map_layout.h"

namespace kvr {

std::vector<MapLayout::Point> MapLayout::PontosDe(std::span<const MapaPontoDto> points) {
    std::vector<Point> pairs;
    for (const MapaPontoDto& point : points) pairs.emplace_back(point.X, point.Y);
    return pairs;
}

std::vector<SimVec2> MapLayout::MirrorPairs(std::span<const Point> half) {
    std::vector<SimVec2> points;
    for (const auto& [x, y] : half) {
        points.push_back(V(x, y));
        points.push_back(Mirror(V(x, y)));
    }
    return points;
}

}  // namespace kvr
