/*
 * Turns mesh pieces into a depth-tested picture, one band of sample rows at a time. Subject joins
 * the pieces into one list of vertices and triangles, and Lens supplies the perspective. Raster
 * projects the vertices once, when it is built; DrawFrom then clears both grids and fills them for
 * one band. SurfaceAt reads that band back, so it answers only for the band drawn last.
 */
#include "tools/assets/portraits/raster.h"

namespace kvr::assets {
namespace {

float Cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// The first sample at or after a position, kept between 0 and `limit`.
int Ceiling(float position, int limit) {
    // Serves for both ends of half-open ranges, so two triangles that share an edge neither both
    // claim a sample nor leave a gap. 2.25 gives 3, 2.0 gives 2, and a negative position gives 0.
    const float inside = position > 0 ? std::min(position, float(limit)) : 0;
    const int whole = int(inside);
    return whole + (float(whole) < inside);
}

// How fast the normal turns along the edge; negative in a hollow.
float Curvature(const TriangleMesh::Vertex& a, const TriangleMesh::Vertex& b) {
    const glm::vec3 edge = b.position - a.position;
    // The small term keeps an edge of no length from dividing by zero. On a sphere of radius 5 the
    // normals differ by a fifth of the edge, which gives about 0.2.
    return glm::dot(b.normal - a.normal, edge) / (glm::dot(edge, edge) + 1e-4f);
}

}  // namespace

Subject::Subject(const std::vector<Piece>& pieces) {
    std::size_t count = 0;
    for (const Piece& piece : pieces) count += piece.mesh.triangles.size();
    vertices.reserve(count);
    triangles.reserve(count);
    for (const Piece& piece : pieces) {
        // Corners are numbered within their own piece: after a first piece of 100 vertices, corner
        // 2 of the next one becomes 102.
        const int first = int(vertices.size());
        const auto& own = piece.mesh.vertices;
        vertices.insert(vertices.end(), own.begin(), own.end());
        for (const auto& [a, b, c] : piece.mesh.triangles) {
            const float curvature = std::max(
                {Curvature(own[a], own[b]), Curvature(own[b], own[c]), Curvature(own[c], own[a])});
            triangles.push_back({{first + a, first + b, first + c}, &piece, curvature});
        }
    }
}

// `towardsEye` must not be vertical, or its cross product with the y axis is zero. For distance
// 420 and span 100 the zoom is 4.2, so a point 50 to the right of the target lands at 0.5 + 50 /
// 420 * 4.2 = 1, the picture's edge.
Lens::Lens(glm::vec3 target, glm::vec3 towardsEye, float distance, float span)
    : zoom(distance / span) {
    const glm::vec3 back = Direction(towardsEye);
    const glm::vec3 right = Direction(glm::cross({0, 1, 0}, back));
    axes = {right, glm::cross(back, right), back};
    eye = target + back * distance;
}

Raster::Raster(const Subject& subject, const Lens& lens, int side, int bandHeight)
    : triangle(side, bandHeight), nearness(side, bandHeight), subject(subject) {
    projected.reserve(subject.vertices.size());
    for (const TriangleMesh::Vertex& vertex : subject.vertices) {
        // Samples lie on whole numbers.
        projected.push_back(lens.Project(vertex.position) * glm::vec3(side, side, 1) -
                            glm::vec3(0.5f, 0.5f, 0));
    }
    rowsOf.reserve(subject.triangles.size());
    for (const Subject::Triangle& each : subject.triangles) {
        const auto [a, b, c] = each.corners;
        const auto [top, bottom] = std::minmax({projected[a].y, projected[b].y, projected[c].y});
        rowsOf.emplace_back(top, bottom);
    }
}

void Raster::DrawFrom(int row) {
    firstRow = row;
    std::fill(triangle.texels.begin(), triangle.texels.end(), Nothing);
    // Zero nearness means infinitely far, so any surface in front of the eye replaces it.
    std::fill(nearness.texels.begin(), nearness.texels.end(), 0.0f);
    const float top = float(row), bottom = float(row + triangle.height);
    for (int index = 0; index < std::ssize(rowsOf); ++index) {
        if (rowsOf[index].x < bottom && rowsOf[index].y > top) Draw(index);
    }
}

// Both faces are drawn, because the inside of a hood or a collar shows.
void Raster::Draw(int index) {
    const auto& corners = subject.triangles[index].corners;
    glm::vec3 top = projected[corners[0]], middle = projected[corners[1]],
              bottom = projected[corners[2]];
    if (middle.y < top.y) std::swap(middle, top);
    if (bottom.y < middle.y) std::swap(bottom, middle);
    if (middle.y < top.y) std::swap(middle, top);

    // The two ends never share a y here: a drawn row lies at or below the upper corner and
    // strictly above the lower one, so level edges are not divided by.
    const auto crossing = [](glm::vec3 from, glm::vec3 to, float y) {
        return from + (to - from) * ((y - from.y) / (to.y - from.y));
    };
    const int end = Ceiling(bottom.y - float(firstRow), triangle.height);
    for (int y = Ceiling(top.y - float(firstRow), triangle.height); y < end; ++y) {
        const float level = float(firstRow + y);
        glm::vec3 left = crossing(top, bottom, level);
        glm::vec3 right =
            level < middle.y ? crossing(top, middle, level) : crossing(middle, bottom, level);
        if (right.x < left.x) std::swap(left, right);
        const int from = Ceiling(left.x, triangle.width), to = Ceiling(right.x, triangle.width);
        if (from >= to) continue;
        const float slope = (right.z - left.z) / (right.x - left.x);
        float* depths = &nearness(0, y);
        int* owners = &triangle(0, y);
        for (int x = from; x < to; ++x) {
            const float here = left.z + slope * (float(x) - left.x);
            // Greater is nearer. On a tie the triangle drawn earlier keeps the sample.
            if (here <= depths[x]) continue;
            depths[x] = here;
            owners[x] = index;
        }
    }
}

TriangleMesh::Vertex Raster::SurfaceAt(int x, int y) const {
    const auto& corners = subject.triangles[triangle(x, y)].corners;
    const glm::vec3 sample(x, firstRow + y, 0);
    const glm::vec3 a = projected[corners[0]] - sample, b = projected[corners[1]] - sample,
                    c = projected[corners[2]] - sample;
    // Each corner is weighted by the area opposite it times its nearness, which undoes the
    // perspective. Midway on screen between corners at depths 100 and 300 the weights are 0.75 and
    // 0.25, not halves. The absolute value accepts either winding.
    glm::vec3 weights =
        glm::abs(glm::vec3(Cross(b, c) * a.z, Cross(c, a) * b.z, Cross(a, b) * c.z));
    // A triangle with no area would otherwise divide by zero; it gets equal thirds.
    weights += 1e-12f;
    weights /= weights.x + weights.y + weights.z;

    TriangleMesh::Vertex blend{};
    for (int i = 0; i < 3; ++i) {
        const TriangleMesh::Vertex& corner = subject.vertices[corners[i]];
        blend.position += corner.position * weights[i];
        blend.normal += corner.normal * weights[i];
        blend.local += corner.local * weights[i];
    }
    blend.normal = Direction(blend.normal);
    return blend;
}

}  // namespace kvr::assets
