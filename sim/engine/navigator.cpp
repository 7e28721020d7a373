/*
 * Decides whether a disc may stand at a point or walk a line, and picks the next point on the way
 * to a goal. The meshes are baked with the point test and then searched with the line test, so
 * BuildNavigationMesh has to run before the first sub-target query, and again once solid bodies
 * have changed. Const queries still write lastBlocker and obstacles, so one Navigator must not be
 * queried from two threads at once.
 */
#include "sim/engine/navigator.h"

#include <algorithm>

#include <fmt/core.h>

#include "sim/engine/sampled_line.h"
#include "sim/engine/unit.h"

namespace kvr {
namespace {

// A body of radius 0.4 must keep its centre within 4 - 0.4 = 3.6 here, which is the half width the
// lane meshes are baked with, so their cells suit such a body.
constexpr Fix LaneHalfWidth = Fix::FromInt(4);
constexpr Fix LaneMeshHalfWidth = Fix::Ratio(36, 10);
constexpr Fix LaneMeshClearance = Fix::Ratio(4, 10);

// The lane in the id keeps the shared bakes apart: the lanes have the same cell size and starting
// key, so without it lane 1 would be handed the bake of lane 0.
MapSpec LaneSpec(MapSpec map, int lane) {
    map.Id = fmt::format("{}-lane-{}", map.Id, lane);
    map.NavigationCellSize = LaneCellSize;
    return map;
}

}  // namespace

Navigator::Navigator(const Terrain& terrain, const UnitRegistry& units, const UnitLocator& locator)
    : terrain(terrain),
      units(units),
      locator(locator),
      obstacles(terrain.map, units, terrain.walls.Clearance()) {}

// Only the cells around a body that has come, gone or moved since the last bake can differ.
void Navigator::BuildNavigationMesh() {
    std::vector<Disc> discs = SolidDiscs();
    if (navigation) {
        // A body that moved from A to B has a different disc in each list: the first call rebakes
        // around A, the second around B. The blocking tests read the present bodies, so these must
        // already be in their new places.
        RebakeAround(bakedDiscs, discs);
        RebakeAround(discs, bakedDiscs);
    } else {
        CreateMeshes(discs);
    }
    bakedDiscs = std::move(discs);
}

// With SeparateFountains off the list is empty, since the blocking tests then look at the walls
// alone. Dead bodies are left out because Overlaps never counts them.
std::vector<Navigator::Disc> Navigator::SolidDiscs() const {
    std::vector<Disc> discs;
    if (!terrain.map.SeparateFountains) return discs;
    for (const Unit* body : units.Solids()) {
        if (body->Living()) discs.push_back({body->Pos, terrain.map.Footprint(body->Type)});
    }
    return discs;
}

// Everything the tests of the meshes read when a match starts: the battlefield, which its
// definition decides (the decor only dresses it), and the solid bodies standing on it.
std::string Navigator::StartingBakeKey(std::span<const Disc> discs) const {
    const MapDefinition& def = terrain.def;
    // The length in front keeps an id that contains a separator from running into the next field:
    // "ab" becomes 2:ab|.
    std::string key = fmt::format("{}:{}|", def.Id.size(), def.Id);
    const auto add = [&key](auto... values) { ((key += fmt::format("{},", values)), ...); };
    const auto addPoints = [&](const std::vector<MapaPontoDto>& points) {
        add(points.size());
        for (const MapaPontoDto& p : points) add(p.X, p.Y);
    };
    const auto addOptional = [&](const std::optional<MapaPontoDto>& p) {
        add(p.has_value());
        if (p) add(p->X, p->Y);
    };
    add(def.FormatoVersao, def.NavegacaoVersao, def.Tamanho, def.Celula, def.FolgaX100,
        def.RecuoBase, def.RioMeiaLarguraX10);
    addOptional(def.FonteBase);
    addOptional(def.ObjetivoA);
    addOptional(def.ObjetivoB);
    add(def.MeiosMuros.size());
    for (const MapaMuroDto& w : def.MeiosMuros) {
        add(w.X1, w.Y1, w.X2, w.Y2, w.MeiaLarguraX10, w.AlturaX10);
    }
    addPoints(def.MeiasMoitas);
    addPoints(def.MeiosCamps);
    addPoints(def.MeiosBuffsAzuis);
    addPoints(def.MeiosBuffsVermelhos);
    add(def.Rotas.size());
    for (const MapaRotaDto& route : def.Rotas) addPoints(route.Pontos);
    add(discs.size());
    for (const Disc& disc : discs) add(disc.center.X.Raw, disc.center.Y.Raw, disc.radius.Raw);
    return key;
}

// Matches on one battlefield start with the same bodies in the same places, so the bakes they
// start from are equal and made once.
void Navigator::CreateMeshes(std::span<const Disc> discs) {
    using Bake = NavigationMesh::Bake;
    const MapSpec& map = terrain.map;
    const std::string startKey = map.SeparateFountains ? StartingBakeKey(discs) : std::string();
    // The tests capture this and the meshes keep them for later rebakes, so the Navigator must
    // stay at one address from here on.
    navigation.emplace(
        map, [this](SimVec2 p) { return BlockedForMovement(p, terrain.map.NavigationClearance); },
        Bake::Shared, startKey);
    if (!map.SeparateFountains) return;

    for (int lane = 0; lane < LaneCount; ++lane) {
        const auto blocked = [this, lane](SimVec2 p) {
            return !terrain.InLane(p, lane, LaneMeshHalfWidth) ||
                   BlockedForMovement(p, LaneMeshClearance);
        };
        laneNavigation.emplace_back(LaneSpec(map, lane), blocked, Bake::Shared, startKey);
    }
}

// Discs match only when centre and radius are both equal. Beyond its radius plus the clearance a
// disc blocks no point, so the box need reach no farther.
void Navigator::RebakeAround(std::span<const Disc> discs, std::span<const Disc> except) {
    for (const Disc& disc : discs) {
        if (std::ranges::find(except, disc) != except.end()) continue;
        navigation->Rebake(Box::Around(disc.center, disc.radius + terrain.map.NavigationClearance));
        for (NavigationMesh& mesh : laneNavigation) {
            mesh.Rebake(Box::Around(disc.center, disc.radius + LaneMeshClearance));
        }
    }
}

bool Navigator::Overlaps(const Unit& body, SimVec2 p, Fix radius) const {
    return DistanceSq(p, body.Pos) < (terrain.map.Footprint(body.Type) + radius).Squared() &&
           body.Living();
}

template <class Test>
bool Navigator::AnyObjectiveWithin(SimVec2 p, Fix reach, Test test) const {
    for (const auto& [body, footprint] : obstacles.Objectives()) {
        // A cheap square test before the exact one. The margin keeps fixed-point rounding from
        // dropping a body that the exact test would still find in the way.
        const Fix pad = reach + footprint + RoundingMargin;
        const SimVec2 apart = body->Pos - p;
        if (apart.X < -pad || apart.X > pad || apart.Y < -pad || apart.Y > pad) continue;
        if (test(*body)) return true;
    }
    return false;
}

// Away from the walls and the structures only an objective, of a few at most, can be in the way.
bool Navigator::BlockedForMovement(SimVec2 p, Fix radius) const {
    const auto inTheWay = [&](const Unit& body) { return Overlaps(body, p, radius); };
    if (terrain.map.SeparateFountains) {
        // Must come before SurelyClear, which would otherwise miss a structure added since the
        // last query, and before the objectives are walked.
        obstacles.CatchUp();
        if (obstacles.SurelyClear(p, radius)) return AnyObjectiveWithin(p, radius, inTheWay);
    }
    return terrain.walls.BlockedAt(p, radius) ||
           (terrain.map.SeparateFountains &&
            locator.AnySolidNear(Box::Around(p, radius), inTheWay));
}

// Excuses only the end of a line in PathClear: samples before the end get no such exemption, and
// structures never count.
bool Navigator::NeutralAt(SimVec2 p, Fix radius) const {
    return locator.AnyNear(TeamSide::Neutral, Box::Around(p, radius), [&](const Unit& body) {
        return !IsStructure(body.Type) && Overlaps(body, p, radius);
    });
}

bool Navigator::BlockedBetween(SimVec2 from, SimVec2 to, Fix step, Fix radius) const {
    const SampledLine line(from, to);
    const auto inTheWay = [&](const Unit& body) {
        if (!line.AnyNear(step, body.Pos, body.Pos, terrain.map.Footprint(body.Type) + radius,
                          [&](SimVec2 p) { return Overlaps(body, p, radius); })) {
            return false;
        }
        lastBlocker = {.wall = false, .id = body.Id};
        return true;
    };
    if (terrain.map.SeparateFountains) {
        // Every sample lies within the line's length of its start.
        obstacles.CatchUp();
        if (obstacles.SurelyClear(from, radius + line.length)) {
            return AnyObjectiveWithin(from, radius + line.length, inTheWay);
        }
    }
    if (terrain.map.SeparateFountains &&
        locator.AnySolidNear(Box::Around(from, to, radius), inTheWay)) {
        return true;
    }
    const int wall = terrain.walls.BlockingWall(line, step, radius);
    if (wall < 0) return false;
    lastBlocker = {.wall = true, .id = wall};
    return true;
}

// False means only that nothing is certain, and the full test follows. A remembered body is looked
// up again, since it may have moved, died or gone.
bool Navigator::LastBlockerSurelyBlocks(SimVec2 from, SimVec2 to, Fix step, Fix radius) const {
    if (lastBlocker.wall)
        return terrain.walls.SurelyBlocksBetween(lastBlocker.id, from, to, step, radius);
    const Unit* const body = units.Find(lastBlocker.id);
    return body && body->Living() && terrain.map.SeparateFountains &&
           SurelySampledNear(from, to, step, body->Pos, terrain.map.Footprint(body->Type) + radius);
}

bool Navigator::PathClear(SimVec2 from, SimVec2 to, Fix radius) const {
    // A radius of zero would give a step of zero, hence the fixed one. With radius 0.5 a move of
    // 0.3 lies within one step and is judged by its end alone.
    const Fix step = radius > Fix::Zero ? radius : ThinLineStep;
    const bool sampled = !Within(to, from, step);
    // The end and the samples are pure tests, so a certain answer about the samples may come first.
    if (sampled && lastBlocker.id >= 0 && LastBlockerSurelyBlocks(from, to, step, radius)) {
        return false;
    }
    if (BlockedForMovement(to, radius) && !NeutralAt(to, radius)) return false;
    return !sampled || !BlockedBetween(from, to, step, radius);
}

SimVec2 Navigator::ResolveMove(SimVec2 from, SimVec2 to, Fix radius) const {
    // Nearly every step goes through at the first try.
    if (PathClear(from, to, radius)) return to;
    // From (0, 0) toward (1, 1) this tries (1, 0), then (0, 1), then stays. When both slides are
    // free, X wins.
    if (const SimVec2 alongX(to.X, from.Y); PathClear(from, alongX, radius)) return alongX;
    if (const SimVec2 alongY(from.X, to.Y); PathClear(from, alongY, radius)) return alongY;
    return from;
}

SimVec2 Navigator::NavSubTarget(SimVec2 from, SimVec2 goal, Fix radius) {
    const auto clear = [this](SimVec2 a, SimVec2 b, Fix r) { return PathClear(a, b, r); };
    return clear(from, goal, radius) ? goal : navigation->NextWaypoint(from, goal, radius, clear);
}

SimVec2 Navigator::LaneSubTarget(SimVec2 from, SimVec2 goal, Fix radius, int lane) {
    if (lane < 0 || lane >= std::ssize(laneNavigation)) return NavSubTarget(from, goal, radius);
    const LaneCorridor& corridor = terrain.corridors[lane];
    const Fix halfWidth = LaneHalfWidth - radius;
    // Most lines start where the body stands, and from outside the corridor none stays inside.
    const bool fromInside = corridor.Contains(from, halfWidth);
    const auto clear = [&](SimVec2 a, SimVec2 b, Fix r) {
        if (a == from && r == radius) {
            // From outside the corridor this fails for every line from the body, so NextWaypoint
            // gives back the cell it anchored the body to, which leads it back to the lane.
            return fromInside && PathClear(a, b, r) &&
                   corridor.ContainsLineFromInside(a, b, halfWidth);
        }
        return PathClear(a, b, r) && corridor.ContainsLine(a, b, LaneHalfWidth - r);
    };
    return clear(from, goal, radius) ? goal
                                     : laneNavigation[lane].NextWaypoint(from, goal, radius, clear);
}

}  // namespace kvr
