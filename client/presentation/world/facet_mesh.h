// Collects flat-shaded, vertex-coloured triangles into one mesh: paint on the ground, stones,
// weeds.
#pragma once

#include <string>

#include "client/presentation/world/ground_shapes.h"

namespace kvr {

// The same surface, coloured by the vertices instead.
MaterialRef VertexTinted(Material material);

class FacetMesh {
public:
    struct Corner {
        Vec3 position;
        Color color;
    };

    // Clockwise as seen from its front.
    void Triangle(Corner a, Corner b, Corner c);

    // Convex, and facing up.
    void Fill(const Outline& outline, Color color);
    void Bar(const Segment& axis, float width, Color color);

    // The band between two outlines with as many points, its pieces taking the colours in turn.
    void Band(const Outline& inner, const Outline& outer, Color even, Color odd);

    // Shows all that was collected, `lift` above where it was drawn. Texture coordinates are the
    // world's x and z.
    Renderer& Place(std::string name, SceneObject& root, MaterialRef material, float lift = 0);

private:
    Mesh mesh;
};

}  // namespace kvr
