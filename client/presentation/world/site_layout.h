// The sizes of the mining site's pavements, and how far any point of it is from them.
#pragma once

#include <vector>

#include "client/presentation/world/ground_shapes.h"

namespace kvr {

// Distances are to the edge of the thing, and negative inside it.
struct SiteLayout {
    static constexpr float RoadRadius = 4;
    static constexpr float YardRadius = 13;
    static constexpr float AccessRadius = 6.4f;
    static constexpr float ArenaRadius = 7.1f;
    static constexpr float SedimentRadius = 5.8f;
    static constexpr float CampRadius = 2.3f;
    static constexpr float DistrictFloor = 0.44f;

    struct Circle {
        Vec3 center;
        float radius;
    };

    explicit SiteLayout(const Match& match);

    // A wall that keeps clear of the map's edge carries a district; the others are the perimeter.
    bool IsDistrict(const WorldWall& wall) const { return wall.Within(2, span - 2); }

    float ToPavement(Vec3 point) const;
    float ToChannel(Vec3 point) const;
    float ToWall(Vec3 point) const;
    float ToBush(Vec3 point) const;

    float span;
    float channelHalfWidth;
    std::vector<Segment> lanes;
    std::vector<Segment> accesses;  // from each base to its fountain
    std::vector<WorldWall> walls;
    std::vector<Vec3> pits;
    std::vector<Vec3> camps;     // the buffs too
    std::vector<Vec3> sediment;  // the centres of the discs that fray the channel's banks
    std::vector<Circle> bushes;
};

}  // namespace kvr
