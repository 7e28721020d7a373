/*
 * Turns rows of points into polygon faces, and those into triangle meshes with normals. Rows may
 * first pass through WithRim, which adds rows and columns along the free edges. The Surface
 * constructor then numbers the points, so that neighbouring faces share them by index. ToMesh
 * relies on that sharing to find the faces around a point, and splits the point into several
 * vertices where their normals differ. Transform then moves the finished mesh but leaves each
 * vertex's `local` as ToMesh set it.
 */
#include "tools/assets/models/surface.h"

#include <algorithm>
#include <numeric>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/trigonometric.hpp>

namespace kvr::assets {
namespace {

constexpr float Tiny = 1e-5f;

using Face = std::vector<int>;

// Twice the area long.
glm::vec3 AreaVector(const Face& face, const std::vector<glm::vec3>& points) {
    // Sums the cross products of a fan around the first corner. Where the outline is concave, a
    // fan triangle turns the other way and is subtracted, so the sum still holds for such a face.
    glm::vec3 sum(0);
    for (std::size_t i = 2; i < face.size(); ++i) {
        sum += glm::cross(points[face[i - 1]] - points[face[0]], points[face[i]] - points[face[0]]);
    }
    return sum;
}

// Cuts off ears, since the cap of a prism may be concave. The corners are indices into `face`.
std::vector<std::array<int, 3>> Triangulate(const Face& face, const std::vector<glm::vec3>& points,
                                            glm::vec3 normal) {
    // Positive where a, b, c turn counter-clockwise as seen against `normal`, and zero where they
    // lie on a line.
    const auto bend = [&](int a, int b, int c) {
        const glm::vec3 from = points[face[a]];
        return glm::dot(glm::cross(points[face[b]] - from, points[face[c]] - from), normal);
    };
    std::vector<int> left(face.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::array<int, 3>> triangles;
    // Each cut removes one corner, so a face of n corners yields n - 2 triangles. `at` stays put
    // after a cut, and the modulo brings it back into the shortened list.
    for (std::size_t at = 0, misses = 0; left.size() >= 3; at %= left.size()) {
        const std::size_t tip = (at + 1) % left.size();
        const int a = left[at], b = left[tip], c = left[(at + 2) % left.size()];
        // Corners that lie exactly on an edge do not count as inside, so they do not block an ear.
        const auto inside = [&](int p) {
            return p != a && p != b && p != c && bend(a, b, p) > 0 && bend(b, c, p) > 0 &&
                   bend(c, a, p) > 0;
        };
        const bool ear = bend(a, b, c) > 0 && std::none_of(left.begin(), left.end(), inside);
        // After more misses in a row than there are corners left, no ear exists, as when the rest
        // lie on a line. Cutting one regardless is what ends the loop.
        if (ear || ++misses > left.size()) {
            triangles.push_back({a, b, c});
            left.erase(left.begin() + std::ptrdiff_t(tip));
            misses = 0;
        } else {
            ++at;
        }
    }
    return triangles;
}

bool IsPole(const std::vector<glm::vec3>& row) {
    return std::all_of(row.begin(), row.end(),
                       [&](glm::vec3 point) { return glm::distance(point, row[0]) < Tiny; });
}

}  // namespace

void TriangleMesh::Transform(const glm::mat4& matrix) {
    // The inverse transpose keeps normals at right angles to a surface that is scaled unevenly:
    // doubling x takes the normal (1, 1, 0) to (0.5, 1, 0) before its length is restored. The
    // matrix must be invertible.
    const glm::mat3 forNormals = glm::inverseTranspose(glm::mat3(matrix));
    for (Vertex& vertex : vertices) {
        vertex.position = matrix * glm::vec4(vertex.position, 1);
        vertex.normal = Direction(forNormals * vertex.normal);
    }
    grain = Direction(glm::mat3(matrix) * grain);
    // A negative determinant means a mirroring, which reverses the winding; swapping two corners
    // turns it back.
    if (glm::determinant(forNormals) < 0) {
        for (auto& triangle : triangles) std::swap(triangle[1], triangle[2]);
    }
}

float TriangleMesh::Area() const {
    float area = 0;
    for (const auto& [a, b, c] : triangles) {
        const glm::vec3 corner = vertices[a].position;
        area +=
            glm::length(glm::cross(vertices[b].position - corner, vertices[c].position - corner));
    }
    return area / 2;
}

Surface::Surface(const Rows& rows, Closure closure) {
    std::vector<Face> indices;
    for (const auto& row : rows) {
        // Every entry starts as the index of the next new point. That is already right for a pole,
        // whose whole row shares one point; other rows are numbered upwards from it.
        Face& numbered = indices.emplace_back(row.size(), int(points.size()));
        if (IsPole(row)) {
            points.push_back(row[0]);
        } else {
            std::iota(numbered.begin(), numbered.end(), int(points.size()));
            points.insert(points.end(), row.begin(), row.end());
        }
    }

    const auto add = [&](Face face) {
        // Beside a pole two neighbouring corners of a quad are the same index, so it shrinks to a
        // triangle. Between two poles, or as the cap of a pole, fewer than three corners remain
        // and the face is dropped.
        face.erase(std::unique(face.begin(), face.end()), face.end());
        if (face.size() >= 3) faces.push_back(std::move(face));
    };
    const std::size_t columns = rows[0].size();
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        // A sheet of 4 columns has 3 quads to a row, while a loop has 4, the last of them joining
        // column 3 to column 0.
        for (std::size_t j = 0; j < columns - (closure == Closure::Sheet); ++j) {
            const std::size_t next = (j + 1) % columns;
            add({indices[i][j], indices[i][next], indices[i + 1][next], indices[i + 1][j]});
        }
    }
    if (closure == Closure::Solid) {
        // The first row runs counter-clockwise as seen from above, so it is reversed to make the
        // bottom cap face down.
        add({indices.front().rbegin(), indices.front().rend()});
        add(indices.back());
    }
}

TriangleMesh Surface::ToMesh(float creaseDegrees, bool machined) const {
    std::vector<glm::vec3> normals;
    std::vector<float> weights;
    std::vector<std::vector<int>> facesAt(points.size());
    for (const Face& face : faces) {
        const glm::vec3 area = AreaVector(face, points);
        for (const int point : face) facesAt[point].push_back(int(normals.size()));
        normals.push_back(Direction(area));
        // The weight grows with the square of the area, so a face ten times as large counts a
        // hundredfold.
        weights.push_back(machined ? glm::dot(area, area) : 1);
    }

    TriangleMesh mesh;
    std::vector<int> lastVertexAt(points.size(), -1);
    const float crease = std::cos(glm::radians(creaseDegrees));
    const auto vertexAt = [&](int point, glm::vec3 facing) {
        glm::vec3 sum(0);
        for (const int other : facesAt[point]) {
            // Compares each face with the one being drawn, not with its neighbour, so the same
            // point can get a different normal from each side of a crease.
            if (glm::dot(normals[other], facing) > crease) sum += normals[other] * weights[other];
        }
        const glm::vec3 normal = Direction(sum);
        int& last = lastVertexAt[point];
        // Only the latest vertex at a point is considered for reuse, and only if its normal is
        // exactly equal. Otherwise the point gets another vertex.
        if (last < 0 || mesh.vertices[last].normal != normal) {
            last = int(mesh.vertices.size());
            mesh.vertices.push_back({points[point], normal, points[point]});
        }
        return last;
    };
    for (std::size_t f = 0; f < faces.size(); ++f) {
        // A face without area has no direction to triangulate against.
        if (normals[f] == glm::vec3(0)) continue;
        Face corners = faces[f];
        for (int& corner : corners) corner = vertexAt(corner, normals[f]);
        // Triangulate returns positions within the face, which hold for `corners` as well as for
        // `faces[f]`.
        for (const auto& [a, b, c] : Triangulate(faces[f], points, normals[f])) {
            mesh.triangles.push_back({corners[a], corners[b], corners[c]});
        }
    }
    return mesh;
}

Rows WithRim(const Rows& rows, Closure closure, float thickness) {
    // How far each step of the rim lies beyond the edge and below the surface, in thicknesses.
    constexpr glm::vec2 Steps[] = {
        {0, 0}, {0.2f, 0.05f}, {0.33f, 0.18f}, {0.38f, 0.4f}, {0.38f, 1}};
    constexpr int Reach = int(std::size(Steps)) - 1;

    const int height = int(rows.size()), width = int(rows[0].size());
    const bool loop = closure != Closure::Sheet;
    // Past the edge of a sheet the nearest point stands in, so slopes there are taken from one
    // side only; loops wrap around.
    const auto at = [&](int i, int j) {
        return rows[glm::clamp(i, 0, height - 1)]
                   [loop ? (j + width) % width : glm::clamp(j, 0, width - 1)];
    };
    const int sideReach = loop ? 0 : Reach;
    // A pole is no free edge, so no rim grows from it. A sheet of 5 by 3 points without poles
    // becomes 13 by 11.
    const int first = IsPole(rows.front()) ? 0 : -Reach;
    const int last = height - 1 + (IsPole(rows.back()) ? 0 : Reach);

    Rows rimmed;
    for (int y = first; y <= last; ++y) {
        auto& row = rimmed.emplace_back();
        for (int x = -sideReach; x < width + sideReach; ++x) {
            const int i = glm::clamp(y, 0, height - 1), j = glm::clamp(x, 0, width - 1);
            const glm::vec3 up = Direction(at(i + 1, j) - at(i - 1, j));
            const glm::vec3 right = Direction(at(i, j + 1) - at(i, j - 1));
            // The distance past the edge picks the step: y = -2 clamps to i = 0 and takes step 2,
            // which is 0.33 beyond and 0.18 below. Inside the sheet both are step 0, so its own
            // points do not move.
            const glm::vec2 along = Steps[std::abs(y - i)], across = Steps[std::abs(x - j)];
            // `right` cross `up` points outwards, so subtracting it sinks the rim. The larger of
            // the two depths is used, so that a corner does not sink twice.
            const glm::vec3 offset = up * (y < i ? -along.x : along.x) +
                                     right * (x < j ? -across.x : across.x) -
                                     Direction(glm::cross(right, up)) * std::max(along.y, across.y);
            row.push_back(at(i, j) + offset * thickness);
        }
    }
    return rimmed;
}

}  // namespace kvr::assets
