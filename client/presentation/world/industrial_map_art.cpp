/*
 * Builds the scenery of a whole map in one pass: Build makes a short-lived object that reads the
 * site layout and prepares the shared materials, then adds everything below `root`. Flat surfaces
 * go through Polygon, which makes one mesh object for each piece, while models go through Prop,
 * either singly or in rows laid by Modules. The painted sheets lie a few hundredths of a unit
 * above one another, because surfaces at equal height would flicker. Weathering and markings come
 * last and borrow the same layout and materials.
 */
#include "client/presentation/world/industrial_map_art.h"

#include <algorithm>
#include <numbers>

#include "client/presentation/bridge/sim_bridge.h"
#include "client/presentation/world/map_model_builder.h"
#include "client/presentation/world/map_model_loader.h"
#include "client/presentation/world/site_markings.h"
#include "client/presentation/world/site_weathering.h"
#include "client/presentation/world/surface_materials.h"
#include "sim/engine/match.h"

namespace kvr {
namespace {

constexpr std::string_view WallModule = "vantor-muro-reto";

// One row for each district id and one column for each position along the wall; both wrap around,
// so more districts or longer walls repeat the sets.
constexpr std::string_view DistrictMachines[][3] = {
    {"maquina_abandonada-britador", "vantor-esteira-minerio", "maquina_abandonada-moega"},
    {"vantor-unidade-refrigeracao", "global-maquina-transformador-aletas",
     "maquina_abandonada-ventilador-axial"},
    {"maquina_abandonada-guincho", "vantor-guindaste-patio", "global-cobertura-caixas-carga"},
    {"maquina_abandonada-perfuratriz", "global-maquina-separador-magnetico",
     "global-detrito-carreteis-cabo"},
};

// `tile` is the world distance at which the texture repeats.
MaterialRef Surface(const std::string& key, Color color, float metallic, float tile) {
    // FanMesh's texture coordinates are in world units, so the scale is the inverse of the repeat
    // distance: a tile of 22 repeats every 22 units. It must not be zero.
    return MakeMaterial({.name = "Superficie-" + key,
                         .color = color,
                         .metallic = metallic,
                         .glossiness = 0.2f,
                         .texture = LoadTiling("Textures/Superficies/" + key),
                         .textureScale = 1 / tile});
}

float FootprintDiagonal(Vec3 size) {
    // Callers divide by this, so a model without a footprint must not give zero.
    return std::max(glm::length(Flat(size)), 0.01f);
}

}  // namespace

IndustrialMapArt::IndustrialMapArt(const Match& match, SceneObject& root)
    : match(match),
      root(root),
      site(match),
      concrete(Surface("concrete", {0.69f, 0.65f, 0.55f}, 0, 6)),
      earth(Surface("ground", {0.58f, 0.51f, 0.4f}, 0, 22)),
      channel(Surface("metal", {0.45f, 0.46f, 0.44f}, 0.1f, 5)),
      foundation(Surface("concrete", {0.48f, 0.45f, 0.4f}, 0.1f, 4)),
      yellow(Surface("metal", {0.8f, 0.56f, 0.18f}, 0.5f, 3)) {
    MapModelLoader::AtlasDoPlaneta();
}

void IndustrialMapArt::Build(const Match& match, SceneObject& root) {
    IndustrialMapArt art(match, root);
    art.Ground();
    for (const Segment& lane : art.site.lanes) {
        art.Capsule("Rota autoritativa", lane, SiteLayout::RoadRadius, 0.07f, 0, art.concrete);
        art.LaneEdges(lane);
    }
    for (const TeamSide side : PlayingSides) art.Base(side);
    art.Walls();
    art.Bushes();
    art.TowerRings();
    for (const Vec3 pit : art.site.pits) art.Arena(pit);
    art.Chimneys();
    WeatherSite(art.site, root, *art.earth);
    MarkSite(art.site, match, root, *art.concrete, *art.channel);
}

void IndustrialMapArt::Ground() {
    const float h = site.span;
    Polygon("Terreno mineral", {{0, 0, 0}, {h, 0, 0}, {h, 0, h}, {0, 0, h}}, earth);

    // The channel follows the diagonal from (0, h) to (h, 0). Moving a diagonal line sideways by w
    // shifts it by w times the root of 2 along an axis, so a half width of 5 cuts the map's edges
    // about 7.07 from those corners. The two corners themselves are the third and sixth points.
    const float l = site.channelHalfWidth * std::numbers::sqrt2_v<float>;
    const float y = 0.025f;
    Polygon("Canal seco transitável",
            {{0, y, h - l}, {h - l, y, 0}, {h, y, 0}, {h, y, l}, {l, y, h}, {0, y, h}}, channel);
    for (const Vec3 center : site.sediment) {
        Disc("Sedimento do canal", center + WorldUp * 0.032f, SiteLayout::SedimentRadius, channel);
    }
}

void IndustrialMapArt::LaneEdges(const Segment& lane) {
    if (lane.Length() < 6) return;
    const Vec3 along = lane.Direction();
    // A lane of length 20 gets dashes at 2, 7, 12 and 17 on both sides. Lanes shorter than 6 get
    // none.
    for (float f = 2; f < lane.Length() - 1; f += 5) {
        for (const float side : {-1, 1}) {
            const Vec3 start = lane.a + along * f + LeftOf(along) * (3.65f * side);
            Capsule("Marcação de serviço", {start, start + along * 1.8f}, 0.055f, 0.09f, 0, yellow);
        }
    }
}

void IndustrialMapArt::Base(TeamSide side) {
    const bool first = side == TeamSide::Team1;
    const Vec3 base = SimBridge::ToWorld(match.Map().Base(side));
    const Vec3 fountain = SimBridge::ToWorld(match.Map().Fountain(side));
    Disc("Pátio de extração", base + WorldUp * 0.045f, SiteLayout::YardRadius, concrete);
    Capsule("Acesso ao reabastecimento", {base, fountain}, SiteLayout::AccessRadius, 0.05f, 0,
            concrete);
    Disc("Reabastecimento", fountain + WorldUp * 0.08f, 6, channel);
    SideRing(fountain + WorldUp * 0.1f, 6, side, {0.15f, 0.6f, 1}, {1, 0.25f, 0.13f});
    for (int slot = 0; slot < 5; ++slot) {
        // The two sides' berths are turned half a circle from each other, as their bases face one
        // another.
        Prop("vantor-berco-reabastecimento", SimBridge::ToWorld(match.Map().HeroSpawn(side, slot)),
             0.73f, Euler(0, first ? 45 : 225, 0));
    }
}

void IndustrialMapArt::Walls() {
    int inner = 0;
    for (const WorldWall& wall : site.walls) {
        if (site.IsDistrict(wall)) {
            // Only district walls advance the counter, so walls 0 and 1 share id 0, and 2 and 3
            // share id 1. This needs each wall to be followed by its mirror image among the
            // districts; perimeter walls in between do no harm.
            District(wall, inner++ / 2);  // a wall and its mirror image look alike
        } else {
            Capsule("Perímetro sólido", wall, wall.halfWidth, 0, 1.1f, foundation);
            Modules(WallModule, wall, 2.4f, 2.8f, 0.1f);
        }
    }
}

void IndustrialMapArt::District(const WorldWall& wall, int id) {
    const float radius = wall.halfWidth;
    const Vec3 floor = WorldUp * SiteLayout::DistrictFloor;
    // The machines stand on it, and it shows exactly where nobody can walk.
    Capsule("Fundação do distrito", wall, radius, 0, SiteLayout::DistrictFloor, foundation);

    const auto& machines = DistrictMachines[id % std::size(DistrictMachines)];
    // One machine for every 1.4 radii of length, and at least one. With length 10 and radius 2.5,
    // 10 / 3.5 gives 2 + 1 = 3 machines, centred at 1/6, 1/2 and 5/6 of the wall.
    const int count = FloorToInt(wall.Length() / (1.4f * radius)) + 1;
    // A wall of almost no length has no usable direction to face.
    const Quat facing = wall.Length() > 0.1f ? LookRotation(wall.Direction()) : NoRotation;
    for (int i = 0; i < count; ++i) {
        const std::string_view machine = machines[i % std::size(machines)];
        const Vec3 size = MapModelLoader::TamanhoNativo(machine);
        // The diagonal is held to 97% of the wall's width, so a machine centred on the axis stays
        // on the foundation whichever way it is turned; the second term caps its height at 6. With
        // radius 2.5 and a model of 3 by 4 by 4, the scale is the smaller of 4.85 / 5 and 6 / 4,
        // which is 0.97.
        const float scale =
            std::min(1.94f * radius / FootprintDiagonal(size), 6 / std::max(size.y, 0.01f));
        Prop(machine, Lerp(wall.a, wall.b, (i + 0.5f) / count) + floor, scale, facing);
    }

    // The row is at most half a radius thick and centred at 0.68, so it covers 0.43 to 0.93 of the
    // radius and stays within the foundation. The pipes go on the other side of the axis, by the
    // wall's first end.
    const Vec3 aside = LeftOf(wall.Direction()) * radius;
    Modules(WallModule, {wall.a + aside * 0.68f, wall.b + aside * 0.68f}, 0.5f * radius, 1.6f,
            SiteLayout::DistrictFloor);
    constexpr std::string_view Pipes = "global-cobertura-feixe-tubos";
    Prop(Pipes, wall.a - aside * 0.3f + floor,
         0.95f * radius / FootprintDiagonal(MapModelLoader::TamanhoNativo(Pipes)),
         LookRotation(wall.Direction()));
}

void IndustrialMapArt::Bushes() {
    for (const SiteLayout::Circle& bush : site.bushes) {
        for (const float turn : {0, 120, 240}) {
            const Vec3 offset = OnCircle(turn + 30, 0.67f * bush.radius);
            // The yaw is negated because OnCircle turns from +x towards +z, against a positive
            // rotation about the up axis. This way each of the three screens stands in the same
            // pose towards the bush's centre.
            Prop("vantor-anteparo-ocultacao", bush.center + offset, 0.65f, Euler(0, -turn, 0));
        }
    }
}

void IndustrialMapArt::TowerRings() {
    // Reads the units as they are now, so the towers must already be in the match. The rings hang
    // below `root`, not below the towers.
    for (const Unit* unit : match.Units()) {
        if (unit->Type != UnitType::Tower) continue;
        SideRing(SimBridge::ToWorld(unit->Pos, 0.08f), 1.12f, unit->Team, {0.2f, 0.65f, 1},
                 {1, 0.22f, 0.12f});
    }
}

void IndustrialMapArt::Arena(Vec3 center) {
    constexpr float Radius = SiteLayout::ArenaRadius;
    // Starts at 36, 108, 180, 252 and 324 degrees; the last side ends at 396, which is 36 again,
    // and closes a pentagon.
    for (float angle = 36; angle < 360; angle += 72) {
        Modules("vantor-arena-parede-segmento",
                {center + OnCircle(angle, Radius), center + OnCircle(angle + 72, Radius)}, 1.25f,
                1.8f, 0.08f);
    }
    Ring(center + WorldUp * 0.07f, 5.5f, {0.48f, 0.38f, 0.2f});
}

void IndustrialMapArt::Chimneys() {
    constexpr std::string_view Chimney = "vantor-chamine-exaustao";
    // Six along each of two edges, at 22, 41, 60, 79, 98 and 117, all 4 units outside the terrain.
    // These positions are fixed and do not follow the site's span.
    for (float o = 22; o <= 117; o += 19) {
        Prop(Chimney, {-4, 0, o}, 1.25f, NoRotation);
        Prop(Chimney, {o, 0, site.span + 4}, 1.25f, Euler(0, 90, 0));
    }
}

void IndustrialMapArt::Polygon(const std::string& name, const Outline& contour,
                               const MaterialRef& mat) {
    const MeshRef mesh = FanMesh(name, contour);
    // What lies on the ground shades nothing, and would only fill the shadow map.
    CreateMeshObject(name, &root, mesh, mat).Get<Renderer>()->castShadows =
        mesh->bounds.max.y > 0.2f;
}

void IndustrialMapArt::Disc(const std::string& name, Vec3 c, float radius, const MaterialRef& mat) {
    Polygon(name, CircleOutline(c, radius, 40), mat);
}

void IndustrialMapArt::Capsule(const std::string& name, const Segment& axis, float radius, float y,
                               float height, const MaterialRef& mat) {
    const Vec3 lift = WorldUp * (y + height);
    const Outline top = StadiumOutline(axis.a + lift, axis.b + lift, radius);
    Polygon(name, top, mat);
    // `y` is the underside and the top lies `height` above it. Without a height only the flat top
    // is drawn.
    if (height <= 0) return;
    const Vec3 drop = WorldUp * height;
    for (std::size_t i = 0; i < top.size(); ++i) {
        const Vec3 from = top[i];
        const Vec3 to = top[(i + 1) % top.size()];
        // This corner order makes the side face outwards once FanMesh has reversed it. Each of the
        // 26 edges becomes an object of its own, so a raised capsule costs 27.
        Polygon(name + " borda", {to, from, from - drop, to - drop}, mat);
    }
}

void IndustrialMapArt::Modules(std::string_view name, const Segment& row, float width,
                               float maxHeight, float y) {
    const Vec3 size = MapModelLoader::TamanhoNativo(name);
    // The shorter horizontal side may reach `width` and the height `maxHeight`; the tighter limit
    // wins, and the proportions stay.
    const float scale = std::min(width / std::min(size.x, size.z), maxHeight / size.y);
    // Pieces are never stretched; what is left over is spread evenly between them. A 4 by 2 by 1
    // model at scale 1.4 takes 5.68 with its gap, so a row of 20 holds three. A row too short for
    // one still gets one.
    const int count =
        std::max(FloorToInt(row.Length() / (std::max(size.x, size.z) * scale + 0.08f)), 1);
    for (int i = 0; i < count; ++i) {
        Prop(name, Lerp(row.a, row.b, (i + 0.5f) / count) + WorldUp * y, scale,
             MapModelBuilder::Lengthwise(size, row.Direction()));
    }
}

void IndustrialMapArt::Prop(std::string_view name, Vec3 center, float scale, Quat rotation) {
    // A model that cannot be built is left out, and the rest of the map goes on. The prop is
    // placed in world coordinates first, so its pose must survive the change of parent.
    if (SceneObject* prop = MapModelBuilder::BuildProp(name, center, scale, rotation)) {
        prop->SetParent(&root, Keep::World);
    }
}

void IndustrialMapArt::Ring(Vec3 c, float radius, Color color) {
    AddRing(root, "Marcação de equipe", CircleOutline(c, radius, 48), 0.075f, color);
}

void IndustrialMapArt::SideRing(Vec3 c, float radius, TeamSide side, Color own, Color rival) {
    AddSideRing(root, "Marcação de equipe", CircleOutline(c, radius, 48), 0.075f, side, own, rival);
}

}  // namespace kvr
