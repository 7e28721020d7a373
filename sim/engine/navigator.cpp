#include "sim/engine/navigator.h"

#include <algorithm>

#include <fmt/core.h>

#include "sim/engine/sampled_line.h"
#include "sim/engine/unit.h"

namespace kvr {
namespace {

constexpr Fix LaneHalfWidth = Fix::FromInt(4);
constexpr Fix LaneMeshHalfWidth = Fix::Ratio(36, 10);
constexpr Fix LaneMeshClearance = Fix::Ratio(4, 10);

MapSpec LaneSpec(MapSpec map, int lane) {
    map.Id = fmt::format("{}-lane-{}", map.Id, lane);
    map.NavigationCellSize = 1;
    return map;
}

}  // namespace

Navigator::Navigator(const Terrain& terrain, const UnitRegistry& units)
    : terrain(terrain), units(units) {}

void Navigator::BuildNavigationMesh() {
    using Bake = NavigationMesh::Bake;
    const MapSpec& map = terrain.map;
    navigation.emplace(
        map, [this](SimVec2 p) { return BlockedForMovement(p, terrain.map.NavigationClearance); },
        map.SeparateFountains ? Bake::Private : Bake::Shared);
    if (!map.SeparateFountains) return;

    laneNavigation.clear();
    for (int lane = 0; lane < LaneCount; ++lane) {
        const auto blocked = [this, lane](SimVec2 p) {
            return !terrain.InLane(p, lane, LaneMeshHalfWidth) ||
                   BlockedForMovement(p, LaneMeshClearance);
        };
        laneNavigation.emplace_back(LaneSpec(map, lane), blocked, Bake::Private);
    }
}

bool Navigator::BlockedForMovement(SimVec2 p, Fix radius) const {
    if (terrain.walls.BlockedAt(p, radius)) return true;
    if (!terrain.map.SeparateFountains) return false;
    const auto overlaps = [&](const Unit* body) {
        const Fix footprint = Footprint(body->Type);
        if (!body->Living() || footprint <= Fix::Zero) return false;
        const Fix reach = footprint + radius;
        const Fix limit = reach + Fix::One;
        const SimVec2 d = p - body->Pos;
        if (d.X < -limit || d.X > limit || d.Y < -limit || d.Y > limit) return false;
        return d.SqrMagnitude() < reach.Squared();
    };
    return std::ranges::any_of(units.Structures(), overlaps) ||
           std::ranges::any_of(units.NeutralBodies(), overlaps);
}

bool Navigator::NeutralAt(SimVec2 p, Fix radius) const {
    return std::ranges::any_of(units.NeutralBodies(), [&](const Unit* body) {
        return body->Living() &&
               DistanceSq(body->Pos, p) < (Footprint(body->Type) + radius).Squared();
    });
}

bool Navigator::PathClear(SimVec2 from, SimVec2 to, Fix radius) const {
    if (BlockedForMovement(to, radius) && !NeutralAt(to, radius)) return false;
    const Fix step = radius > Fix::Zero ? radius : ThinLineStep;
    if (Within(to, from, step)) return true;
    return !SampledLine(from, to).AnyBetween(
        step, [&](SimVec2 p) { return BlockedForMovement(p, radius); });
}

SimVec2 Navigator::ResolveMove(SimVec2 from, SimVec2 to, Fix radius) const {
    for (const SimVec2 end : {to, SimVec2(to.X, from.Y), SimVec2(from.X, to.Y)}) {
        if (PathClear(from, end, radius)) return end;
    }
    return from;
}

SimVec2 Navigator::NavSubTarget(SimVec2 from, SimVec2 goal, Fix radius) {
    const auto clear = [this](SimVec2 a, SimVec2 b, Fix r) { return PathClear(a, b, r); };
    return clear(from, goal, radius) ? goal : navigation->NextWaypoint(from, goal, radius, clear);
}

SimVec2 Navigator::LaneSubTarget(SimVec2 from, SimVec2 goal, Fix radius, int lane) {
    if (lane < 0 || lane >= std::ssize(laneNavigation)) return NavSubTarget(from, goal, radius);
    const auto clear = [this, lane](SimVec2 a, SimVec2 b, Fix r) {
        return PathClear(a, b, r) && StaysInLane(a, b, r, lane);
    };
    return clear(from, goal, radius) ? goal
                                     : laneNavigation[lane].NextWaypoint(from, goal, radius, clear);
}

bool Navigator::StaysInLane(SimVec2 from, SimVec2 to, Fix radius, int lane) const {
    const SimVec2 span = to - from;
    const int intervals = (span.Magnitude() * Fix::FromInt(2)).Floor() | 1;
    for (int i = 0; i <= intervals; ++i) {
        const SimVec2 sample = from + span * Fix::Ratio(i, intervals);
        if (!terrain.InLane(sample, lane, LaneHalfWidth - radius)) return false;
    }
    return true;
}

}  // namespace kvr
