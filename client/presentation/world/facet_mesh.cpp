/*
 * Cuts each shape down to calls of Triangle, which gives every corner a vertex of its own, and
 * piles the triangles up in one mesh until Place turns them into a scene object. Place leaves the
 * collector empty, so one FacetMesh can draw several objects in turn.
 */
#include "client/presentation/world/facet_mesh.h"

#include <utility>

namespace kvr {

MaterialRef VertexTinted(Material material) {
    material.color = Color::White();
    material.vertexColors = true;
    return MakeMaterial(std::move(material));
}

void FacetMesh::Triangle(Corner a, Corner b, Corner c) {
    for (const Corner& corner : {a, b, c}) {
        mesh.indices.push_back(static_cast<std::uint32_t>(mesh.positions.size()));
        mesh.positions.push_back(corner.position);
        mesh.colors.push_back(corner.color);
        mesh.uvs.emplace_back(corner.position.x, corner.position.z);
    }
}

void FacetMesh::Fill(const Outline& outline, Color color) {
    // The last two corners are swapped because outlines run from +x towards +z, while Triangle
    // wants them clockwise. Fewer than three points draw nothing.
    for (std::size_t i = 2; i < outline.size(); ++i) {
        Triangle({outline[0], color}, {outline[i], color}, {outline[i - 1], color});
    }
}

void FacetMesh::Bar(const Segment& axis, float width, Color color) {
    const Vec3 left = LeftOf(axis.Direction()) * (width / 2);
    Fill({axis.a - left, axis.b - left, axis.b + left, axis.a + left}, color);
}

void FacetMesh::Band(const Outline& inner, const Outline& outer, Color even, Color odd) {
    for (std::size_t i = 0; i < inner.size(); ++i) {
        const std::size_t next = (i + 1) % inner.size();
        // With an odd number of pieces, the last and the first meet in the same colour: of five,
        // pieces 0 and 4 both take `even`.
        Fill({inner[i], outer[i], outer[next], inner[next]}, i % 2 == 0 ? even : odd);
    }
}

Renderer& FacetMesh::Place(std::string name, SceneObject& root, MaterialRef material, float lift) {
    mesh.name = name;
    const MeshRef shape = MakeMesh(std::exchange(mesh, {}));
    Renderer& renderer = *CreateMeshObject(std::move(name), &root, shape, std::move(material),
                                           {.position = WorldUp * lift})
                              .Get<Renderer>();
    renderer.castShadows = false;
    return renderer;
}

}  // namespace kvr
