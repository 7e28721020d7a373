// What a surface looks like from close by: its marks, its grain, its dirt and its chipped edges.
#pragma once

#include "tools/assets/portraits/raster.h"

namespace kvr::assets {

// Colours are in linear light.
struct Spot {
    glm::vec3 normal;
    Rgb albedo{0};
    Rgb emission{0};
    float roughness = 0.6f;
    float metal = 0;
    float polish = 0;        // how clearly it mirrors the room
    float translucency = 0;  // how far light creeps round into its shadow
};

// `pixel` is the size of a pixel on the surface, over which the edges of marks are smoothed.
Spot Inspect(const Subject::Triangle& triangle, const TriangleMesh::Vertex& at, float pixel);

inline Rgb ToLinear(Rgb colour) {
    return colour * colour * (colour * 0.3f + 0.7f);
}

}  // namespace kvr::assets
