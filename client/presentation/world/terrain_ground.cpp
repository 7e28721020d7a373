/*
 * Makes the flat grid, the splatmap and the material of a blended ground. BuildTerrainMaterial
 * loads four layers and calls BuildSplatmap, which stamps lanes, points of interest, walls and
 * bases into one channel each. The grid is built separately, and its texture coordinates are in
 * world units, so the tiling is left to the material.
 */
#include "client/presentation/world/terrain_ground.h"

#include <algorithm>

#include <fmt/core.h>

#include "client/presentation/bridge/sim_bridge.h"
#include "client/presentation/world/ground_shapes.h"
#include "client/presentation/world/surface_materials.h"
#include "platform/app/log.h"
#include "sim/engine/match.h"

namespace kvr {
namespace {

constexpr std::uint32_t GridCells = 160;
constexpr int SplatSide = 256;

// A weight is full up to `near` and gone from `far` on.
struct Falloff {
    float near;
    float far;
};

// Raises one channel around the segment. Only the texels within reach are visited.
void Stamp(Image& splat, std::uint8_t Color32::*channel, float span, const Segment& shape,
           Falloff falloff) {
    const float texel = span / SplatSide;
    const Bounds reach = Bounds::Around(std::array{shape.a, shape.b}).Grown(falloff.far);
    // Clamped, so that a shape near the border of the map stays within the image.
    const auto index = [&](float at) { return Clamp(FloorToInt(at / texel), 0, SplatSide - 1); };
    for (int row = index(reach.min.z), lastRow = index(reach.max.z); row <= lastRow; ++row) {
        for (int column = index(reach.min.x), last = index(reach.max.x); column <= last; ++column) {
            const float distance =
                std::sqrt(shape.DistanceSq(Flat(Vec3(column, 0, row) + 0.5f) * texel));
            // For a lane, {4.5, 7}, a texel centre 5.75 away is halfway down the slope, and gets
            // weight 0.5 and level 127.
            const float weight = SmoothStep(1, 0, InverseLerp(falloff.near, falloff.far, distance));
            std::uint8_t& level = splat.At(column, row).*channel;
            // The greater level wins, so overlapping shapes do not add up and their order does not
            // matter.
            level = std::max(level, static_cast<std::uint8_t>(weight * 255));
        }
    }
}

// A point is a segment of no length, so that Stamp serves both.
Segment At(SimVec2 point) {
    return {SimBridge::ToWorld(point), SimBridge::ToWorld(point)};
}

std::vector<SimVec2> PointsOfInterest(const MapSpec& map) {
    std::vector<SimVec2> points = JungleSitesOfDefaultMap();
    points.insert(points.end(), {map.BaronPit, map.DragonPit});
    return points;
}

// Warns about each missing file and returns null, so the caller can go on with the other layers.
TextureRef LoadTerrainTex(const PlanetTheme& tema, std::string_view nome, std::string_view sufixo) {
    const std::string path = fmt::format("Textures/{}/{}_{}", tema.Pasta, nome, sufixo);
    TextureRef texture = LoadTiling(path);
    if (!texture) {
        Log::Warning(fmt::format("[Tema {}] textura de terreno ausente: {}", tema.Id, path));
    }
    return texture;
}

TerrainLayer LoadTerrainLayer(const PlanetTheme& tema, std::string_view nome) {
    return {.albedo = LoadTerrainTex(tema, nome, "albedo"),
            .relief = LoadTerrainTex(tema, nome, "nrm")};
}

}  // namespace

// All four layer names are needed, as well as a tile above zero.
bool HasBlendedTerrain(const PlanetTheme& tema) {
    return tema.TerrainTile > 0.001f && !tema.TerrainLichen.empty() && !tema.TerrainPath.empty() &&
           !tema.TerrainArena.empty() && !tema.TerrainRock.empty();
}

MeshRef BuildGroundMesh(float span) {
    constexpr std::uint32_t Stride = GridCells + 1;
    Mesh mesh{.name = "TerrainPbr"};
    for (std::uint32_t row = 0; row <= GridCells; ++row) {
        for (std::uint32_t column = 0; column <= GridCells; ++column) {
            const Vec2 at = Vec2(column, row) * span / static_cast<float>(GridCells);
            mesh.positions.emplace_back(at.x, 0, at.y);
            mesh.uvs.push_back(at);
            // The last row and column only close the cells before them.
            if (row == GridCells || column == GridCells) continue;
            const std::uint32_t v = row * Stride + column;
            // Two triangles that share a diagonal. The first cell gives 0, 161, 1 and 1, 161, 162.
            mesh.indices.insert(mesh.indices.end(),
                                {v, v + Stride, v + 1, v + 1, v + Stride, v + Stride + 1});
        }
    }
    return MakeMesh(std::move(mesh));
}

// Each kind of shape has its own channel, so a wall beside a lane leaves the lane's weight as it
// was.
Image BuildSplatmap(const Match& match) {
    const MapSpec& map = match.Map();
    const float span = SimBridge::ToFloat(map.Size);
    Image splat(SplatSide, SplatSide);
    for (const Segment& lane : LaneSegmentsOf(match))
        Stamp(splat, &Color32::r, span, lane, {4.5f, 7});
    for (const SimVec2 point : PointsOfInterest(map))
        Stamp(splat, &Color32::g, span, At(point), {3, 5.5f});
    for (const WorldWall& wall : WallsOf(match)) Stamp(splat, &Color32::b, span, wall, {2, 4.5f});
    for (const TeamSide side : PlayingSides)
        Stamp(splat, &Color32::a, span, At(map.Base(side)), {6, 10});
    return splat;
}

MaterialRef BuildTerrainMaterial(const Match& match, const PlanetTheme& tema) {
    TerrainLayers layers{.base = LoadTerrainLayer(tema, tema.TerrainLichen),
                         .path = LoadTerrainLayer(tema, tema.TerrainPath),
                         .arena = LoadTerrainLayer(tema, tema.TerrainArena),
                         .rock = LoadTerrainLayer(tema, tema.TerrainRock),
                         .splat = std::make_shared<Texture>(BuildSplatmap(match)),
                         .span = SimBridge::ToFloat(match.Map().Size) * tema.TerrainTile};
    // Only a missing albedo is an error here; a missing relief has had its warning. The material
    // is returned in either case.
    if (!layers.base.albedo || !layers.path.albedo || !layers.arena.albedo || !layers.rock.albedo) {
        Log::Error(
            fmt::format("[Bioma] uma ou mais texturas de terreno não carregaram "
                        "(Resources/Textures/{}/<nome>_albedo). O chão fica preto onde faltar.",
                        tema.Pasta));
    }
    // The layers' span was multiplied by the same tile as textureScale. Change both together, or
    // the splatmap no longer fits the map.
    return MakeMaterial({.shading = Shading::Terrain,
                         .glossiness = 0,
                         .textureScale = tema.TerrainTile,
                         .terrain = std::make_shared<TerrainLayers>(std::move(layers))});
}

}  // namespace kvr
