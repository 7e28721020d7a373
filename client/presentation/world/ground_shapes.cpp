/*
 * Turns points on the ground into outlines, and outlines into fan meshes or closed lines, and
 * converts the walls and lanes of a match from the simulation's numbers into the world's. The
 * winding is shared knowledge: the outline functions produce it, and FanMesh reverses it when it
 * writes its triangles. Rings that belong to a side also carry a SideMarking, which tints their
 * renderer again whenever the watching side changes.
 */
#include "client/presentation/world/ground_shapes.h"

#include <algorithm>
#include <numeric>

#include "client/presentation/bridge/sim_bridge.h"
#include "platform/render/ribbons.h"
#include "sim/engine/map_layout.h"
#include "sim/engine/match.h"

namespace kvr {

Outline CircleOutline(Vec3 center, float radius, int points) {
    Outline outline;
    for (int i = 0; i < points; ++i) {
        outline.push_back(
            center + OnCircle(360.0f * static_cast<float>(i) / static_cast<float>(points), radius));
    }
    return outline;
}

Outline StadiumOutline(Vec3 a, Vec3 b, float radius) {
    constexpr float StepDegrees = 15;
    float heading = Degrees(std::atan2(b.z - a.z, b.x - a.x));
    Outline outline;
    for (const Vec3 end : {b, a}) {
        // Both ends of the arc are included, so each half circle has 13 points and the outline 26.
        // From a = (0, 0, 0) to b = (10, 0, 0) with radius 2, it starts at (10, 0, -2); the
        // straight sides are simply the gaps between the two arcs.
        for (float turn = -90; turn <= 90; turn += StepDegrees) {
            outline.push_back(end + OnCircle(heading + turn, radius));
        }
        heading += 180;
    }
    return outline;
}

MeshRef FanMesh(std::string name, std::span<const Vec3> outline) {
    const auto count = static_cast<std::uint32_t>(outline.size());
    Mesh mesh{.name = std::move(name)};
    mesh.positions.push_back(std::accumulate(outline.begin(), outline.end(), Vec3(0)) /
                             static_cast<float>(count));
    mesh.positions.insert(mesh.positions.end(), outline.begin(), outline.end());
    for (std::uint32_t k = 0; k < count; ++k) {
        // Vertex 0 is the centre, so outline point k is vertex k + 1. With four points the last
        // triangle is 0, 1, 4, which closes the fan.
        mesh.indices.insert(mesh.indices.end(), {0, (k + 1) % count + 1, k + 1});
    }

    // Needs at least three points, the first three not in one line, or there is no plane to
    // measure. For a level outline this normal points down, hence the absolute value below.
    const Vec3 edge = Normalized(outline[1] - outline[0]);
    const Vec3 normal = Normalized(glm::cross(edge, Normalized(outline[2] - outline[0])));
    // Level pieces share the world's axes, so that the texture runs on from one into the next.
    const bool level = std::abs(normal.y) > 0.9f;
    const Vec3 u = level ? WorldRight : edge;
    const Vec3 v = level ? WorldForward : glm::cross(normal, edge);
    for (const Vec3 point : mesh.positions)
        mesh.uvs.emplace_back(glm::dot(point, u), glm::dot(point, v));
    return MakeMesh(std::move(mesh));
}

SceneObject& AddRing(SceneObject& root, std::string name, const Outline& outline, float width,
                     Color color) {
    SceneObject& ring = root.AddChild(std::move(name));
    ring.Add<LineLoop>(outline, width, color);
    return ring;
}

void SideMarking::ShowFor(TeamSide perspective) {
    if (auto* shown = Object().Get<Renderer>()) shown->tint = side == perspective ? own : rival;
}

void AddSideRing(SceneObject& root, std::string name, const Outline& outline, float width,
                 TeamSide side, Color own, Color rival) {
    AddRing(root, std::move(name), outline, width, own).Add<SideMarking>(side, own, rival);
}

float Segment::DistanceSq(Vec3 point) const {
    // The dot product gives the point's fraction of the way from a to b: for a = (0, 0, 0), b =
    // (10, 0, 0) and point (4, 0, 3) it is 40 / 100, so the result is 9. A segment without length
    // measures from a instead of dividing by zero.
    const float lengthSq = LengthSq(b - a);
    return LengthSq(point - Lerp(a, b, lengthSq > 0 ? glm::dot(point - a, b - a) / lengthSq : 0));
}

WorldWall::WorldWall(const WallSeg& wall)
    : Segment{SimBridge::ToWorld(wall.A), SimBridge::ToWorld(wall.B)},
      halfWidth(SimBridge::ToFloat(wall.HalfWidth)),
      height(SimBridge::ToFloat(wall.Height)) {}

bool WorldWall::Within(float low, float high) const {
    return std::min({a.x, a.z, b.x, b.z}) >= low && std::max({a.x, a.z, b.x, b.z}) <= high;
}

std::vector<WorldWall> WallsOf(const Match& match) {
    // Keeps the match's order of walls.
    return {match.Walls().begin(), match.Walls().end()};
}

std::vector<Segment> LaneSegmentsOf(const Match& match) {
    std::vector<Segment> segments;
    for (const LanePath& path : match.LanePaths()) {
        // A path of n points gives n - 1 segments, and one of fewer than two points gives none.
        for (std::size_t i = 1; i < path.size(); ++i) {
            segments.push_back({SimBridge::ToWorld(path[i - 1]), SimBridge::ToWorld(path[i])});
        }
    }
    return segments;
}

std::vector<SimVec2> JungleSitesOfDefaultMap() {
    std::vector<SimVec2> sites;
    for (const auto& half :
         {MapLayout::HalfCamps(), MapLayout::HalfBlueBuff(), MapLayout::HalfRedBuff()}) {
        for (const SimVec2 site : MapLayout::MirrorPairs(half)) sites.push_back(site);
    }
    return sites;
}

float UnitDraw(DetRandom& random) {
    // A float holds every whole number up to 2^24 exactly, so no draw is rounded. Each call takes
    // one number from the generator, so adding or reordering calls changes all that is scattered
    // afterwards.
    constexpr int Steps = 1 << 24;
    return static_cast<float>(random.Next(0, Steps)) / Steps;
}

}  // namespace kvr
