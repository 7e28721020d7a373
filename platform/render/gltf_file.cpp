/*
 * Loads binary glTF resources and decodes their accessors into numbers, vectors, rotations and
 * matrices. Numbers does the range checks and the decoding for them all; Values pads its elements
 * to four components, Vectors and Rotations mirror the result, and Matrices regroups the flat
 * list. Positions, rotations, matrices and node placements have to be mirrored alike, or they
 * would no longer fit together. Mirroring also reverses the winding of triangles, while an index
 * list read through Scalars keeps its stored order.
 */
#include "platform/render/gltf_file.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include <glm/gtc/type_ptr.hpp>

#include "platform/io/resources.h"

namespace kvr {
namespace {

Vec3 Mirror(Vec3 v) {
    return {-v.x, v.y, v.z};
}

// A mirror across x keeps the x part of a rotation's axis and reverses y and z: a quarter turn
// about y that took +z to +x must now take +z to -x. The input has w last, as glTF stores it, but
// Quat takes w first.
Quat MirrorRotation(glm::vec4 xyzw) {
    return Normalized(Quat(xyzw.w, xyzw.x, -xyzw.y, -xyzw.z));
}

Mat4 Mirror(const Mat4& m) {
    // The right-hand flip takes a mirrored point back to the file's axes, and the left-hand one
    // mirrors the result. A translation of (2, 0, 0) thus becomes (-2, 0, 0).
    const Mat4 flip = Placement{.scale = {-1, 1, 1}}.Matrix();
    return flip * m * flip;
}

template <class Stored>
float ReadAs(const unsigned char* at, bool normalized) {
    Stored stored;
    // Copied rather than cast, since the bytes need not be aligned for the type.
    std::memcpy(&stored, at, sizeof stored);
    const auto value = static_cast<float>(stored);
    if (!std::isfinite(value)) throw DataError("Número glTF inválido.");
    // Normalised integers are divided by their type's maximum, so an unsigned byte of 255 gives 1.
    return normalized ? value / static_cast<float>(std::numeric_limits<Stored>::max()) : value;
}

float ReadNumber(const unsigned char* at, const tinygltf::Accessor& accessor) {
    const bool normalized = accessor.normalized;
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return ReadAs<std::int8_t>(at, normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadAs<std::uint8_t>(at, normalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return ReadAs<std::int16_t>(at, normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadAs<std::uint16_t>(at, normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadAs<std::uint32_t>(at, normalized);
        // Floats ignore the flag: divided by the largest float, they would shrink to almost
        // nothing.
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadAs<float>(at, false);
        default: throw DataError("Tipo glTF não suportado.");
    }
}

}  // namespace

std::optional<GltfFile> GltfFile::Load(std::string_view path) {
    const auto bytes = Resources::Read(path, ".glb");
    if (!bytes) return std::nullopt;
    GltfFile file;
    std::string error;
    std::string warning;
    if (!tinygltf::TinyGLTF().LoadBinaryFromMemory(&file.content, &error, &warning, bytes->data(),
                                                   static_cast<unsigned>(bytes->size()))) {
        throw DataError("Arquivo glTF inválido: " + error);
    }
    return file;
}

std::vector<float> GltfFile::Numbers(int index, std::size_t& perElement) const {
    const tinygltf::Accessor& accessor = At(content.accessors, index);
    const tinygltf::BufferView& view = At(content.bufferViews, accessor.bufferView);
    const std::vector<unsigned char>& data = At(content.buffers, view.buffer).data;
    const int stride = accessor.ByteStride(view);
    const int width = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    const int components = tinygltf::GetNumComponentsInType(accessor.type);
    // Huge offsets or counts from a file are refused before they enter the sum below, as is an
    // accessor without elements.
    if (stride <= 0 || width <= 0 || components <= 0 || accessor.count == 0 ||
        std::max({view.byteOffset, accessor.byteOffset, accessor.count}) > data.size()) {
        throw DataError("Acesso glTF inválido.");
    }
    perElement = components;
    const std::size_t start = view.byteOffset + accessor.byteOffset;
    // The last element needs only its own bytes, not a full stride. Three elements of three
    // floats, 32 bytes apart from byte 12 on, need 12 + 2 * 32 + 12 = 88 bytes.
    if (start + (accessor.count - 1) * stride + perElement * width > data.size()) {
        throw EndOfDataError();
    }
    std::vector<float> numbers;
    numbers.reserve(accessor.count * perElement);
    for (std::size_t i = 0; i < accessor.count; ++i) {
        for (std::size_t k = 0; k < perElement; ++k) {
            numbers.push_back(ReadNumber(&data[start + i * stride + k * width], accessor));
        }
    }
    return numbers;
}

std::vector<float> GltfFile::Scalars(int accessor) const {
    std::size_t perElement = 0;
    return Numbers(accessor, perElement);
}

std::vector<glm::vec4> GltfFile::Values(int accessor) const {
    std::size_t perElement = 0;
    const std::vector<float> numbers = Numbers(accessor, perElement);
    // Numbers refuses elements without components, so this never divides by zero. Of elements
    // wider than four, the first four numbers are kept.
    std::vector<glm::vec4> values(numbers.size() / perElement, {0, 0, 0, 1});
    for (std::size_t i = 0; i < values.size(); ++i) {
        std::copy_n(&numbers[i * perElement], std::min<std::size_t>(perElement, 4),
                    glm::value_ptr(values[i]));
    }
    return values;
}

std::vector<Vec3> GltfFile::Vectors(int accessor) const {
    std::vector<Vec3> vectors;
    for (const glm::vec4 value : Values(accessor)) vectors.push_back(Mirror(Vec3(value)));
    return vectors;
}

std::vector<Quat> GltfFile::Rotations(int accessor) const {
    std::vector<Quat> rotations;
    for (const glm::vec4 value : Values(accessor)) rotations.push_back(MirrorRotation(value));
    return rotations;
}

std::vector<Mat4> GltfFile::Matrices(int accessor) const {
    constexpr std::size_t Cells = 16;
    const std::vector<float> numbers = Scalars(accessor);
    std::vector<Mat4> matrices;
    // Leftover numbers that do not fill a matrix are dropped.
    for (std::size_t i = 0; i + Cells <= numbers.size(); i += Cells) {
        matrices.push_back(Mirror(glm::make_mat4(&numbers[i])));
    }
    return matrices;
}

Placement GltfFile::PlacementOf(const tinygltf::Node& node) {
    Placement placement;
    if (node.matrix.size() == 16) {
        const Mat4 matrix = Mirror(Mat4(glm::make_mat4(node.matrix.data())));
        glm::mat3 axes(matrix);
        for (int axis = 0; axis < 3; ++axis) {
            // The columns' lengths become the scale and their directions the rotation. Lengths
            // carry no sign, so this expects a matrix without reflection or shear.
            placement.scale[axis] = glm::length(axes[axis]);
            axes[axis] = Normalized(axes[axis]);
        }
        placement.position = Vec3(matrix[3]);
        placement.rotation = glm::quat_cast(axes);
    }
    // Each of the three properties replaces its own part of the placement and leaves the others as
    // they were.
    if (node.translation.size() == 3) {
        placement.position = Mirror(Vec3(glm::make_vec3(node.translation.data())));
    }
    if (node.rotation.size() == 4) {
        placement.rotation = MirrorRotation(glm::make_vec4(node.rotation.data()));
    }
    // Not mirrored, because a size along x is the same on either side.
    if (node.scale.size() == 3) placement.scale = glm::make_vec3(node.scale.data());
    return placement;
}

}  // namespace kvr
