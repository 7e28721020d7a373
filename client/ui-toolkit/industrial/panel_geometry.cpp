/*
 * Turns a width and a height into the solid of a plate and the places of its bolts, and keeps
 * recent plates for reuse. Get rounds the size and looks it up; on a miss BuildPlate picks the
 * chamfer, BuildBody stacks insets of one outline into caps and rings, and PlaceBolts spreads the
 * heads. Loops must run clockwise, since MeshData takes the direction of a normal from the order
 * of the corners. The cache has no lock, so calls must not overlap between threads.
 */
#include "client/ui-toolkit/industrial/panel_geometry.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include <glm/geometric.hpp>

#include "base/error.h"
#include "base/numbers.h"

namespace kvr {
namespace {

using Geometry = IndustrialPanelGeometry::Geometry;
using Mesh = IndustrialPanelGeometry::Mesh;
using Region = IndustrialPanelGeometry::Region;

// Closed, and clockwise while y points up.
using Loop = std::vector<Vec2>;

// Smaller z is nearer the viewer: the crest at -1.3 stands proud of the shoulder at -0.9, and the
// face at 0.8 lies sunk behind both.
constexpr float FaceDepth = 0.8f;
constexpr float ShoulderDepth = -0.9f;
constexpr float CrestDepth = -1.3f;
constexpr float BackDepth = 6;

constexpr float BoltInset = 12;
constexpr float BoltSpacing = 650;

class MeshData {
public:
    explicit MeshData(Vec2 halfSize) : half(halfSize) {}

    // A fan from the origin, which must lie inside the ring. Clockwise corners give a normal
    // towards the viewer; `rear` swaps them. The centre stays the first corner of a triangle,
    // which the plate painter relies on when it leaves the middle out of the face.
    void Cap(const Loop& ring, float z, bool rear = false) {
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const glm::vec3 a(ring[i], z);
            const glm::vec3 b(ring[(i + 1) % ring.size()], z);
            Face({{0, 0, z}, rear ? b : a, rear ? a : b});
        }
    }

    // Both loops need equally many points. With `a` inside `b` the quads face the viewer; with two
    // equal loops they face outwards if `a` is nearer, and inwards if it is deeper, as on the
    // socket's wall.
    void Ring(const Loop& a, float za, const Loop& b, float zb) {
        for (std::size_t i = 0; i < a.size(); ++i) {
            const std::size_t next = (i + 1) % a.size();
            Face({{a[i], za}, {b[i], zb}, {b[next], zb}, {a[next], za}});
        }
    }

    Mesh Build() { return std::move(mesh); }

    Region region = Region::Face;

private:
    void Face(const std::vector<glm::vec3>& corners) {
        const glm::vec3 cross = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
        const float length = glm::length(cross);
        // A face with next to no area gets a zero normal instead of a division by zero, and the
        // painter then passes over it.
        const glm::vec3 normal = length > 1e-5f ? cross / length : glm::vec3(0);

        const std::size_t first = mesh.Vertices.size();
        for (const glm::vec3& corner : corners) {
            mesh.Vertices.push_back({corner, normal, Vec2(corner) + half, region});
        }
        // A quad becomes 0 1 2 and 0 2 3. The indices have 16 bits, ample for a body's 208
        // vertices.
        for (std::size_t k = first + 1; k + 1 < mesh.Vertices.size(); ++k) {
            for (const std::size_t index : {first, k, k + 1}) mesh.Indices.push_back(index);
        }
    }

    Vec2 half;
    Mesh mesh;
};

// `cut` must lie above zero and below both half sizes, or neighbouring corners meet and Inset
// normalises a zero vector.
Loop Outline(float w, float h, float cut) {
    return {{cut - w, h},  {w - cut, h},  {w, h - cut},  {w, cut - h},
            {w - cut, -h}, {cut - w, -h}, {-w, cut - h}, {-w, h - cut}};
}

// Mitred, so that every edge moves inwards by exactly the distance.
Loop Inset(const Loop& points, float distance) {
    Loop inset;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 in = glm::normalize(points[i] - points[(i + points.size() - 1) % points.size()]);
        const Vec2 out = glm::normalize(points[(i + 1) % points.size()] - points[i]);
        // The sum of both edges' inward normals, which the next line scales by 1 / (1 + cosine of
        // the turn). Where the top edge meets the chamfer, the turn is 45 degrees: (-0.707,
        // -1.707) / 1.707 moves the corner by (-0.414, -1) for a distance of 1, so the top edge
        // sinks by exactly 1.
        const Vec2 inwards(in.y + out.y, -(in.x + out.x));
        inset.push_back(points[i] + inwards * distance / std::max(1 + glm::dot(in, out), 0.001f));
    }
    return inset;
}

Loop Hexagon(float radius) {
    Loop corners;
    for (int i = 0; i < 6; ++i) {
        // From 30 degrees downwards in steps of 60, which keeps the loop clockwise.
        const float angle = std::numbers::pi_v<float> * (1 - 2 * i) / 6;
        corners.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
    }
    return corners;
}

