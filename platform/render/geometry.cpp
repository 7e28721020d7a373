#include "platform/render/geometry.h"

#include <algorithm>

namespace kvr {
namespace {

// A vertex held this firmly by one bone ignores the others.
constexpr float RigidWeight = 0.999f;

// Runs for every vertex of every frame, so it does without ToColor32's exact rounding.
Color32 Pack(Color color) {
    const auto byte = [](float level) {
        // Never negative here, and a byte one step off at 0.49999997 / 255 cannot be seen.
        // NOLINTNEXTLINE(bugprone-incorrect-roundings)
        return static_cast<std::uint8_t>((level > 0 ? std::min(level, 1.0f) : 0) * 255 + 0.5f);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

// There is no brighter than white here, and clipping a strong emission would bleach its hue. So it
// is scaled into range, and takes the place of most of the reflected light instead of adding to it.
constexpr float FullGlow = 0.85f;
constexpr float MaxWhiteHeat = 0.28f;
constexpr float ReflectedAtFullGlow = 0.32f;

float EmissionPeak(const Material& material) {
    const Color emission = material.emission;
    return material.shading == Shading::Lit ? std::max({emission.r, emission.g, emission.b}) : 0;
}

Color Glow(const Material& material) {
    const float excess = std::max(EmissionPeak(material), 1.0f);
    const float heat = std::min((excess - 1) * 0.45f, MaxWhiteHeat);
    return Lerp(material.emission.Shaded(1 / excess), Color::White(), heat).Shaded(FullGlow);
}

float Highlight(const Material& material) {
    return material.glossiness * Lerp(0.3f, 1, material.metallic);
}

// The inverse transpose up to a factor, which exists even for a flattened object.
glm::mat3 NormalMatrix(const Mat4& m) {
    const Vec3 x(m[0]), y(m[1]), z(m[2]);
    return {glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)};
}

// Onto the side of the model's box that the face looks at most.
Vec2 Project(const ModelSpace& space, Vec3 position, Vec3 normal) {
    const Vec3 at =
        (TransformPoint(space.fromObject, position) - space.bounds.min) * space.metersScale;
    const Vec3 facing = glm::abs(TransformDirection(space.fromObject, normal));
    if (facing.y >= std::max(facing.x, facing.z)) return {at.x, at.z};
    return {facing.x > facing.z ? at.z : at.x, at.y};
}

}  // namespace

Surface Surface::Of(const Renderer& renderer) {
    const Material& material = *renderer.material;
    return {.shading = material.shading,
            .texture = material.texture,
            .terrain = material.terrain,
            .blended = material.blended,
            .twoSided = material.twoSided,
            .depthTest = material.depthTest,
            .castShadows = renderer.CastsShadows()};
}

GeometryWriter::GeometryWriter(Geometry& into, const Renderer& renderer, const ViewAxes& view)
    : into(into),
      view(view),
      material(*renderer.material),
      modelSpace(renderer.modelSpace.get()),
      color(renderer.tint.value_or(material.color)
                .Shaded(Lerp(1, ReflectedAtFullGlow, EmissionPeak(material)))),
      prototype{.position = Vec3(0),
                .normal = -view.forward,
                .uv = Vec2(0),
                .color = Pack(color),
                .glow = Pack(Glow(material).WithAlpha(Highlight(material)))} {}

std::span<DrawVertex> GeometryWriter::Append(const Mesh& mesh) {
    const auto first = static_cast<std::uint32_t>(into.vertices.size());
    const std::size_t firstIndex = into.indices.size();
    into.indices.insert(into.indices.end(), mesh.indices.begin(), mesh.indices.end());
    for (std::uint32_t& index : std::span(into.indices).subspan(firstIndex)) index += first;

    into.vertices.resize(first + mesh.positions.size(), prototype);
    const std::span vertices = std::span(into.vertices).subspan(first);
    if (modelSpace) {
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            vertices[i].uv =
                Project(*modelSpace, mesh.positions[i], mesh.normals[i]) * material.textureScale;
        }
    } else if (material.texture || material.terrain) {
        for (std::size_t i = 0; i < mesh.uvs.size(); ++i) {
            vertices[i].uv = mesh.uvs[i] * material.textureScale;
        }
    }
    if (material.vertexColors) {
        // Neighbours mostly share their colour.
        for (std::size_t i = 0; i < mesh.colors.size(); ++i) {
            const bool repeats = i > 0 && mesh.colors[i] == mesh.colors[i - 1];
            vertices[i].color = repeats ? vertices[i - 1].color : Pack(mesh.colors[i] * color);
        }
    }
    return vertices;
}

void GeometryWriter::AddMesh(const Mesh& mesh, const Mat4& toWorld) {
    const std::span vertices = Append(mesh);
    const Mat4 points = toWorld;
    const glm::mat3 normals = NormalMatrix(toWorld);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i].position = TransformPoint(points, mesh.positions[i]);
        vertices[i].normal = normals * mesh.normals[i];
    }
}

void GeometryWriter::AddSkinnedMesh(const Mesh& mesh, std::span<const Mat4> boneToWorld) {
    const std::span vertices = Append(mesh);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const auto place = [&](const Mat4& toWorld) {
            const Vec3 position = TransformPoint(toWorld, mesh.positions[i]);
            vertices[i].normal = TransformDirection(toWorld, mesh.normals[i]);
            vertices[i].position = position;
        };
        const auto& [bones, weights] = mesh.skin[i];
        if (weights[0] >= RigidWeight) {
            place(boneToWorld[bones[0]]);
            continue;
        }
        Mat4 mix(0);
        for (std::size_t k = 0; k < bones.size(); ++k) mix += boneToWorld[bones[k]] * weights[k];
        place(mix);
    }
}

void GeometryWriter::AddStrip(std::span<const Vec3> points, Color stripColor) {
    const auto first = static_cast<std::uint32_t>(into.vertices.size());
    DrawVertex vertex = prototype;
    vertex.color = Pack(color * stripColor);
    for (const Vec3 point : points) {
        vertex.position = point;
        into.vertices.push_back(vertex);
    }
    // A strip may fold over itself, so each triangle is wound towards the camera by itself.
    for (std::uint32_t i = 0; i + 2 < points.size(); ++i) {
        const Vec3 face = glm::cross(points[i + 1] - points[i], points[i + 2] - points[i]);
        const std::uint32_t flip = glm::dot(face, view.forward) > 0 ? 1 : 0;
        const std::uint32_t at = first + i;
        into.indices.insert(into.indices.end(), {at, at + 1 + flip, at + 2 - flip});
    }
}

}  // namespace kvr
