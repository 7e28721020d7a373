/*
 * Builds a tinygltf model step by step and encodes it as GLB. Vertex, index, skin and key data all
 * go through AddAccessor into buffer 0, and meshes, skins and animations refer to them by the
 * accessor numbers it returns. Callers add nodes first, with the bones ahead of the others, then
 * attach the rest by node number and finish with Bytes. These links are positions in the model's
 * lists, so nothing may be removed or reordered.
 */
#include "tools/assets/models/glb_writer.h"

#include <sstream>

#include <tiny_gltf.h>

#include "base/error.h"

namespace kvr::assets {
namespace {

struct Layout {
    int type;
    int component = TINYGLTF_COMPONENT_TYPE_FLOAT;
    // 0 stands for no target, as suits data that is neither vertex attributes nor indices.
    int target = 0;
};

constexpr int PerVertex = TINYGLTF_TARGET_ARRAY_BUFFER;

// The values must be contiguous and tightly packed, as their memory is copied as it stands; glTF
// expects little-endian data.
template <class Values>
int AddAccessor(tinygltf::Model& model, const Values& values, Layout layout) {
    std::vector<unsigned char>& buffer = model.buffers[0].data;
    tinygltf::BufferView& view = model.bufferViews.emplace_back();
    view.buffer = 0;
    view.byteOffset = buffer.size();
    view.byteLength = values.size() * sizeof(values[0]);
    view.target = layout.target;
    const auto* bytes = reinterpret_cast<const unsigned char*>(values.data());
    buffer.insert(buffer.end(), bytes, bytes + view.byteLength);
    // Keeps the next offset aligned, as glTF requires: three 16-bit indices take 6 bytes and are
    // padded to 8. byteLength leaves the padding out.
    buffer.resize((buffer.size() + 3) / 4 * 4);

    tinygltf::Accessor& accessor = model.accessors.emplace_back();
    accessor.bufferView = int(model.bufferViews.size()) - 1;
    accessor.type = layout.type;
    accessor.componentType = layout.component;
    accessor.count = values.size();
    // Each accessor gets a view of its own, so both lists grow together and this is the accessor's
    // index too.
    return accessor.bufferView;
}

int AddVectors(tinygltf::Model& model, const std::vector<glm::vec3>& vectors, int target) {
    const int index = AddAccessor(model, vectors, {.type = TINYGLTF_TYPE_VEC3, .target = target});
    // glTF requires bounds for positions. An empty list throws here, so a mesh needs at least one
    // vertex.
    glm::vec3 low = vectors.at(0), high = low;
    for (const glm::vec3 vector : vectors) {
        low = glm::min(low, vector);
        high = glm::max(high, vector);
    }
    model.accessors[index].minValues = {low.x, low.y, low.z};
    model.accessors[index].maxValues = {high.x, high.y, high.z};
    return index;
}

}  // namespace

GlbWriter::GlbWriter() : model(std::make_unique<tinygltf::Model>()) {
    model->asset.generator = "karvu-assets";
    // AddAccessor and AddNode count on buffer 0 and scene 0 being there.
    model->buffers.emplace_back();
    model->scenes.emplace_back();
    model->defaultScene = 0;
}

// Defined here because unique_ptr can destroy a Model only where its type is complete; the header
// just declares it.
GlbWriter::~GlbWriter() = default;

int GlbWriter::AddNode(const std::string& name, int parent, glm::vec3 position,
                       glm::quat rotation) {
    // A parent must be added before its children, as it is looked up by index.
    const int index = int(model->nodes.size());
    tinygltf::Node& node = model->nodes.emplace_back();
    node.name = name;
    node.translation = {position.x, position.y, position.z};
    // glTF stores w last, while glm's constructor takes it first.
    node.rotation = {rotation.x, rotation.y, rotation.z, rotation.w};
    (parent == Root ? model->scenes[0].nodes : model->nodes[parent].children).push_back(index);
    return index;
}

void GlbWriter::SetMesh(int node, const GlbMesh& mesh) {
    // Every attribute list needs one entry per vertex, `bones` included if it is used.
    tinygltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    primitive.attributes["POSITION"] = AddVectors(*model, mesh.positions, PerVertex);
    primitive.attributes["NORMAL"] = AddVectors(*model, mesh.normals, PerVertex);
    primitive.attributes["COLOR_0"] = AddVectors(*model, mesh.colours, PerVertex);
    primitive.indices = AddAccessor(*model, mesh.indices,
                                    {TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT,
                                     TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER});
    if (!mesh.bones.empty()) {
        // glTF has four slots for each vertex: the first holds its bone with full weight and the
        // others stay at 0. The unsigned byte limits bone numbers to 255.
        std::vector<glm::u8vec4> joints;
        for (const int bone : mesh.bones) joints.emplace_back(bone, 0, 0, 0);
        primitive.attributes["JOINTS_0"] = AddAccessor(
            *model, joints, {TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, PerVertex});
        primitive.attributes["WEIGHTS_0"] =
            AddAccessor(*model, std::vector(joints.size(), glm::vec4(1, 0, 0, 0)),
                        {.type = TINYGLTF_TYPE_VEC4, .target = PerVertex});
    }
    model->nodes[node].mesh = int(model->meshes.size());
    tinygltf::Mesh& added = model->meshes.emplace_back();
    added.name = model->nodes[node].name;
    added.primitives = {primitive};
}

void GlbWriter::SetSkin(int node, std::span<const glm::mat4> inverseBindPoses) {
    model->nodes[node].skin = int(model->skins.size());
    tinygltf::Skin& skin = model->skins.emplace_back();
    // Joints are node numbers, so matrix 0 belongs to node 0, and so on.
    for (int bone = 0; bone < std::ssize(inverseBindPoses); ++bone) skin.joints.push_back(bone);
    skin.inverseBindMatrices = AddAccessor(*model, inverseBindPoses, {TINYGLTF_TYPE_MAT4});
}

void GlbWriter::AddClip(const std::string& name, std::span<const float> times,
                        std::span<const GlbTrack> tracks) {
    tinygltf::Animation& clip = model->animations.emplace_back();
    clip.name = name;
    const int input = AddAccessor(*model, times, {TINYGLTF_TYPE_SCALAR});
    // Key times need bounds in glTF. The first and the last serve, so `times` must be ascending
    // and not empty.
    model->accessors[input].minValues = {times.front()};
    model->accessors[input].maxValues = {times.back()};

    const auto addChannel = [&](int node, const char* property, int output) {
        tinygltf::AnimationChannel& channel = clip.channels.emplace_back();
        channel.sampler = int(clip.samplers.size());
        channel.target_node = node;
        channel.target_path = property;
        tinygltf::AnimationSampler& sampler = clip.samplers.emplace_back();
        sampler.input = input;
        sampler.output = output;
    };
    for (const GlbTrack& track : tracks) {
        if (!track.positions.empty()) {
            addChannel(track.node, "translation", AddVectors(*model, track.positions, 0));
        }
        std::vector<glm::vec4> rotations;
        for (const glm::quat q : track.rotations) {
            const glm::vec4 key(q.x, q.y, q.z, q.w);
            // q and -q are the same rotation. Matching the sign to the key before makes a blend
            // take the shorter way: after (0, 0, 0, 1), a key of (0, 0, 0, -1) is stored as (0, 0,
            // 0, 1).
            const bool longWayRound = !rotations.empty() && glm::dot(rotations.back(), key) < 0;
            rotations.push_back(longWayRound ? -key : key);
        }
        if (!rotations.empty()) {
            addChannel(track.node, "rotation",
                       AddAccessor(*model, rotations, {TINYGLTF_TYPE_VEC4}));
        }
    }
}

std::string GlbWriter::Bytes() const {
    constexpr bool PrettyPrint = false, Binary = true;
    std::ostringstream bytes;
    if (!tinygltf::TinyGLTF().WriteGltfSceneToStream(model.get(), bytes, PrettyPrint, Binary)) {
        throw IoError("cannot encode a model");
    }
    return std::move(bytes).str();
}

}  // namespace kvr::assets
