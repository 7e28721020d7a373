/*
 * Builds meshes and readies them for sharing. Those made here pass through MakeMesh, which checks
 * the lists, fills in missing normals, measures the bounds and hands the mesh out as const. The
 * cube is put together face by face, while sphere, capsule and cylinder are stacks of rings that
 * Lathe turns about the vertical axis. ShapeMesh makes the four shapes on its first call and
 * returns the same ones from then on.
 */
#include "platform/render/mesh.h"

#include <algorithm>

#include "base/error.h"

namespace kvr {
namespace {

constexpr int Sides = 16;
// Each band spans 90 / 4 = 22.5 degrees.
constexpr int BandsPerQuarter = 4;
constexpr float Radius = 0.5f;

void Check(const Mesh& mesh) {
    const std::size_t count = mesh.positions.size();
    const auto fits = [&](const auto& list) { return list.empty() || list.size() == count; };
    const auto strayIndex = [&](std::uint32_t index) { return index >= count; };
    const auto strayBone = [&](const BoneWeights& vertex) {
        // Weights are not consulted, so even a slot of weight 0 must name an existing bone.
        return *std::max_element(vertex.bones.begin(), vertex.bones.end()) >=
               mesh.inverseBindPoses.size();
    };
    if (!fits(mesh.normals) || !fits(mesh.uvs) || !fits(mesh.colors) || !fits(mesh.skin) ||
        mesh.indices.size() % 3 != 0 ||
        std::any_of(mesh.indices.begin(), mesh.indices.end(), strayIndex) ||
        std::any_of(mesh.skin.begin(), mesh.skin.end(), strayBone)) {
        throw DataError("Malha inválida: " + mesh.name);
    }
}

void ComputeNormals(Mesh& mesh) {
    mesh.normals.assign(mesh.positions.size(), Vec3(0));
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corners = std::span(mesh.indices).subspan(i, 3);
        const Vec3 a = mesh.positions[corners[0]];
        const Vec3 face =
            glm::cross(mesh.positions[corners[1]] - a, mesh.positions[corners[2]] - a);
        // The cross product's length is twice the triangle's area, so larger faces pull a shared
        // normal further their way.
        for (const std::uint32_t corner : corners) mesh.normals[corner] += face;
    }
    // A sum of zero, as at a vertex that no triangle uses, cannot be normalised and falls back to
    // up.
    for (Vec3& normal : mesh.normals) normal = normal == Vec3(0) ? WorldUp : glm::normalize(normal);
}

MeshRef MakeCube() {
    Mesh mesh{.name = "Cube"};
    for (const Vec3 normal :
         {WorldRight, -WorldRight, WorldUp, -WorldUp, WorldForward, -WorldForward}) {
        // On the top and bottom faces WorldUp is parallel to the normal, and the cross product
        // below would vanish.
        const Vec3 up = normal.y == 0 ? WorldUp : WorldForward;
        const Vec3 right = glm::cross(normal, up);
        const auto first = static_cast<std::uint32_t>(mesh.positions.size());
        for (const Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
            // Radius doubles as the middle of the uv range: uv (0, 1) lies half a unit against
            // right and half a unit along up.
            mesh.positions.push_back(normal * Radius + right * (uv.x - Radius) +
                                     up * (uv.y - Radius));
            mesh.uvs.push_back(uv);
        }
        // This winding makes the edges' cross product point outwards, which ComputeNormals relies
        // on. Faces share no vertices, so their normals stay flat.
        for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3})
            mesh.indices.push_back(first + corner);
    }
    return MakeMesh(std::move(mesh));
}

// One circle of a shape that is turned about the vertical axis.
struct LatheRing {
    float radius = 0;
    float y = 0;
    float slope = 0;  // of the normal, in degrees above the horizontal
};

// The rings run from the bottom to the top.
MeshRef Lathe(std::string name, const std::vector<LatheRing>& rings) {
    Mesh mesh{.name = std::move(name)};
    // One more than Sides: the first vertex is repeated at the seam, with u = 1 instead of 0.
    constexpr std::uint32_t Stride = Sides + 1;
    for (std::uint32_t row = 0; row < rings.size(); ++row) {
        const LatheRing& ring = rings[row];
        // Rings in the same place are not joined. They let one edge carry two normals, as between
        // the cylinder's wall and caps.
        const bool joined =
            row > 0 && (ring.radius != rings[row - 1].radius || ring.y != rings[row - 1].y);
        for (std::uint32_t side = 0; side < Stride; ++side) {
            const float around = 360.0f * side / Sides;
            const float slope = Radians(ring.slope);
            mesh.positions.push_back(OnCircle(around, ring.radius, ring.y));
            mesh.normals.push_back(OnCircle(around, std::cos(slope), std::sin(slope)));
            mesh.uvs.emplace_back(around / 360, ring.y);
            if (!joined || side == Sides) continue;
            // Row 2, side 3 gives top = 2 * 17 + 3 = 37 and bottom = 20, hence the triangles 20,
            // 37, 38 and 20, 38, 21.
            const std::uint32_t top = row * Stride + side;
            const std::uint32_t bottom = top - Stride;
            mesh.indices.insert(mesh.indices.end(),
                                {bottom, top, top + 1, bottom, top + 1, bottom + 1});
        }
    }
    return MakeMesh(std::move(mesh));
}

// Two half spheres whose centres lie `offset` below and above the origin.
MeshRef MakePill(std::string name, float offset) {
    std::vector<LatheRing> rings;
    for (const int half : {-1, 1}) {
        for (int band = 0; band <= BandsPerQuarter; ++band) {
            // The lower half runs from -90 to 0 degrees and the upper from 0 to 90. Their two
            // rings at 0 coincide when the offset is 0; otherwise Lathe joins them into a straight
            // wall.
            const float slope = 90.0f * band / BandsPerQuarter - (half < 0 ? 90 : 0);
            const Vec3 point = OnCircle(slope, Radius);
            rings.push_back({point.x, point.z + half * offset, slope});
        }
    }
    return Lathe(std::move(name), rings);
}

MeshRef MakeCylinder() {
    return Lathe("Cylinder", {{0, -1, -90},
                              {Radius, -1, -90},
                              {Radius, -1, 0},
                              {Radius, 1, 0},
                              {Radius, 1, 90},
                              {0, 1, 90}});
}

}  // namespace

MeshRef MakeMesh(Mesh mesh) {
    // Comes first, because ComputeNormals reads whole triangles and trusts their indices.
    Check(mesh);
    if (mesh.normals.empty()) ComputeNormals(mesh);
    mesh.bounds = Bounds::Around(mesh.positions);
    return std::make_shared<const Mesh>(std::move(mesh));
}

const MeshRef& ShapeMesh(Shape shape) {
    // The order must follow the values of Shape, which serve as indices.
    static const std::array meshes{MakeCube(), MakePill("Sphere", 0), MakePill("Capsule", Radius),
                                   MakeCylinder()};
    return meshes[static_cast<std::size_t>(shape)];
}

}  // namespace kvr
