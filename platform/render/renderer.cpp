/*
 * Tells the picture what each mesh component covers, whether it casts a shadow and which geometry
 * it hands to the writer. A rigid mesh goes out with its object's matrix, a skinned one with a
 * matrix for each bone. The free functions create a mesh object and measure those under an object.
 */
#include "platform/render/renderer.h"

#include "base/error.h"
#include "platform/render/geometry.h"
#include "platform/scene/scene.h"

namespace kvr {
namespace {

// How far a pose may reach beyond the rest pose, as a share of the mesh's diagonal.
constexpr float PoseReach = 0.5f;

}  // namespace

bool Renderer::CastsShadows() const {
    return castShadows && material && material->shading == Shading::Lit && !material->blended &&
           material->depthTest;
}

Material& Renderer::OwnMaterial() {
    // Copies again when `material` has been replaced since the last call, so a newly assigned
    // shared material is not altered either. Without a material the copy starts from the defaults.
    if (!own || own != material) material = own = MakeMaterial(material ? *material : Material());
    return *own;
}

MeshRenderer::MeshRenderer(MeshRef mesh, MaterialRef material) : mesh(std::move(mesh)) {
    this->material = std::move(material);
}

Bounds MeshRenderer::WorldBounds() const {
    return (mesh ? mesh->bounds : Bounds()).Transformed(Object().LocalToWorld());
}

void MeshRenderer::Write(GeometryWriter& out) const {
    if (mesh) out.AddMesh(*mesh, Object().LocalToWorld());
}

SkinnedMeshRenderer::SkinnedMeshRenderer(MeshRef skinned, MaterialRef material,
                                         std::vector<Handle<SceneObject>> skeleton)
    : MeshRenderer(std::move(skinned), std::move(material)), bones(std::move(skeleton)) {
    // Reads the members, since the parameters have been moved from by now.
    if (!mesh || mesh->skin.empty() || bones.size() != mesh->inverseBindPoses.size()) {
        throw ArgumentError("A malha não corresponde ao esqueleto.");
    }
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    const Bounds rest = MeshRenderer::WorldBounds();
    // A rest box of 1 by 2 by 2 has a diagonal of 3 and is grown by 1.5.
    return rest.Grown(glm::length(rest.Size()) * PoseReach);
}

void SkinnedMeshRenderer::Write(GeometryWriter& out) const {
    // `mesh` is public and may have been swapped since the constructor checked it; one that no
    // longer fits the bones is not drawn.
    if (!mesh || mesh->skin.empty() || mesh->inverseBindPoses.size() != bones.size()) return;
    std::vector<Mat4> boneToWorld(bones.size(), Object().LocalToWorld());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        // The inverse bind pose takes a vertex from the mesh into the bone's space, and the bone
        // takes it to the world. A bone whose handle is empty keeps the object's own matrix, which
        // leaves its vertices in the rest pose.
        if (bones[i]) boneToWorld[i] = bones[i]->LocalToWorld() * mesh->inverseBindPoses[i];
    }
    out.AddSkinnedMesh(*mesh, boneToWorld);
}

SceneObject& CreateMeshObject(std::string name, SceneObject* parent, MeshRef mesh,
                              MaterialRef material, const Placement& placement) {
    SceneObject& object = Scene::Create(std::move(name), parent, placement);
    object.Add<MeshRenderer>(std::move(mesh), std::move(material));
    return object;
}

std::optional<Bounds> MeshBoundsUnder(SceneObject& root, Search search) {
    std::optional<Bounds> total;
    for (const MeshRenderer* renderer : root.FindAll<MeshRenderer>(search)) {
        // The qualified call bypasses the override, so skinned meshes count with their rest box,
        // without the reach added for poses.
        if (renderer->mesh) Accumulate(total, renderer->MeshRenderer::WorldBounds());
    }
    return total;
}

}  // namespace kvr
