/*
 * Turns a match's map data and the current theme into scene objects: moat, ground, river, lanes,
 * bases, walls, decoration and a spotlight over both pits. The work is one pass of Builder::Build,
 * whose steps share the match, the root object, the theme and the map's side length in world
 * units. Map.SeparateFountains chooses between two looks: team discs with jungle decor, or
 * industrial pads with islands and district models. Flat pieces overlap freely and small
 * differences in height decide which one shows, so a change to one height must be checked against
 * its neighbours.
 */
#include "client/presentation/world/procedural_battlefield.h"

#include <algorithm>
#include <numbers>

#include <fmt/core.h>

#include "client/presentation/bridge/sim_bridge.h"
#include "client/presentation/units/team_colors.h"
#include "client/presentation/world/decor_placement.h"
#include "client/presentation/world/ground_shapes.h"
#include "client/presentation/world/map_model_builder.h"
#include "client/presentation/world/map_model_loader.h"
#include "client/presentation/world/surface_materials.h"
#include "client/presentation/world/terrain_ground.h"
#include "platform/app/log.h"
#include "platform/render/light.h"
#include "sim/engine/map_layout.h"
#include "sim/engine/match.h"

namespace kvr {
namespace {

// Walls inside this band are islands on a map with separate fountains, whatever its size.
constexpr float IslandLow = 2;
constexpr float IslandHigh = 142;

constexpr std::string_view DistrictModels[] = {
    "global-maquina-transformador-aletas", "global-maquina-separador-magnetico",
    "global-cobertura-maquinas-mortas", "global-bloqueador-monolito-escoria"};

// The cache is static, so it outlives the Builder and is shared by later builds in the same run.
const MaterialRef& Plain(Color color) {
    static ColorMaterials worldMats(0.1f);
    return worldMats.Of(color);
}

const MaterialRef& Glowing(Color color) {
    static ColorMaterials emissiveWorldMats(0.28f, 0.72f);
    return emissiveWorldMats.Of(color);
}

// Both limits move one float step towards each other, so a coordinate of exactly 2 or 142 lies
// outside the band whether or not Within counts its own limits.
bool IsIsland(const WorldWall& wall) {
    return wall.Within(std::nextafter(IslandLow, IslandHigh),
                       std::nextafter(IslandHigh, IslandLow));
}

// Each edge of the outline adds its own seven vertices: four for the side and three for a slice of
// the top that meets the wall's middle. Corners are repeated so that side and top keep separate
// colours. The slices cover the top because the middle sees the whole of a convex outline. There
// is no underside. An outline of 40 points gives 280 vertices and 360 indices.
MeshRef IslandMesh(const WorldWall& wall, const Outline& outline) {
    constexpr Color Side{0.28f, 0.30f, 0.30f};
    constexpr Color Top{0.48f, 0.46f, 0.39f};
    const Vec3 up = WorldUp * wall.height;
    Mesh mesh{.name = "Footprint industrial"};
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec3 from = outline[i];
        const Vec3 to = outline[(i + 1) % outline.size()];
        // Must be read before the insert: it is the index of this edge's first vertex, 0 for the
        // first edge, 7 for the second.
        const auto first = static_cast<std::uint32_t>(mesh.positions.size());
        mesh.positions.insert(mesh.positions.end(), {from, from + up, to + up, to,
                                                     wall.Middle() + up, to + up, from + up});
        mesh.colors.insert(mesh.colors.end(), {Side, Side, Side, Side, Top, Top, Top});
        for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3, 4, 5, 6})
            mesh.indices.push_back(first + corner);
    }
    return MakeMesh(std::move(mesh));
}

class Builder {
public:
    Builder(const Match& match, SceneObject& root) : match(match), map(match.Map()), root(root) {}

