/*
 * Turns a binary glTF file into a flat list of nodes and stamps copies of that list into the
 * scene. A load goes through a process-wide cache to a reader that walks the file's default scene
 * depth first, builds a mesh and a material for each triangle primitive, and last translates the
 * bone numbers. A parent therefore stands before its children, and the methods that place or
 * measure the nodes rely on it: one forward pass finds each parent already handled. Bad data is
 * logged and becomes a null model.
 */
#include "platform/render/model.h"

#include <algorithm>
#include <numeric>

#include "platform/app/log.h"
#include "platform/io/resources.h"
#include "platform/render/gltf_file.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"

namespace kvr {
namespace {

// Fewer than three factors give the fallback. Three give an opaque colour, as with {0.5, 0.2,
// 0.1}, which gets alpha 1; a fourth factor is the alpha.
Color ToColor(const std::vector<double>& factors, Color fallback) {
    if (factors.size() < 3) return fallback;
    const auto at = [&](std::size_t i) { return static_cast<float>(factors[i]); };
    return {at(0), at(1), at(2), factors.size() > 3 ? at(3) : 1};
}

// Sorts the slot numbers, not the weights, so that each bone stays with its weight. Weights 0.1,
// 0.6, 0, 0.3 give the order 1, 3, 0, 2. The stable sort keeps equal weights in the file's order.
BoneWeights HeaviestFirst(glm::vec4 bones, glm::vec4 weights) {
    std::array order{0, 1, 2, 3};
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return weights[a] > weights[b]; });
    BoneWeights sorted;
    for (std::size_t k = 0; k < order.size(); ++k) {
        sorted.bones[k] = static_cast<std::uint16_t>(TruncateToInt(bones[order[k]]));
        sorted.weights[k] = weights[order[k]];
    }
    return sorted;
}

class ModelReader {
public:
    // Keeps references into the file, which must outlive the reader. A position of -1 marks a node
    // that the walk has not reached.
    explicit ModelReader(const GltfFile& file)
        : file(file), content(file.content), positionOf(content.nodes.size(), -1) {}

    // Runs in two passes, because a joint may come later in the walk than the node it skins. The
    // result is moved out, so a reader serves for one call.
    std::vector<Model::Node> Read() {
        // A negative default scene, which means that the file names none, falls back to scene 0.
        for (const int root :
             GltfFile::At(content.scenes, std::max(content.defaultScene, 0)).nodes) {
            ReadNode(root, -1);
        }
        for (Model::Node& node : nodes) {
            for (int& bone : node.bones) {
                // Replaces the node number of the file by the position in `nodes`. A joint that no
                // root leads to is still at -1, and the whole model is refused.
                bone = GltfFile::At(positionOf, bone);
                if (bone < 0) throw DataError("Osso fora da cena.");
            }
        }
        return std::move(nodes);
    }

private:
    void ReadNode(int index, int parent) {
        const tinygltf::Node& source = GltfFile::At(content.nodes, index);
        // A node may have one parent only. The check also ends the recursion when a child leads
        // back to one of its ancestors.
        if (positionOf[index] >= 0) throw DataError("Nó repetido na cena.");
        const int position = positionOf[index] = static_cast<int>(nodes.size());
        // The reference points into the vector, and reading a child may move the vector's storage.
        // All use of `node` must therefore come before the loop over the children.
        Model::Node& node =
            nodes.emplace_back(Model::Node{source.name, parent, GltfFile::PlacementOf(source)});
        const tinygltf::Skin* skin =
            source.skin < 0 ? nullptr : &GltfFile::At(content.skins, source.skin);
        // These are still node numbers of the file until Read translates them.
        if (skin) node.bones = skin->joints;
        if (source.mesh >= 0) {
            const tinygltf::Mesh& mesh = GltfFile::At(content.meshes, source.mesh);
            for (const tinygltf::Primitive& primitive : mesh.primitives) {
                if (primitive.mode != TINYGLTF_MODE_TRIANGLES) continue;
                const MeshRef shape = ReadMesh(mesh.name, primitive, skin);
                // The mesh is read first, since the material has to know whether it carries vertex
                // colours.
                node.parts.push_back({shape, ReadMaterial(primitive.material, *shape)});
            }
        }
        for (const int child : source.children) ReadNode(child, position);
    }

    // Each primitive becomes a mesh of its own, and all those of one glTF mesh share its name.
    MeshRef ReadMesh(const std::string& name, const tinygltf::Primitive& primitive,
                     const tinygltf::Skin* skin) const {
        const auto attribute = [&](const char* key) {
            const auto found = primitive.attributes.find(key);
            return found == primitive.attributes.end() ? -1 : found->second;
        };
        // An absent attribute gives an empty list, so the loops below add nothing and the mesh's
        // list stays empty.
        const auto optional = [&](const char* key) {
            return attribute(key) < 0 ? std::vector<glm::vec4>() : file.Values(attribute(key));
        };
        Mesh mesh{.name = name, .positions = file.Vectors(attribute("POSITION"))};
        if (attribute("NORMAL") >= 0) mesh.normals = file.Vectors(attribute("NORMAL"));
        // glTF counts v from the top of the image, so it is turned over: 0.25 becomes 0.75.
        for (const glm::vec4 uv : optional("TEXCOORD_0")) mesh.uvs.emplace_back(uv.x, 1 - uv.y);
        for (const glm::vec4 c : optional("COLOR_0")) mesh.colors.emplace_back(c.r, c.g, c.b, c.a);
        if (skin) ReadSkin(*skin, optional("JOINTS_0"), optional("WEIGHTS_0"), mesh);
        ReadIndices(primitive.indices, mesh);
        return MakeMesh(std::move(mesh));
    }

