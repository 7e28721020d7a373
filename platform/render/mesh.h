// Triangle meshes, and the standard shapes. Front faces are clockwise.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/bounds.h"
#include "platform/math/color.h"
#include "platform/math/mat4.h"
#include "platform/math/vec2.h"
#include "platform/math/vec3.h"

namespace kvr {

// The bones that move one vertex, heaviest first.
struct BoneWeights {
    std::array<std::uint16_t, 4> bones{};
    std::array<float, 4> weights{};
};

// The optional lists are empty or hold one entry for each position.
struct Mesh {
    std::string name;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;  // computed by MakeMesh when empty
    std::vector<Vec2> uvs;
    std::vector<Color> colors;
    std::vector<BoneWeights> skin;
    std::vector<Mat4> inverseBindPoses;  // one for each bone
    std::vector<std::uint32_t> indices;
    Bounds bounds;  // computed by MakeMesh
};

using MeshRef = std::shared_ptr<const Mesh>;

// Checks the mesh and completes it. Throws when a list has the wrong length or an index is stray.
MeshRef MakeMesh(Mesh mesh);

// Centred on the origin and one unit wide; the capsule and the cylinder are two units tall.
enum class Shape { Cube, Sphere, Capsule, Cylinder };

const MeshRef& ShapeMesh(Shape shape);

}  // namespace kvr
