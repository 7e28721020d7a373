// Writes models, skins and clips as binary glTF.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

namespace tinygltf {
class Model;
}

namespace kvr::assets {

struct GlbMesh {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec3> colours;
    std::vector<int> bones;  // the one that carries each vertex; empty unless it is skinned
    std::vector<std::uint16_t> indices;
};

// The keys of one node, at the clip's times. An empty list leaves that property alone.
struct GlbTrack {
    int node = 0;
    std::vector<glm::vec3> positions;
    std::vector<glm::quat> rotations;
};

class GlbWriter {
public:
    static constexpr int Root = -1;

    GlbWriter();
    ~GlbWriter();

    // Nodes are numbered from 0 in the order they are added.
    int AddNode(const std::string& name, int parent = Root, glm::vec3 position = glm::vec3(0),
                glm::quat rotation = glm::quat(1, 0, 0, 0));
    void SetMesh(int node, const GlbMesh& mesh);
    // The bones are the first nodes, one for each matrix.
    void SetSkin(int node, std::span<const glm::mat4> inverseBindPoses);
    void AddClip(const std::string& name, std::span<const float> times,
                 std::span<const GlbTrack> tracks);

    std::string Bytes() const;

private:
    std::unique_ptr<tinygltf::Model> model;
};

}  // namespace kvr::assets