    void ReadSkin(const tinygltf::Skin& skin, const std::vector<glm::vec4>& bones,
                  const std::vector<glm::vec4>& weights, Mesh& mesh) const {
        if (skin.inverseBindMatrices >= 0) {
            mesh.inverseBindPoses = file.Matrices(skin.inverseBindMatrices);
        }
        // Joints without a matrix get the identity, and surplus matrices are cut. The count then
        // equals that of the node's bones, which SkinnedMeshRenderer demands.
        mesh.inverseBindPoses.resize(skin.joints.size(), Mat4(1));
        // When either list is absent nothing is added, and Instantiate then treats the part as a
        // rigid mesh.
        for (std::size_t i = 0; i < std::min(bones.size(), weights.size()); ++i) {
            mesh.skin.push_back(HeaviestFirst(bones[i], weights[i]));
        }
    }

    void ReadIndices(int accessor, Mesh& mesh) const {
        // Without indices the positions are taken in order, three to a triangle: 0, 1, 2, then 3,
        // 4, 5.
        if (accessor < 0) {
            mesh.indices.resize(mesh.positions.size());
            std::iota(mesh.indices.begin(), mesh.indices.end(), 0);
        } else {
            for (const float index : file.Scalars(accessor)) {
                mesh.indices.push_back(static_cast<std::uint32_t>(TruncateToInt(index)));
            }
        }
        // The model looks the same in both systems, so its front faces must be turned clockwise.
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            // Triangle 0, 1, 2 becomes 0, 2, 1: the same corners, wound the other way.
            std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
        }
    }

    MaterialRef ReadMaterial(int index, const Mesh& mesh) const {
        Material material{.glossiness = 0.15f, .vertexColors = !mesh.colors.empty()};
        if (index >= 0) {
            const tinygltf::Material& source = GltfFile::At(content.materials, index);
            const auto& surface = source.pbrMetallicRoughness;
            material.name = source.name;
            material.color = ToColor(surface.baseColorFactor, Color::White());
            material.emission = ToColor(source.emissiveFactor, Color::Black());
            material.metallic = static_cast<float>(surface.metallicFactor);
            // glTF stores roughness, the complement: 0.8 there is a glossiness of 0.2.
            material.glossiness = 1 - static_cast<float>(surface.roughnessFactor);
            material.blended = source.alphaMode == "BLEND";
            material.twoSided = source.doubleSided;
        }
        return MakeMaterial(std::move(material));
    }

    const GltfFile& file;
    const tinygltf::Model& content;
    std::vector<int> positionOf;  // in `nodes`, for each node of the file
    std::vector<Model::Node> nodes;
};

std::shared_ptr<const Model> ReadModel(std::string_view path) {
    try {
        const std::optional<GltfFile> file = GltfFile::Load(path);
        if (!file) return nullptr;
        // "props/tree" is named "tree". Without a slash rfind gives npos, and adding 1 wraps it to
        // 0, so the whole path is the name.
        return std::make_shared<const Model>(
            Model{std::string(path.substr(path.rfind('/') + 1)), ModelReader(*file).Read()});
    } catch (const DataError& error) {
        Log::Error("[modelo] " + std::string(path) + ": " + error.what());
        return nullptr;
    }
}

}  // namespace

const Model* Model::Load(std::string_view path) {
    static ResourceCache<const Model> models;
    return models.Get(path, [&] { return ReadModel(path); }).get();
}

// Creates all objects before it adds any renderer, because a node's bones may stand after it in
// the list.
SceneObject& Model::Instantiate(SceneObject* parent, const Placement& placement) const {
    SceneObject& root = Scene::Create(name, parent, placement);
    std::vector<SceneObject*> objects;
    for (const Node& node : nodes) {
        SceneObject& above = node.parent < 0 ? root : *objects[node.parent];
        objects.push_back(&above.AddChild(node.name, node.placement));
    }
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        std::vector<Handle<SceneObject>> bones;
        for (const int bone : nodes[i].bones) bones.emplace_back(objects[bone]);
        // All parts of a node follow the same bones, and each goes to a renderer of its own on the
        // node's object.
        for (const Part& part : nodes[i].parts) {
            if (part.mesh->skin.empty()) {
                objects[i]->Add<MeshRenderer>(part.mesh, part.material);
            } else {
                objects[i]->Add<SkinnedMeshRenderer>(part.mesh, part.material, bones);
            }
        }
    }
    return root;
}

std::optional<Bounds> Model::MeshBounds() const {
    std::optional<Bounds> total;
    std::vector<Mat4> toRoot;
    for (const Node& node : nodes) {
        // Chains each placement onto its parent's matrix, already in `toRoot`. Top nodes start
        // from the identity, so the placement given to Instantiate plays no part.
        toRoot.push_back((node.parent < 0 ? Mat4(1) : toRoot[node.parent]) *
                         node.placement.Matrix());
        for (const Part& part : node.parts) {
            Accumulate(total, part.mesh->bounds.Transformed(toRoot.back()));
        }
    }
    return total;
}

// Takes the first part in the order of the walk; null when no node has one.
MeshRef Model::FirstMesh() const {
    for (const Node& node : nodes) {
        if (!node.parts.empty()) return node.parts.front().mesh;
    }
    return nullptr;
}

}  // namespace kvr
