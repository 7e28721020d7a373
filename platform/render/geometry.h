// World-space triangles with their material folded into the vertices, so that renderers of any
// colour can share one draw call. Internal to the renderer.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/renderer.h"

namespace kvr {

struct DrawVertex {
    Vec3 position;
    Vec3 normal;  // of any length
    Vec2 uv;
    Color32 color;
    Color32 glow;  // the emission; alpha is the strength of the highlight
};

struct Geometry {
    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;
};

// The part of a material that cannot be folded into vertices.
struct Surface {
    Shading shading = Shading::Lit;
    TextureRef texture;
    std::shared_ptr<const TerrainLayers> terrain;
    bool blended = false;
    bool twoSided = false;
    bool depthTest = true;
    bool castShadows = false;
    bool veiled = false;

    static Surface Of(const Renderer& renderer);
    bool operator==(const Surface&) const = default;
};

// The camera's axes in the world.
struct ViewAxes {
    Vec3 right = WorldRight;
    Vec3 up = WorldUp;
    Vec3 forward = WorldForward;
};

// Appends one renderer's triangles.
class GeometryWriter {
public:
    GeometryWriter(Geometry& into, const Renderer& renderer, const ViewAxes& view);

    const ViewAxes& View() const { return view; }

    void AddMesh(const Mesh& mesh, const Mat4& toWorld);
    void AddSkinnedMesh(const Mesh& mesh, std::span<const Mat4> boneToWorld);

    // A triangle strip that faces the camera: its points alternate between the two edges.
    void AddStrip(std::span<const Vec3> points, Color color = Color::White());

private:
    std::span<DrawVertex> Append(const Mesh& mesh);

    Geometry& into;
    const ViewAxes& view;
    const Material& material;
    const ModelSpace* modelSpace;
    Color color;
    DrawVertex prototype;
};

}  // namespace kvr
