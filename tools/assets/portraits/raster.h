// Finds the nearest triangle at every sample of a square picture.
#pragma once

#include "tools/assets/models/assembly.h"
#include "tools/assets/paint/grid.h"

namespace kvr::assets {

// All the pieces' triangles in one list.
struct Subject {
    struct Triangle {
        std::array<int, 3> corners;
        const Piece* piece;
        float curvature;  // per centimetre; paint chips where it is high
    };

    std::vector<TriangleMesh::Vertex> vertices;
    std::vector<Triangle> triangles;

    // The pieces must outlive the subject.
    explicit Subject(const std::vector<Piece>& pieces);
};

// Looks at `target` from `distance` away along `towardsEye`, and sees `span` across there.
class Lens {
public:
    Lens(glm::vec3 target, glm::vec3 towardsEye, float distance, float span);

    // x and y run from 0 to 1 from the top left; z is the reciprocal of the depth, which varies
    // linearly across the picture.
    glm::vec3 Project(glm::vec3 point) const {
        const glm::vec3 seen = (point - eye) * axes;
        const float nearness = -1 / seen.z;
        return {0.5f + seen.x * nearness * zoom, 0.5f - seen.y * nearness * zoom, nearness};
    }

    glm::mat3 axes;  // right, up, and back towards the eye
    glm::vec3 eye;
    float zoom;
};

// It holds a band of rows at a time, because a whole supersampled picture is very large.
class Raster {
public:
    static constexpr int Nothing = -1;

    Raster(const Subject& subject, const Lens& lens, int side, int bandHeight);

    // Draws the band that begins at that row of the picture.
    void DrawFrom(int row);

    // The triangle's surface under a sample of the band, interpolated between its corners.
    TriangleMesh::Vertex SurfaceAt(int x, int y) const;

    Grid<int> triangle;
    Grid<float> nearness;

private:
    void Draw(int index);

    const Subject& subject;
    std::vector<glm::vec3> projected;
    std::vector<glm::vec2> rowsOf;  // each triangle's top and bottom
    int firstRow = 0;
};

}  // namespace kvr::assets
