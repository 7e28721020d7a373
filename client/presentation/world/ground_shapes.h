// Outlines on the ground, and the flat meshes made of them. Every outline runs from +x towards +z.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/render/renderer.h"
#include "sim/engine/det_random.h"
#include "sim/engine/enums.h"
#include "sim/engine/wall_field.h"

namespace kvr {

using Outline = std::vector<Vec3>;

Outline CircleOutline(Vec3 center, float radius, int points);

// Two half circles around the ends of a segment, the one around b first.
Outline StadiumOutline(Vec3 a, Vec3 b, float radius);

// A fan around the centroid of a convex outline. Its texture coordinates are in world units.
MeshRef FanMesh(std::string name, std::span<const Vec3> outline);

// An object that shows the outline as a closed line.
SceneObject& AddRing(SceneObject& root, std::string name, const Outline& outline, float width,
                     Color color);

// A ring or a disc of one side. Its colour follows the watching side, as the units' do: `own` when
// that side watches, `rival` otherwise. It is built as the first team sees it. A disc must not be
// `mergeable`, or the change would not show.
class SideMarking final : public Component {
public:
    SideMarking(TeamSide side, Color own, Color rival) : side(side), own(own), rival(rival) {}

    void Awake() override { ShowFor(TeamSide::Team1); }
    void ShowFor(TeamSide perspective);

private:
    TeamSide side;
    Color own;
    Color rival;
};

// A side's ring, in `own` or `rival` colour.
void AddSideRing(SceneObject& root, std::string name, const Outline& outline, float width,
                 TeamSide side, Color own, Color rival);

// The horizontal unit vector to the left of a direction.
inline Vec3 LeftOf(Vec3 direction) {
    return Normalized(Vec3(-direction.z, 0, direction.x));
}

struct Segment {
    Vec3 a;
    Vec3 b;

    Vec3 Middle() const { return (a + b) * 0.5f; }
    Vec3 Direction() const { return Normalized(b - a); }
    float Length() const { return glm::distance(a, b); }
    float DistanceSq(Vec3 point) const;
};

// A wall of the simulation, in the world's numbers.
struct WorldWall : Segment {
    explicit WorldWall(const WallSeg& wall);

    // Both ends lie within low..high on both axes.
    bool Within(float low, float high) const;

    float halfWidth;
    float height;
};

class Match;

std::vector<WorldWall> WallsOf(const Match& match);

// Every straight piece of every lane.
std::vector<Segment> LaneSegmentsOf(const Match& match);

// The camps and buffs of both halves, whichever map is played.
std::vector<SimVec2> JungleSitesOfDefaultMap();

// From 0 up to 1: for scattering scenery the same way on every machine.
float UnitDraw(DetRandom& random);

}  // namespace kvr
