// The components that put meshes into the picture.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/listed.h"
#include "platform/scene/scene_object.h"

namespace kvr {

class GeometryWriter;

// Where a mesh sits inside the whole model that it is a part of.
struct ModelSpace {
    Mat4 fromObject{1};
    Bounds bounds;
    float metersScale = 1;
};

// Anything the camera draws. Clearing `enabled` hides it and leaves its object running.
class Renderer : public Component, public Listed<Renderer> {
public:
    // Shared with whoever else holds it. Nothing is drawn without one.
    MaterialRef material;
    // Replaces the material's colour for this renderer alone.
    std::optional<Color> tint;
    bool castShadows = true;
    // False, for scenery whose colour changes after the merge: StaticGeometry then draws it with
    // the rest, in its layer and under its veil, but anew in each frame.
    bool mergeable = true;
    // With it the texture is projected along the model's axes, and the mesh needs no coordinates.
    std::unique_ptr<ModelSpace> modelSpace;

    // Only lit, opaque, depth-tested materials do, whatever `castShadows` says.
    bool CastsShadows() const;

    // A material that this renderer shares with no other: the first call copies the shared one.
    Material& OwnMaterial();

    virtual Bounds WorldBounds() const = 0;
    virtual void Write(GeometryWriter& out) const = 0;

private:
    friend class StaticGeometry;  // takes those that it merges off the list

    MaterialRef own;
};

class MeshRenderer : public Renderer {
public:
    MeshRenderer(MeshRef mesh, MaterialRef material);

    MeshRef mesh;  // may be null

    Bounds WorldBounds() const override;
    void Write(GeometryWriter& out) const override;
};

// A mesh that follows bones, one for each of its inverse bind poses.
class SkinnedMeshRenderer final : public MeshRenderer {
public:
    SkinnedMeshRenderer(MeshRef mesh, MaterialRef material, std::vector<Handle<SceneObject>> bones);

    // Wide enough for any pose, so that it need not be measured for each.
    Bounds WorldBounds() const override;
    void Write(GeometryWriter& out) const override;

private:
    std::vector<Handle<SceneObject>> bones;
};

// A new object that shows a mesh.
SceneObject& CreateMeshObject(std::string name, SceneObject* parent, MeshRef mesh,
                              MaterialRef material, const Placement& placement = {});

// The box around every mesh under the object, in the world; none without a mesh.
std::optional<Bounds> MeshBoundsUnder(SceneObject& root, Search search);

}  // namespace kvr
