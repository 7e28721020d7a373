/*
 * Scatters scenery over the map: bushes and listed decor where the match puts them, trees and
 * rocks on a jittered grid, and a few themed props at random spots. Grid and props depend on
 * coordinates or the match's seed alone, so the same match gets the same layout each time. Trees
 * and rocks come in pairs mirrored across the river diagonal, and both places must be clear before
 * either is used. The circles they occupy are remembered, so the order in which the grid is walked
 * affects the result.
 */
#include "client/presentation/world/decor_placement.h"

#include <algorithm>
#include <numbers>

#include "client/presentation/bridge/sim_bridge.h"
#include "client/presentation/world/map_model_builder.h"
#include "client/presentation/world/map_model_loader.h"
#include "sim/engine/map_layout.h"
#include "sim/engine/match.h"

namespace kvr {
namespace {

constexpr int RockKind = 2;

constexpr int GridMargin = 8;
constexpr int GridStep = 9;

// Changes a mirrored piece's variant and leaves the bits of its size alone.
constexpr int MirrorVariantBits = 23063;

// The free ground that jungle decor leaves beside other things.
constexpr float EdgeGap = 2;
constexpr float RiverGap = 2;
constexpr float LaneGap = 2.6f + 2.2f;
constexpr float SceneryGap = 0.8f;
constexpr float UnitGap = 1;

constexpr int PropSeedSalt = 0x4D6170;
constexpr int PropAttempts = 30;
constexpr float PropMargin = 4;

// Three bits give eight sizes, from 0.8 to 7 * 0.18 + 0.8 = 2.06.
float DecorSize(int h) {
    return static_cast<float>((h >> 16) & 7) * 0.18f + 0.8f;
}

// The space kept around a unit's position. Types without a value, such as minions and heroes, do
// not hold decor off at all.
std::optional<float> Clearance(UnitType type) {
    switch (type) {
        case UnitType::Tower: return 5.5f;
        case UnitType::Inhibitor: return 5;
        case UnitType::Nexus: return 13;
        case UnitType::Dragon:
        case UnitType::Demon: return 8;
        case UnitType::JungleCamp:
        case UnitType::Buff: return 4.5f;
        default: return std::nullopt;
    }
}

// Compares squares to avoid a root. A point at exactly the distance does not count as closer.
bool Closer(Vec3 p, Vec3 other, float distance) {
    return LengthSq(p - other) < distance * distance;
}

bool Closer(Vec3 p, const Segment& segment, float distance) {
    return segment.DistanceSq(p) < distance * distance;
}

}  // namespace

DecorPlacement::DecorPlacement(const Match& match)
    : match(match),
      span(SimBridge::ToFloat(match.Map().Size)),
      lanes(LaneSegmentsOf(match)),
      walls(WallsOf(match)) {}

// Wrapping multiplication avoids the undefined overflow of signed ints, and the last mask clears
// the sign bit, so that callers can use % and shifts on a non-negative number.
int DecorPlacement::Hash(int x, int y) {
    int h = WrappingMul(x, 73856093) ^ WrappingMul(y, 19349663);
    h = WrappingMul(h ^ (h >> 13), 1274126177);
    return (h ^ (h >> 16)) & 0x7FFFFFFF;
}

// Used both to test a place and to record it, so the two agree. Rocks range from about 0.58 to
// 1.48, trees from about 0.67 to 1.71.
float DecorPlacement::DecorRadius(int kind, int h) {
    return kind == RockKind ? DecorSize(h) * 0.72f : Clamp(DecorSize(h) * 1.6f, 1.2f, 4) * 0.52f;
}

void DecorPlacement::BuildBushes() const {
    for (const BushZone& bush : match.Bushes()) {
        MapModelBuilder::BuildBush(SimBridge::ToWorld(bush.Center),
                                   SimBridge::ToFloat(bush.Radius));
    }
}

void DecorPlacement::BuildDecors() const {
    for (const MapaDecorDto& decor : match.Definition().Decores) {
        // Positions and angles are stored in tenths: an x of 125 means 12.5 units, and a yaw of
        // 450 turns the piece by -45 degrees.
        MapModelLoader::SpawnDecorGrounded(
            decor.NomeLogico, decor.Variante, Vec3(decor.XX10, 0, decor.YX10) / 10.0f,
            Euler(0, -static_cast<float>(decor.YawGrausX10) / 10, 0));
    }
}

void DecorPlacement::BuildJungleDecor() {
    // A repeated build starts with empty ground instead of being blocked by its own earlier
    // pieces.
    decorOcupado.clear();
    const int last = MapLayout::Size() - GridMargin;
    for (int x = GridMargin; x <= last; x += GridStep) {
        for (int y = GridMargin; y <= last; y += GridStep) TryJunglePair(x, y);
    }
}

void DecorPlacement::TryJunglePair(int x, int y) {
    const int h = Hash(x, y);
    // Separate bits of the hash shift the point by -3.5 to 3.5 on each axis. With a grid step of
    // 9, neighbours in a row stay at least 2 apart along it. Flat removes the height, which the
    // subtraction changed too.
    const Vec3 p = Flat(Vec3(x + ((h >> 4) & 7), 0, y + ((h >> 8) & 7)) - 3.5f);
    // Keeps one hash in three, and only points on the near side of the diagonal; the far side is
    // filled by mirroring.
    if (h % 3 != 0 || p.x + p.z >= span) return;
    const int kind = (h >> 12) & 3;
    const float radius = DecorRadius(kind, h);
    // With a span of 120, (20, 30) is mirrored to (90, 100).
    const Vec3 mirror(span - p.z, 0, span - p.x);
    // Neither piece of the pair is recorded yet, so DecorClear cannot see that they might overlap;
    // the last test does that.
    if (!DecorClear(p, radius) || !DecorClear(mirror, radius) || Closer(p, mirror, 2 * radius + 1))
        return;
    PlaceDecor(p, kind, h);
    // The kind is passed along rather than read from the changed hash, since the flipped bits
    // include one of the kind's.
    PlaceDecor(mirror, kind, h ^ MirrorVariantBits);
}

bool DecorPlacement::DecorClear(Vec3 p, float r) const {
    using std::ranges::none_of;
    const float toEdge = std::min({p.x, p.z, span - p.x, span - p.z});
    // The river follows the line x + z = span, and dividing by the root of 2 gives the true
    // distance to it: for (20, 30) and a span of 120, 70 / 1.414 = 49.5.
    const float toRiver = std::abs(p.x + p.z - span) / std::numbers::sqrt2_v<float>;
    const auto onLane = [&](const Segment& lane) { return Closer(p, lane, r + LaneGap); };
    const auto onWall = [&](const WorldWall& wall) {
        return Closer(p, wall, wall.halfWidth + r + SceneryGap);
    };
    const auto onBush = [&](const BushZone& bush) {
        return Closer(p, SimBridge::ToWorld(bush.Center),
                      SimBridge::ToFloat(bush.Radius) + r + SceneryGap);
    };
    const auto onUnit = [&](const Unit* unit) {
        const std::optional<float> clearance = Clearance(unit->Type);
        return clearance && Closer(p, SimBridge::ToWorld(unit->Pos), r + UnitGap + *clearance);
    };
    const auto onDecor = [&](const Circle& taken) {
        return Closer(p, taken.center, taken.radius + r + SceneryGap);
    };
    return toEdge >= r + EdgeGap &&
           toRiver >= SimBridge::ToFloat(MapLayout::RiverHalfWidth()) + r + RiverGap &&
           none_of(lanes, onLane) && none_of(walls, onWall) && none_of(match.Bushes(), onBush) &&
           none_of(match.Units(), onUnit) && none_of(decorOcupado, onDecor);
}

void DecorPlacement::PlaceDecor(Vec3 p, int kind, int h) {
    const float size = DecorSize(h);
    SceneObject* placed = kind == RockKind
                              ? MapModelBuilder::BuildBoulder(p, 0.7f * size, 0.9f * size)
                              : MapModelBuilder::BuildTree(p, size, h);
    if (placed) placed->name = "Decor";
    // Recorded even if no object came back, so a missing model does not change where later pieces
    // go.
    decorOcupado.push_back({p, DecorRadius(kind, h)});
}

void DecorPlacement::BuildAtmosphericDecors() const {
    const std::vector<std::string>& props = MapModelLoader::Theme().Decor;
    if (props.empty()) return;
    // A generator of its own, so these draws do not disturb any other sequence taken from the
    // seed.
    DetRandom random(match.Seed ^ PropSeedSalt);
    for (int attempt = 0; attempt < PropAttempts; ++attempt) {
        const float x = Lerp(PropMargin, span - PropMargin, UnitDraw(random));
        const float z = Lerp(PropMargin, span - PropMargin, UnitDraw(random));
        // A rejected spot uses up its attempt, so there may be fewer props than attempts. It also
        // draws no name or yaw, so a change to this test moves all later props.
        if (PertoDeFuncional({x, 0, z}, 3)) continue;
        const std::string& name = props[random.Next(0, static_cast<int>(props.size()))];
        MapModelLoader::SpawnDecorGrounded(name, "", {x, 0, z},
                                           Euler(0, UnitDraw(random) * 360, 0));
    }
}

// Walls are measured from their centre line, and the two pits keep twice the radius: 3 becomes 6.
bool DecorPlacement::PertoDeFuncional(Vec3 pos, float raio) const {
    return std::ranges::any_of(walls,
                               [&](const WorldWall& wall) { return Closer(pos, wall, raio); }) ||
           Closer(pos, SimBridge::ToWorld(match.Map().BaronPit), 2 * raio) ||
           Closer(pos, SimBridge::ToWorld(match.Map().DragonPit), 2 * raio);
}

}  // namespace kvr
