/*
 * Creates a mesh object for a shape under a parent and names it after the mesh; the colour
 * overload picks a material from a store kept for the process and calls the other.
 */
#include "client/presentation/units/primitives.h"

#include "client/presentation/world/surface_materials.h"

namespace kvr {

SceneObject& AddPrimitive(SceneObject& parent, Shape shape, MaterialRef material,
                          const Placement& placement) {
    const MeshRef& mesh = ShapeMesh(shape);
    return CreateMeshObject(mesh->name, &parent, mesh, std::move(material), placement);
}

SceneObject& AddPrimitive(SceneObject& parent, Shape shape, Color color,
                          const Placement& placement) {
    static ColorMaterials plain(0.15f);
    return AddPrimitive(parent, shape, plain.Of(color), placement);
}

}  // namespace kvr
