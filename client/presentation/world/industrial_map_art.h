// Dresses the default map as a mining site, from nothing but the match's geometry.
#pragma once

#include <string>
#include <string_view>

#include "client/presentation/world/site_layout.h"
#include "sim/engine/enums.h"

namespace kvr {

class IndustrialMapArt {
public:
    static void Build(const Match& match, SceneObject& root);

private:
    IndustrialMapArt(const Match& match, SceneObject& root);

    void Ground();
    void LaneEdges(const Segment& lane);
    void Base(TeamSide side);
    void Walls();
    void District(const WorldWall& wall, int id);
    void Bushes();
    void TowerRings();
    void Arena(Vec3 center);
    void Chimneys();

    void Polygon(const std::string& name, const Outline& contour, const MaterialRef& mat);
    void Disc(const std::string& name, Vec3 c, float radius, const MaterialRef& mat);
    void Capsule(const std::string& name, const Segment& axis, float radius, float y, float height,
                 const MaterialRef& mat);
    void Modules(std::string_view name, const Segment& row, float width, float maxHeight, float y);
    void Prop(std::string_view name, Vec3 center, float scale, Quat rotation);
    void Ring(Vec3 c, float radius, Color color);
    // In the own colour for the side that watches, in the rival colour for the other.
    void SideRing(Vec3 c, float radius, TeamSide side, Color own, Color rival);

    const Match& match;
    SceneObject& root;
    const SiteLayout site;
    MaterialRef concrete, earth, channel, foundation, yellow;
};

}  // namespace kvr
