// A binary glTF resource, read into the world's left-handed axes by negating x. Internal to the
// loaders of models and clips: it brings in the heavy glTF header.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>
#include <tiny_gltf.h>

#include "base/error.h"
#include "platform/math/mat4.h"

namespace kvr {

// Everything here throws DataError for a malformed file.
class GltfFile {
public:
    // None when the resource is missing.
    static std::optional<GltfFile> Load(std::string_view path);

    tinygltf::Model content;

    template <class T>
    static const T& At(const std::vector<T>& list, int index) {
        if (index < 0 || index >= std::ssize(list)) throw DataError("Índice glTF inválido.");
        return list[static_cast<std::size_t>(index)];
    }

    // An accessor's elements, as they are stored; missing components are 0, 0, 0, 1.
    std::vector<glm::vec4> Values(int accessor) const;
    std::vector<float> Scalars(int accessor) const;

    // An accessor's elements, in the world's axes.
    std::vector<Vec3> Vectors(int accessor) const;
    std::vector<Quat> Rotations(int accessor) const;
    std::vector<Mat4> Matrices(int accessor) const;

    static Placement PlacementOf(const tinygltf::Node& node);

private:
    std::vector<float> Numbers(int accessor, std::size_t& perElement) const;
};

}  // namespace kvr