Mesh BuildBody(Vec2 half, float cut) {
    const float shorter = std::min(half.x, half.y);
    // Scaled to the shorter half, so that the insets never cross on a small plate. At 20 by 20
    // that half is 10: the rim is 3.2 wide, with the crest 0.64 and the shoulder 2.24 in from the
    // outline.
    const float rim = std::min(6.5f, 0.32f * shorter);
    const float edge = std::min(2.4f, 0.12f * shorter);
    const Loop outline = Outline(half.x, half.y, cut);
    const Loop crest = Inset(outline, std::min(1.3f, 0.2f * rim));
    const Loop shoulder = Inset(outline, 0.7f * rim);
    const Loop face = Inset(outline, rim);

    MeshData body(half);
    body.Cap(face, FaceDepth);
    body.region = Region::Rim;
    body.Ring(face, FaceDepth, shoulder, ShoulderDepth);
    body.Ring(shoulder, ShoulderDepth, crest, CrestDepth);
    body.Ring(crest, CrestDepth, outline, edge);
    body.Ring(outline, edge, outline, BackDepth - edge);
    body.Ring(outline, BackDepth - edge, crest, BackDepth);
    body.Cap(crest, BackDepth, /*rear=*/true);
    return body.Build();
}

Mesh BuildBoltHead() {
    constexpr float FootDepth = -0.15f;
    constexpr float TopDepth = -1.8f;
    constexpr float SocketDepth = -0.8f;
    const Loop top = Hexagon(3.8f);
    const Loop socket = Hexagon(1.5f);

    MeshData head({0, 0});
    head.region = Region::Bolt;
    head.Ring(top, TopDepth, Hexagon(IndustrialPanelGeometry::BoltRadius), FootDepth);
    head.Ring(socket, TopDepth, top, TopDepth);
    head.Ring(socket, SocketDepth, socket, TopDepth);
    head.region = Region::Socket;
    head.Cap(socket, SocketDepth);
    return head.Build();
}

std::vector<Vec2> PlaceBolts(Vec2 half) {
    // Below 34 units on the shorter side there are no bolts; at 34 their centres are 10 apart,
    // just clear of heads 9 across.
    if (2 * std::min(half.x, half.y) < 2 * BoltInset + 10) return {};

    const Vec2 corner = half - BoltInset;
    const Vec2 span = corner * 2.0f;
    // At least one column step, so the four corners get a bolt. A width of 1324 leaves a span of
    // 1300 and two steps: bolts at -650, 0 and 650, above and below. Rows need no minimum, because
    // the corners are already placed and the second loop starts at 1.
    const int columns = Clamp(RoundToInt(span.x / BoltSpacing), 1, 12);
    const int rows = std::min(RoundToInt(span.y / BoltSpacing), 8);
    std::vector<Vec2> bolts;
    for (int i = 0; i <= columns; ++i) {
        const float x = -corner.x + span.x * i / columns;
        bolts.insert(bolts.end(), {{x, corner.y}, {x, -corner.y}});
    }
    for (int j = 1; j < rows; ++j) {
        const float y = corner.y - span.y * j / rows;
        bolts.insert(bolts.end(), {{-corner.x, y}, {corner.x, y}});
    }
    return bolts;
}

std::shared_ptr<const Geometry> BuildPlate(Vec2 size) {
    const Vec2 half = size / 2.0f;
    const float cut = std::min(7.0f, 0.45f * std::min(half.x, half.y));
    return std::make_shared<Geometry>(Geometry{size, cut, BuildBody(half, cut), PlaceBolts(half)});
}

// A layout that jitters by a fraction of a unit keeps its plate.
float Quantise(float size) {
    // 100.03 becomes 100 and 100.04 becomes 100.0625. The lower bound keeps a tiny size from
    // rounding to zero, which would leave an outline without edges.
    return std::max(static_cast<float>(RoundHalfEven(size * 16.0) / 16), 0.0625f);
}

struct Cache {
    struct Entry {
        std::shared_ptr<const Geometry> plate;
        std::uint64_t access = 0;
    };

    void EvictOldest() {
        plates.erase(std::min_element(plates.begin(), plates.end(), [](auto& a, auto& b) {
            return a.second.access < b.second.access;
        }));
    }

    std::map<std::pair<float, float>, Entry> plates;
    std::uint64_t access = 0;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

}  // namespace

std::shared_ptr<const Geometry> IndustrialPanelGeometry::Get(float width, float height) {
    if (!std::isfinite(width) || !std::isfinite(height) || width <= 0 || height <= 0) {
        throw ArgumentError("Finite, positive plate dimensions are required.");
    }
    const Vec2 size(Quantise(width), Quantise(height));
    Cache& cache = TheCache();
    Cache::Entry& entry = cache.plates[{size.x, size.y}];
    if (!entry.plate) entry.plate = BuildPlate(size);
    // Stamped before the eviction, or the new entry, still at 0, would itself be the oldest.
    // Erasing another entry of a map leaves this reference valid.
    entry.access = ++cache.access;
    if (cache.plates.size() > CacheLimit) cache.EvictOldest();
    return entry.plate;
}

const Mesh& IndustrialPanelGeometry::BoltHead() {
    static const Mesh head = BuildBoltHead();
    return head;
}

// Plates that callers still hold live on through their shared pointers, and the bolt head is kept.
void IndustrialPanelGeometry::Clear() {
    TheCache() = {};
}

}  // namespace kvr
