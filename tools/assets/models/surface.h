// Polygon surfaces stretched over rows of points, and the triangle meshes they become.
#pragma once

#include <array>
#include <vector>

#include <glm/mat4x4.hpp>

namespace kvr::assets {

// Counter-clockwise triangles in a right-handed space.
struct TriangleMesh {
    struct Vertex {
        glm::vec3 position;
        glm::vec3 normal;
        glm::vec3 local;  // the position in the shape's own space, where its marks are painted
    };

    std::vector<Vertex> vertices;
    std::vector<std::array<int, 3>> triangles;
    glm::vec3 grain{0, 1, 0};  // where the shape's own y axis points

    // A mirroring matrix keeps the faces pointing outwards.
    void Transform(const glm::mat4& matrix);
    float Area() const;
};

// Rows of equally many points. Seen from outside, rows follow each other upwards and their points
// run to the right.
using Rows = std::vector<std::vector<glm::vec3>>;

enum class Closure {
    Sheet,   // open on all sides
    Sleeve,  // each row is a loop
    Solid,   // a sleeve with both ends capped
};

struct Surface {
    std::vector<glm::vec3> points;
    std::vector<std::vector<int>> faces;

    // A row that has shrunk to a point becomes a pole.
    Surface(const Rows& rows, Closure closure);

    // Faces that meet at less than `creaseDegrees` shade as one. Large faces outweigh small ones
    // when `machined`, which keeps a plate flat right up to its rounded edge.
    TriangleMesh ToMesh(float creaseDegrees, bool machined) const;
};

// Rolls the free edges of a sheet or a sleeve inwards, so that it looks `thickness` thick.
Rows WithRim(const Rows& rows, Closure closure, float thickness);

// Zero stays zero.
inline glm::vec3 Direction(glm::vec3 vector) {
    const float length = glm::length(vector);
    return length > 0 ? vector * (1 / length) : vector;
}

}  // namespace kvr::assets
