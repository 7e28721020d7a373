/*
 * Turns a match's map data into world-space shapes once, in the constructor, and then answers how
 * far a point is from them. Every query takes the smallest edge distance over its shapes, so
 * overlapping shapes act as their union and a point inside one of them gets a negative result.
 */
#include "client/presentation/world/site_layout.h"

#include <algorithm>
#include <limits>
#include <numbers>

#include "client/presentation/bridge/sim_bridge.h"
#include "sim/engine/map_layout.h"
#include "sim/engine/match.h"

namespace kvr {
namespace {

// An empty list gives the largest float, which reads as very far away and never wins a minimum
// against a real shape.
template <class Shapes, class Distance>
float Nearest(const Shapes& shapes, Distance distance) {
    float nearest = std::numeric_limits<float>::max();
    for (const auto& shape : shapes) nearest = std::min(nearest, distance(shape));
    return nearest;
}

// Comparing squares needs a single root at the end. That works only because the discs share one
// radius.
float ToDiscs(const std::vector<Vec3>& centers, float radius, Vec3 point) {
    return std::sqrt(Nearest(centers, [&](Vec3 center) { return LengthSq(point - center); })) -
           radius;
}

float ToStrips(const std::vector<Segment>& axes, float radius, Vec3 point) {
    return std::sqrt(Nearest(axes, [&](const Segment& axis) { return axis.DistanceSq(point); })) -
           radius;
}

}  // namespace

SiteLayout::SiteLayout(const Match& match)
    : span(SimBridge::ToFloat(match.Map().Size)),
      channelHalfWidth(SimBridge::ToFloat(MapLayout::RiverHalfWidth())),
      lanes(LaneSegmentsOf(match)),
      walls(WallsOf(match)),
      pits{SimBridge::ToWorld(match.Map().BaronPit), SimBridge::ToWorld(match.Map().DragonPit)} {
    for (const TeamSide side : PlayingSides) {
        accesses.push_back({SimBridge::ToWorld(match.Map().Base(side)),
                            SimBridge::ToWorld(match.Map().Fountain(side))});
    }
    for (const SimVec2 site : JungleSitesOfDefaultMap()) camps.push_back(SimBridge::ToWorld(site));
    // Puts 23 discs along the channel's diagonal, with z swinging by up to 2 around it. At o = 6
    // the swing is about +0.98.
    for (float o = 6; o <= 138; o += 6)
        sediment.emplace_back(o, 0, span - o + 2 * std::sin(0.085f * o));
    for (const BushZone& bush : match.Bushes()) {
        bushes.push_back({SimBridge::ToWorld(bush.Center), SimBridge::ToFloat(bush.Radius)});
    }
}

float SiteLayout::ToPavement(Vec3 point) const {
    // Only the base end of an access has a yard.
    const float toYard =
        Nearest(accesses, [&](const Segment& access) { return glm::distance(point, access.a); });
    return std::min({ToStrips(lanes, RoadRadius, point), ToStrips(accesses, AccessRadius, point),
                     toYard - YardRadius, ToDiscs(pits, ArenaRadius, point),
                     ToDiscs(camps, CampRadius, point)});
}

float SiteLayout::ToChannel(Vec3 point) const {
    const float toAxis = std::abs(point.x + point.z - span) / std::numbers::sqrt2_v<float>;
    return std::min(toAxis - channelHalfWidth, ToDiscs(sediment, SedimentRadius, point));
}

float SiteLayout::ToWall(Vec3 point) const {
    // Half widths differ between walls, so each is subtracted before the minimum is taken.
    return Nearest(walls, [&](const WorldWall& wall) {
        return std::sqrt(wall.DistanceSq(point)) - wall.halfWidth;
    });
}

float SiteLayout::ToBush(Vec3 point) const {
    return Nearest(bushes, [&](const Circle& bush) {
        return glm::distance(point, bush.center) - bush.radius;
    });
}

}  // namespace kvr