    void Build() {
        // A slab 5% wider than the map, so it shows as a border of 2.5% of the span on every side.
        // Its top is at -1.2 + 0.3 = -0.9, below the ground's top at 0.
        Solid(
            "Moat", Shape::Cube, Plain(tema.SoloBorda),
            {.position = {span / 2, -1.2f, span / 2}, .scale = {1.05f * span, 0.6f, 1.05f * span}});
        BuildGround();
        BuildRiver(SimBridge::ToFloat(MapLayout::RiverHalfWidth()));
        for (const LanePath& path : match.LanePaths())
            BuildLane(path, map.SeparateFountains ? 8 : 5.2f);
        for (const TeamSide side : PlayingSides) {
            map.SeparateFountains ? BuildIndustrialBase(side) : BuildBase(side);
        }
        DecorPlacement decor(match);
        decor.BuildBushes();
        if (!map.SeparateFountains) decor.BuildJungleDecor();
        for (const WorldWall& wall : WallsOf(match)) BuildWall(wall);
        decor.BuildDecors();
        SpawnHolofoteExtracao(map.BaronPit, "HolofoteObjetivoA");
        SpawnHolofoteExtracao(map.DragonPit, "HolofoteObjetivoB");
        map.SeparateFountains ? BuildIndustrialDistricts() : decor.BuildAtmosphericDecors();
    }

private:
    // Everything made with these two lies on the ground, and shades nothing.
    SceneObject& Floor(std::string name, MeshRef mesh, MaterialRef material,
                       const Placement& placement = {}) {
        SceneObject& piece = CreateMeshObject(std::move(name), &root, std::move(mesh),
                                              std::move(material), placement);
        piece.Get<Renderer>()->castShadows = false;
        return piece;
    }

    SceneObject& Solid(std::string name, Shape shape, MaterialRef material,
                       const Placement& placement) {
        return Floor(std::move(name), ShapeMesh(shape), std::move(material), placement);
    }

    void BuildGround() {
        if (HasBlendedTerrain(tema)) {
            Floor("Ground", BuildGroundMesh(span), BuildTerrainMaterial(match, tema));
        } else {
            Solid("Ground", Shape::Cube, Plain(tema.Solo),
                  {.position = {span / 2, -0.5f, span / 2}, .scale = {span, 1, span}});
        }
    }

    // The layers narrow as they rise, so the lower ones stay visible as borders. A half width of 3
    // gives a rim of 3 at height 0.048, a channel of 2.58 at 0.058 and a flow of 0.13 at 0.067. A
    // half width of zero or less means no river.
    void BuildRiver(float halfWidth) {
        if (halfWidth <= 0) return;
        BuildRiverLayer("CoolantChannelRim", halfWidth,
                        Plain(Lerp(tema.RotaBorda, Color::Black(), 0.24f)), 0.048f);
        BuildRiverLayer("CoolantChannel", std::max(0.2f, halfWidth - 0.42f),
                        Plain(Lerp(tema.Rio, Color::Black(), 0.28f)), 0.058f);
        if (map.SeparateFountains) return;
        BuildRiverLayer("CoolantFlow", 0.13f, Glowing(Lerp(tema.Rio, Color::White(), 0.3f)),
                        0.067f);
    }

