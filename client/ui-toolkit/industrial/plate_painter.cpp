#include "client/ui-toolkit/industrial/plate_painter.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "client/ui-toolkit/industrial/sprite_cache.h"
#include "client/ui-toolkit/industrial/supersampler.h"

namespace kvr {
namespace {

using Geometry = IndustrialPanelGeometry::Geometry;
using Mesh = IndustrialPanelGeometry::Mesh;
using Region = IndustrialPanelGeometry::Region;

// Plate units that one repeat of the surface covers at a texel scale of 1.
constexpr float TileUnits = 256;

// Farther than this from the outline the face has no wear or shadow, and a far cheaper shader.
constexpr float BorderUnits = 22;

// Brightness under the fixed lamp at the upper left; 1 for a surface that faces the viewer.
float Light(const glm::vec3& normal) {
    static const glm::vec3 lamp = glm::normalize(glm::vec3(-0.38f, 0.72f, -0.58f));
    constexpr float Ambient = 0.26f;
    return Ambient + (1 - Ambient) * std::max(0.0f, glm::dot(normal, lamp)) / -lamp.z;
}

// The side wall and the back never show, which is why no depth buffer is needed.
template <class Visit>
void ForEachVisibleTriangle(const Mesh& mesh, Visit visit) {
    for (std::size_t i = 0; i < mesh.Indices.size(); i += 3) {
        if (mesh.Vertices[mesh.Indices[i]].normal.z < -1e-4f) {
            visit(std::span(mesh.Indices).subspan(i, 3));
        }
    }
}

// The picture is this many plate units across, to leave room for the head's shadow.
constexpr float BoltPictureUnits = 2 * IndustrialPanelGeometry::BoltRadius + 4;

Image PaintBolt(int side) {
    const Mesh& head = IndustrialPanelGeometry::BoltHead();
    Supersampler picture(side, side);
    const auto fill = [&](std::span<const std::uint16_t> indices, float grow, Vec2 shift,
                          float level) {
        Triangle2D triangle;
        for (int k = 0; k < 3; ++k) {
            const glm::vec3& at = head.Vertices[indices[k]].position;
            triangle[k] = (Vec2(at.x, -at.y) * grow + shift) / BoltPictureUnits + 0.5f;
        }
        picture.Fill(triangle, level);
    };
    ForEachVisibleTriangle(head, [&](auto indices) { fill(indices, 1.14f, {0.35f, 0.7f}, 0.04f); });
    ForEachVisibleTriangle(head, [&](auto indices) {
        const auto& first = head.Vertices[indices[0]];
        const float light = Light(first.normal);
        fill(indices, 1, {}, first.region == Region::Socket ? 0.05f : 0.5f * light * light);
    });
    return picture.Resolve();
}

class PlatePainter {
public:
    PlatePainter(const Geometry& geometry, const PlateMaterial& material, const PlateDraw& draw)
        : geometry(geometry),
          material(material),
          draw(draw),
          pixels(gui::SnapToPixels(draw.pixels)),
          pixelsPerUnit(draw.pixels.width / geometry.Size.x),
          tile(material.texelScale / TileUnits),
          surfaceOffset(glm::fract(draw.seed * Vec2(0.37f, 0.61f))) {}

    void Paint() const {
        if (std::min(geometry.Size.x, geometry.Size.y) > 3 * BorderUnits) {
            PaintBody(/*hollow=*/true);
            PaintMiddle();
        } else {
            PaintBody(/*hollow=*/false);
        }
        PaintBolts();
    }

private:
    // Distances from the nearest edges are kept exactly, so all four rims get the same pixels.
    Vec2 PixelOf(Vec2 place) const {
        const Vec2 down(place.x, -place.y);
        const Vec2 fromEdge = (geometry.Size / 2.0f - glm::abs(down)) * pixelsPerUnit;
        return pixels.Center() + glm::sign(down) * (pixels.Size() / 2.0f - fromEdge);
    }

    // A little more light falls on the top of a plate than on its foot.
    Color ColorAt(Vec2 place, float light) const {
        return draw.tint.Shaded(light * (1 + 0.16f * place.y / geometry.Size.y));
    }

    gui::Vertex VertexAt(Vec2 place, float light) const {
        return {PixelOf(place), place * tile + surfaceOffset, ColorAt(place, light), place};
    }

    Vec2 MiddleCorner(Vec2 toward) const {
        return glm::sign(toward) * (geometry.Size / 2.0f - BorderUnits);
    }

    // Hollow, each triangle of the face's fan stops short at the middle's rectangle.
    void PaintBody(bool hollow) const {
        const float glint = (1 - material.paintRoughness) * 0.5f;
        gui::Painter::Use(
            {.shader = "plate_border",
             .texture = material.surface.get(),
             .values = {glm::vec4(geometry.Size / 2.0f, geometry.Cut, pixelsPerUnit),
                        {material.steel.r, material.steel.g, material.steel.b, glint},
                        {material.wear, material.edgePresence, material.relief, draw.coreExposure}},
             .clip = draw.clip});
        const auto& vertices = geometry.Body.Vertices;
        ForEachVisibleTriangle(geometry.Body, [&](auto indices) {
            const auto& first = vertices[indices[0]];
            const Vec2 a(vertices[indices[1]].position);
            const Vec2 b(vertices[indices[2]].position);
            const float light = Light(first.normal);
            if (hollow && first.region == Region::Face) {
                Fan({MiddleCorner(a), a, b, MiddleCorner(b)}, light);
            } else {
                Fan({Vec2(first.position), a, b}, light);
            }
        });
    }

    void PaintMiddle() const {
        gui::Painter::Use({.shader = "plate_middle",
                           .texture = material.surface.get(),
                           .blended = false,
                           .clip = draw.clip});
        Fan({MiddleCorner({-1, 1}), MiddleCorner({1, 1}), MiddleCorner({1, -1}),
             MiddleCorner({-1, -1})},
            draw.coreExposure);
    }

    void Fan(std::initializer_list<Vec2> places, float light) const {
        static constexpr std::uint16_t Indices[] = {0, 1, 2, 0, 2, 3};
        std::array<gui::Vertex, 4> vertices;
        std::ranges::transform(places, vertices.begin(),
                               [&](Vec2 place) { return VertexAt(place, light); });
        gui::Painter::Triangles(vertices, std::span(Indices).first(3 * (places.size() - 2)));
    }

    void PaintBolts() const {
        if (geometry.Bolts.empty()) return;
        static SpriteCache pictures;
        const int side = Clamp(RoundToInt(BoltPictureUnits * pixelsPerUnit), 1, 128);
        gui::Painter::Use({.shader = "textured",
                           .texture = &pictures.Get({side}, [&] { return PaintBolt(side); }),
                           .sampling = gui::Sampling::Nearest,
                           .clip = draw.clip});
        const Color steel = (material.steel * draw.tint).Shaded(1.4f);
        for (const Vec2 bolt : geometry.Bolts) {
            const Rect box = gui::SnapToPixels(Rect::Around(PixelOf(bolt), side, side));
            gui::Painter::Quad(box, {0, 1, 1, -1}, steel);
        }
    }

    const Geometry& geometry;
    const PlateMaterial& material;
    const PlateDraw& draw;
    Rect pixels;
    float pixelsPerUnit;
    float tile;
    Vec2 surfaceOffset;
};

}  // namespace

void PaintPlate(const Geometry& geometry, const PlateMaterial& material, const PlateDraw& draw) {
    PlatePainter(geometry, material, draw).Paint();
}

}  // namespace kvr
