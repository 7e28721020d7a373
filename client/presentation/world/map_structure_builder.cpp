// The half of MapModelBuilder that makes the bodies of structures, camps and buffs.

#include <algorithm>

#include "client/presentation/units/team_colors.h"
#include "client/presentation/world/map_model_builder.h"
#include "client/presentation/world/map_model_loader.h"

namespace kvr {
namespace {

const PlanetTheme& Theme() {
    return MapModelLoader::Theme();
}

// A part in the model's own colours, fitted into the box.
SceneObject* Part(SceneObject& parent, std::string_view model, Vec3 position, Vec3 box,
                  Quat rotation = NoRotation) {
    SceneObject* part = MapModelLoader::SpawnSized(model, &parent, position, box, rotation);
    MapModelLoader::PaintAtlas(part);
    return part;
}

// A part in one colour, glowing or not.
SceneObject* Lamp(SceneObject& parent, std::string_view model, Vec3 position, Vec3 box, Color paint,
                  std::optional<Color> glow) {
    // A missing model gives null, which the painting calls accept, so callers pass names on
    // without checking them.
    SceneObject* part = MapModelLoader::SpawnSized(model, &parent, position, box);
    MapModelLoader::Paint(part, paint);
    // The glow must follow the paint, because Paint replaces the material that would carry it.
    if (glow) MapModelLoader::SetEmission(part, *glow);
    return part;
}

// One small lamp would not tell the sides apart from the camera's height, so the models carry
// panels for their owner's colour.
void PaintTrim(SceneObject& root, Color color) {
    // Works on the objects already under the root, so it has to run after the parts are attached.
    // Panels are found by name, and a model without that prefix keeps its look.
    for (SceneObject* part : root.Subtree()) {
        if (part->name.starts_with("team_")) MapModelLoader::Paint(part, color.Shaded(0.85f));
    }
}

void Pillars(SceneObject& root, float radius, float height, Vec3 box) {
    for (const float angle : {0, 90, 180, 270}) {
        Part(root, Theme().InibidorPilar, OnCircle(angle, radius, height), box);
    }
}

// The crystal may be null when its model is missing; Glow is then null as well, and the animator
// is still added. The emission passed here is the animator's base value, apart from the glow that
// Lamp set on the material.
IdlePulse& Pulse(SceneObject& root, SceneObject* crystal, Color emission) {
    IdlePulse& pulse = root.Add<IdlePulse>();
    pulse.Crystal = crystal;
    pulse.Glow = MapModelLoader::FirstRenderer(crystal);
    pulse.BaseEmission = emission;
    return pulse;
}

SceneObject* TowerBase(SceneObject& root) {
    const PlanetTheme& theme = Theme();
    SceneObject* base = MapModelLoader::SpawnSized(theme.TorreBase, &root, {0, theme.YTorreBase, 0},
                                                   theme.TorreBaseBox);
    // SpawnSized puts the model's pivot at the height given. For this theme the base is then
    // shifted so that the bottom of its box stands there instead. The scale is uniform, so x
    // serves for all axes: a bottom centre at y = -0.5 with scale 2 raises the base by 1.
    if (base && theme.IsVantor()) {
        const Vec3 foot = MapModelLoader::LimitesNativos(theme.TorreBase).BottomCenter();
        base->SetLocalPosition(base->LocalPosition() - foot * base->LocalScale().x);
    }
    MapModelLoader::PaintAtlas(base);
    return base;
}

float CrownHeight(SceneObject& root, std::initializer_list<SceneObject*> below) {
    // A height set by the theme wins. Otherwise the crown goes 0.1 above the highest part below
    // it, measured in the root's space: a body that ends at 4.2 gives 4.3. Null parts are skipped,
    // and with nothing to measure the result is 1.1.
    if (Theme().YTorreCoroa > 0.01f) return Theme().YTorreCoroa;
    float top = 1;
    for (SceneObject* part : below) {
        const auto box = part ? MeshBoundsUnder(*part, Search::Active) : std::nullopt;
        if (box) top = std::max(top, root.ToLocal(box->max).y);
    }
    return top + 0.1f;
}

IdlePulse& BuildVantorNexus(SceneObject& root, Color team) {
    const PlanetTheme& theme = Theme();
    Part(root, theme.Plataforma, Vec3(0), {6, 1.5f, 6});
    Part(root, theme.NucleoMaquina, {0, 0.45f, 0}, {4.4f, 3.2f, 4.4f});
    // No ring is set in this variant; the crystal alone is handed to the animator.
    return Pulse(root, Lamp(root, theme.NucleoCristal, {0, 2.2f, 0}, Vec3(1.1f), team, team),
                 team * 1.3f);
}

IdlePulse& BuildPillaredNexus(SceneObject& root, Color team) {
    const PlanetTheme& theme = Theme();
    Part(root, theme.Plataforma, {0, theme.YNexusPlataforma, 0}, {5, 0.6f, 5});
    Part(root, theme.NucleoMaquina, {0, theme.YNexusMaquina, 0}, Vec3(3));
    // The pillars stand on the diagonals, with a lamp at the same angle and radius. A radius of
    // 2.9 at 45 degrees is about 2.05 along x and z, inside the 2.5 that a platform 5 wide reaches
    // from its centre.
    for (const float angle : {45, 135, 225, 315}) {
        Part(root, theme.InibidorPilar, OnCircle(angle, 2.9f, theme.YNexusPilar),
             {0.6f, 2.6f, 0.6f});
        Lamp(root, theme.NucleoCristal, OnCircle(angle, 2.9f, theme.YNexusLuz), Vec3(0.4f), team,
             team);
    }
    SceneObject* crystal = Lamp(root, theme.NucleoCristal, {0, theme.YNexusCristal, 0},
                                {1.3f, 2.6f, 1.3f}, team, team);
    // The ring is a node of its own, so the animator can move the six lamps as one. They are
    // painted without a glow, in a lighter shade than the crystal.
    SceneObject& ring = root.AddChild("Ring", {.position = {0, theme.YNexusAnel, 0}});
    for (const float angle : {0, 60, 120, 180, 240, 300}) {
        Lamp(ring, theme.NucleoCristal, OnCircle(angle, 2.6f), Vec3(0.3f), Lighten(team),
             std::nullopt);
    }
    IdlePulse& pulse = Pulse(root, crystal, team * 1.6f);
    pulse.Ring = ring;
    return pulse;
}

}  // namespace

TowerAim& MapModelBuilder::BuildTower(SceneObject& root, Color teamColor) {
    MapModelLoader::Init();
    const PlanetTheme& theme = Theme();
    // Base and body come first because CrownHeight measures them when the theme sets no height.
    // Either may be null.
    SceneObject* base = TowerBase(root);
    SceneObject* body =
        Part(root, theme.TorreCorpo, {0, theme.YTorreCorpo, 0}, theme.TorreCorpoBox);
    Lamp(root, theme.Alerta, {0, theme.YTorreFaixa, 0}, {2.4f, 0.5f, 2.4f}, teamColor,
         teamColor * 0.7f);

    // The crown exists even when its models are missing, so TowerAim has an object to work with.
    // What should turn with the gun belongs under it, not under the root.
    SceneObject& crown =
        root.AddChild("Crown", {.position = {0, CrownHeight(root, {base, body}), 0}});
    Part(crown, theme.TorreSensor, Vec3(0), {1.5f, 1.2f, 1.5f});
    // The box limits the model before it is turned: SpawnSized compares it with native sides and
    // applies the rotation afterwards. With the quarter turn about x, the box's y side therefore
    // limits what ends up along z.
    Part(crown, theme.TorreCanhao, theme.TorreCanhaoPos, theme.TorreCanhaoBox,
         Euler(theme.TorreCanhaoGiraX ? 90 : 0, 0, 0));
    Lamp(crown, theme.NucleoCristal, {0, 0.6f, 0.5f}, Vec3(0.35f), Lighten(teamColor),
         teamColor * 1.6f);

    // Runs after the crown is filled, so that panels on its parts are painted too.
    PaintTrim(root, teamColor);

    TowerAim& aim = root.Add<TowerAim>();
    aim.Crown = crown;
    return aim;
}

IdlePulse& MapModelBuilder::BuildNexus(SceneObject& root, Color teamColor) {
    MapModelLoader::Init();
    // Both builders share one signature, so the theme picks a function and the call is written
    // once. The trim is left to this caller for either of them.
    IdlePulse& pulse =
        (Theme().IsVantor() ? BuildVantorNexus : BuildPillaredNexus)(root, teamColor);
    PaintTrim(root, teamColor);
    return pulse;
}

IdlePulse& MapModelBuilder::BuildInhibitor(SceneObject& root, Color teamColor) {
    MapModelLoader::Init();
    const PlanetTheme& theme = Theme();
    Part(root, theme.Plataforma, {0, theme.YNexusPlataforma, 0}, {3.6f, 0.5f, 3.6f});
    Pillars(root, 1.6f, theme.YInibidorPilar, {0.4f, 2.4f, 0.4f});
    SceneObject* core = Lamp(root, theme.InibidorNucleo, {0, theme.YInibidorNucleo, 0},
                             {1.4f, 2, 1.4f}, teamColor, teamColor);
    PaintTrim(root, teamColor);
    // The core takes the crystal's place in the animator, so it is the part that pulses.
    return Pulse(root, core, teamColor * 1.3f);
}

WalkCycle& MapModelBuilder::BuildJungleCamp(SceneObject& root) {
    MapModelLoader::Init();
    constexpr Color CrystalPaint{0.45f, 0.8f, 0.7f};
    constexpr Color CrystalGlow{0.3f, 0.7f, 0.6f};
    const PlanetTheme& theme = Theme();
    WalkCycle& walk = root.Add<WalkCycle>();
    // The body and arms are null when their models are missing. The arms are crystals in their own
    // colours, mirrored at x = -0.7 and 0.7, unlike the three painted and glowing ones above the
    // body's root.
    walk.Body = Part(root, theme.Fauna, {0, theme.YFauna, 0}, {1.6f, 1.8f, 1.6f});
    for (const float x : {-0.4f, 0.0f, 0.4f}) {
        Lamp(root, theme.NucleoCristal, {x, theme.YFaunaCristal, -0.4f}, {0.18f, 0.5f, 0.18f},
             CrystalPaint, CrystalGlow);
    }
    walk.ArmL = Part(root, theme.NucleoCristal, {-0.7f, theme.YFaunaBraco, 0}, Vec3(0.35f));
    walk.ArmR = Part(root, theme.NucleoCristal, {0.7f, theme.YFaunaBraco, 0}, Vec3(0.35f));
    return walk;
}

IdlePulse& MapModelBuilder::BuildBuff(SceneObject& root, NeutralReward reward) {
    MapModelLoader::Init();
    // Any reward other than RedBuff gets the blue colour. It stands in for a team colour, on the
    // tank as well as on the trim.
    const Color color =
        reward == NeutralReward::RedBuff ? Color(1, 0.42f, 0.2f) : Color(0.32f, 0.6f, 1);
    const PlanetTheme& theme = Theme();
    Part(root, theme.DepositoBase, {0, theme.YNexusPlataforma, 0}, {2.2f, 0.5f, 2.2f});
    Pillars(root, 1.3f, theme.YBuffPilar, {0.28f, 1.4f, 0.28f});
    SceneObject* tank =
        Lamp(root, theme.DepositoRecurso, {0, theme.YBuffTanque, 0}, {1, 1.6f, 1}, color, color);
    PaintTrim(root, color);
    return Pulse(root, tank, color * 1.7f);
}

}  // namespace kvr