    void BuildRiverLayer(const std::string& name, float halfWidth, MaterialRef material, float y) {
        // The river follows the diagonal x + z = span. Moving q along a map edge moves only q /
        // sqrt(2) away from that diagonal, hence the factor: a half width of 3 needs q = 4.24. The
        // six points are the band cut off at the two map corners, a convex shape that a fan from
        // the first point can fill.
        const float q = halfWidth * std::numbers::sqrt2_v<float>;
        Mesh mesh{.name = name + "Mesh",
                  .positions = {{0, y, span - q},
                                {0, y, span},
                                {q, y, span},
                                {span, y, q},
                                {span, y, 0},
                                {span - q, y, 0}},
                  .indices = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5}};
        for (const Vec3 point : mesh.positions)
            mesh.uvs.emplace_back(point.x / span, point.z / span);
        Floor(name, MakeMesh(std::move(mesh)), std::move(material));
    }

    // Strips and marks run the full length between two path points; only the modelled floor is
    // trimmed. A path with fewer than two points draws nothing.
    void BuildLane(const LanePath& path, float width) {
        const auto point = [&](std::size_t i) { return SimBridge::ToWorld(path[i]); };
        // The tiled floor stops short of the joints, which have a piece of their own.
        const auto trim = [&](std::size_t i) {
            // With a width of 8, the floor stops 0.96 short of the path's first and last points
            // and 3.36 short of a joint.
            return width * (i == 0 || i + 1 == path.size() ? 0.12f : 0.42f);
        };
        for (std::size_t i = 1; i < path.size(); ++i) {
            const Segment lane{point(i - 1), point(i)};
            LaneStrip(lane, width + 0.35f, tema.RotaBorda, 0.064f);
            LaneStrip(lane, 0.72f * width, Lerp(tema.RotaBorda, tema.Rota, 0.42f), 0.078f);
            BuildLaneSafetyMarks(lane, width);
            MapModelBuilder::BuildLaneSegment(lane.a + lane.Direction() * trim(i - 1),
                                              lane.b - lane.Direction() * trim(i), width);
            // A joint needs the points before and after it, so it is placed from the second
            // segment on, at that segment's start. The ends of the path get none.
            if (i > 1) MapModelBuilder::BuildLaneJoint(lane.a, point(i - 2), lane.b, width);
        }
    }

    // The height is that of the slab's middle, and the slab is 0.045 thick. The edge strip at
    // 0.064 thus tops out at 0.0865, and the narrower one at 0.078 reaches 0.1005, which keeps it
    // visible above the edge strip and both above the river.
    void LaneStrip(const Segment& lane, float width, Color color, float visualY) {
        Solid("Lane", Shape::Cube, Plain(color),
              {lane.Middle() + WorldUp * visualY,
               LookRotation(lane.Direction()),
               {width, 0.045f, lane.Length()}});
    }

    void BuildLaneSafetyMarks(const Segment& lane, float width) {
        constexpr Color Amber{0.72f, 0.43f, 0.1f};
        if (lane.Length() < 2) return;
        // One pair for every full 8 units, but at least one. Dividing by pairs + 1 keeps them off
        // the ends: a lane of 20 gets two pairs, at 6.67 and 13.33.
        const float pairs = std::max(std::floor(lane.Length() / 8), 1.0f);
        for (float k = 1; k <= pairs; ++k) {
            const Vec3 center = Lerp(lane.a, lane.b, k / (pairs + 1)) + WorldUp * 0.102f;
            for (const float side : {-1, 1}) {
                Solid("LaneSafetyMark", Shape::Cube, Glowing(Amber),
                      {center + LeftOf(lane.Direction()) * (0.43f * width * side),
                       LookRotation(lane.Direction()),
                       {0.22f, 0.025f, 1.55f}});
            }
        }
    }

    void BuildWall(const WorldWall& wall) {
        if (map.SeparateFountains && IsIsland(wall)) return BuildSolidIsland(wall);
        // Ends less than 0.01 apart give no usable direction, so this case has to leave before
        // Direction is called below.
        if (LengthSq(wall.b - wall.a) <= 0.0001f) {
            MapModelBuilder::BuildBoulder(wall.Middle(), wall.halfWidth, 3.4f);
            return;
        }
        // A perimeter wall is drawn inside the map, and shortened so that the corners do not cross.
        const auto inward = [&](float a, float b) {
            // Both ends must be within 0.01 of the edge; a wall that only touches it with one end
            // is not moved. For a wall along x = 0 with half width 1, the shift is +1 in x and 0
            // in z.
            const auto on = [&](float edge) {
                return std::max(std::abs(a - edge), std::abs(b - edge)) < 0.01f;
            };
            return on(0) ? wall.halfWidth : on(span) ? -wall.halfWidth : 0;
        };
        const float thickness = 2 * wall.halfWidth;
        const Vec3 shift(inward(wall.a.x, wall.b.x), 0, inward(wall.a.z, wall.b.z));
        // The exact comparison works because inward gives a plain 0 for walls off the perimeter.
        // Those keep their full length; a perimeter wall 2 thick loses 1.1 at both ends.
        const Vec3 trim = shift == Vec3(0) ? Vec3(0) : wall.Direction() * (0.55f * thickness);
        MapModelBuilder::BuildWallSegment(wall.a + shift + trim, wall.b + shift - trim, thickness);
    }

    void BuildSolidIsland(const WorldWall& wall) {
        // The outline is already in world coordinates, so the object takes no placement. It starts
        // without a material, and PaintAtlas has to follow.
        SceneObject& island = CreateMeshObject(
            "SolidIsland", &root, IslandMesh(wall, StadiumOutline(wall.a, wall.b, wall.halfWidth)),
            nullptr);
        MapModelLoader::PaintAtlas(&island);
        // Lifted 0.035 off the island's top so that the two surfaces do not coincide.
        const Vec3 rim = WorldUp * (wall.height + 0.035f);
        AddRing(island, "Borda de contenção",
                StadiumOutline(wall.a + rim, wall.b + rim, wall.halfWidth), 0.14f,
                {0.64f, 0.48f, 0.23f});
    }

    void BuildIndustrialDistricts() {
        std::size_t taken = 0;
        for (const WorldWall& wall : WallsOf(match)) {
            if (!wall.Within(IslandLow, IslandHigh)) continue;
            // The count advances only for walls inside the band, and halving it gives neighbours
            // in the list the same model: walls 0 and 1 take the first, 2 and 3 the second, and
            // wall 8 starts over.
            const std::string_view model = DistrictModels[taken++ / 2 % std::size(DistrictModels)];
            // Scaling by the diagonal makes the footprint fit at any rotation: it becomes 1.8 half
            // widths, inside the wall's full width of 2. A half width of 5 and a diagonal of 3
            // give a scale of 3. The lower bound prevents a division by zero.
            const float diagonal =
                std::max(glm::length(Flat(MapModelLoader::TamanhoNativo(model))), 0.01f);
            MapModelBuilder::BuildProp(model, wall.Middle() + WorldUp * wall.height,
                                       1.8f * wall.halfWidth / diagonal,
                                       LookRotation(wall.Direction()));
        }
        BuildObjectiveCourt(map.BaronPit, "Pátio de extração", {0.66f, 0.43f, 0.17f});
        BuildObjectiveCourt(map.DragonPit, "Subestação", {0.35f, 0.61f, 0.65f});
        Log::Info(fmt::format("[Mapa] {} navegação={} fonte separada, sólidos autoritativos",
                              map.Id, match.NavigationIdentity()));
    }

    // Its discs follow the watching side, as the rings of a map with separate fountains do.
    void BuildBase(TeamSide side) {
        const auto disc = [&](const char* name, float diameter, float height, float y, float share,
                              float gray) {
            // Scaling and adding colours changes their alpha too, so it is set back to 1.
            const auto shade = [&](Color team) {
                return (team * share + Color::Gray(gray)).WithAlpha(1);
            };
            SceneObject& piece = Solid(name, Shape::Cylinder, Plain(shade(Team1Color)),
                                       {.position = SimBridge::ToWorld(map.Base(side), y),
                                        .scale = {diameter, height / 2, diameter}});
            // SideMarking holds a colour for either side, so the disc has to stay a separate
            // object instead of being merged with others.
            piece.Get<Renderer>()->mergeable = false;
            piece.Add<SideMarking>(side, shade(Team1Color), shade(Team2Color));
        };
        // The smaller disc must end higher to be seen: the tops are at 0.05 + 0.1 = 0.15 and 0.09
        // + 0.08 = 0.17.
        disc("Base", 20, 0.2f, 0.05f, 0.14f, 0.1f);
        disc("BaseRing", 13, 0.16f, 0.09f, 0.2f, 0.14f);
        MapModelBuilder::BuildFountain(SimBridge::ToWorld(map.Base(side)));
    }

    // The fountain's pad lies 0.01 above the nexus pad, so it wins where the two overlap, and both
    // rings lie above both pads. The reactor ring is 70% grey; the others keep the full team
    // colour.
    void BuildIndustrialBase(TeamSide side) {
        const SimVec2 nexus = map.Base(side);
        const SimVec2 fountain = map.Fountain(side);
        IndustrialPad("Pátio do Nexus", SimBridge::ToWorld(nexus, 0.035f), 11,
                      {0.26f, 0.27f, 0.27f});
        SideRing("Área do reator", side, SimBridge::ToWorld(nexus, 0.055f), 9.5f, 0.7f, 0.12f);
        IndustrialPad("Doca de manutenção", SimBridge::ToWorld(fountain, 0.045f), 6,
                      {0.2f, 0.24f, 0.25f});
        SideRing("Limite de cura e defesa", side, SimBridge::ToWorld(fountain, 0.075f), 6, 0,
                 0.18f);
        MapModelBuilder::BuildFountain(SimBridge::ToWorld(fountain));
        for (int slot = 0; slot < 5; ++slot) {
            SideRing(fmt::format("Berço {} {}", side == TeamSide::Team1 ? "Team1" : "Team2", slot),
                     side, SimBridge::ToWorld(map.HeroSpawn(side, slot), 0.12f), 0.65f, 0, 0.08f);
        }
    }

    void BuildObjectiveCourt(SimVec2 point, const std::string& name, Color accent) {
        IndustrialPad(name, SimBridge::ToWorld(point, 0.07f), 8.5f, {0.25f, 0.25f, 0.23f});
        IndustrialRing(name + " limite", SimBridge::ToWorld(point, 0.09f), 8.1f, accent, 0.16f);
        IndustrialRing(name + " núcleo", SimBridge::ToWorld(point, 0.095f), 3.4f, accent, 0.08f);
    }

    // The fan is built around the origin and moved by its placement, while the rings below have
    // the centre in their outline. Adding a placement to those would move them twice.
    void IndustrialPad(const std::string& name, Vec3 center, float radius, Color color) {
        Floor(name, FanMesh(name, CircleOutline(Vec3(0), radius, CirclePoints)), Plain(color),
              {.position = center});
    }

    // In the colour of the watching side when it is `side`'s, in the rival colour otherwise;
    // `greyed` is the share of grey mixed in.
    void SideRing(std::string name, TeamSide side, Vec3 center, float radius, float greyed,
                  float width) {
        const auto shade = [&](Color color) { return Lerp(color, Color::Gray(0.5f), greyed); };
        AddSideRing(root, std::move(name), CircleOutline(center, radius, CirclePoints), width, side,
                    shade(Team1Color), shade(Team2Color));
    }

    void IndustrialRing(std::string name, Vec3 center, float radius, Color color, float width) {
        AddRing(root, std::move(name), CircleOutline(center, radius, CirclePoints), width, color);
    }

    void SpawnHolofoteExtracao(SimVec2 pit, std::string nome) {
        // Hung 10 above the pit, so the range of 18 reaches the ground with some to spare.
        root.AddChild(std::move(nome), {SimBridge::ToWorld(pit, 10), Euler(75, 0, 0)})
            .Add<Light>(LightSettings{.kind = LightKind::Spot,
                                      .color = {0.98f, 0.7f, 0.22f},
                                      .intensity = 3.5f,
                                      .range = 18,
                                      .coneDegrees = 40,
                                      .shadowStrength = 1});
    }

    static constexpr int CirclePoints = 64;

    const Match& match;
    const MapSpec& map;
    SceneObject& root;
    const PlanetTheme& tema = MapModelLoader::Theme();
    // Members are initialised in the order of declaration, so this must stay below map, which it
    // reads.
    const float span = SimBridge::ToFloat(map.Size);
};

}  // namespace

// The Builder keeps references to both arguments and is gone when this returns.
void BuildProceduralBattlefield(const Match& match, SceneObject& root) {
    Builder(match, root).Build();
}

}  // namespace kvr
