// A packaged model (binary glTF), from which scene objects are copied.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/scene_object.h"

namespace kvr {

struct Model {
    struct Part {
        MeshRef mesh;
        MaterialRef material;
    };

    struct Node {
        std::string name;
        int parent = -1;  // an earlier node; -1 is the model's root
        Placement placement;
        std::vector<Part> parts;
        std::vector<int> bones;  // the nodes that skin the parts
    };

    std::string name;  // the last segment of its path
    std::vector<Node> nodes;

    // By resource path without extension; kept for the process. Null when missing or unreadable.
    static const Model* Load(std::string_view path);

    // A new root object named after the model, with one object below it for each node. Meshes and
    // materials are shared between the copies.
    SceneObject& Instantiate(SceneObject* parent, const Placement& placement = {}) const;

    // Around all its meshes, in the root's space; none without a mesh.
    std::optional<Bounds> MeshBounds() const;

    MeshRef FirstMesh() const;
};

}  // namespace kvr
