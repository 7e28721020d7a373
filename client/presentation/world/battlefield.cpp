/*
 * Sets up what surrounds a match: sun, sky light, scenery and fog, then the camera and the
 * mirroring for the side that watches. All scenery ends up below one root, so destroying that root
 * clears the stage, while sun and camera stay outside it and are used again. BuildSun stores the
 * unmirrored light direction, and ApplyView turns the sun from it; ApplyView also needs the mirror
 * camera that BuildCamera stores.
 */
#include "client/presentation/world/battlefield.h"

#include <fmt/core.h>

#include "base/scope_exit.h"
#include "client/presentation/bridge/sim_bridge.h"
#include "client/presentation/world/ground_shapes.h"
#include "client/presentation/world/industrial_map_art.h"
#include "client/presentation/world/map_model_loader.h"
#include "client/presentation/world/procedural_battlefield.h"
#include "platform/app/log.h"
#include "platform/render/static_geometry.h"
#include "platform/scene/scene.h"
#include "sim/engine/match.h"

namespace kvr {
namespace {

constexpr std::string_view IndustrialMapId = "fronteira-industrial-v3";

// Light is summed without a colour-space conversion, where sun and sky together would burn out
// every pale surface.
constexpr float Exposure = 0.84f;

// Units stand at height 0, under pavements and a fog sheet that reach 0.108.
constexpr float FootClearance = 0.17f;

std::string SkyPath(const PlanetTheme& tema) {
    return "Ceu/" + tema.Ceu;
}

// Null both when the theme names no sky and when its texture cannot be loaded; only the second
// case is logged.
TextureRef LoadSky(const PlanetTheme& tema) {
    if (tema.Ceu.empty()) return nullptr;
    const TextureRef& sky = Texture::Load(SkyPath(tema));
    if (!sky) {
        Log::Warning(fmt::format("[Tema {}] céu ausente: Resources/{}", tema.Id, SkyPath(tema)));
    }
    return sky;
}

Atmosphere IndustrialAtmosphere(const PlanetTheme& tema) {
    return {.ambientSky = {0.48f, 0.51f, 0.56f},
            .ambientEquator = {0.33f, 0.31f, 0.28f},
            .ambientGround = {0.18f, 0.16f, 0.14f},
            .exposure = Exposure,
            .sky = LoadSky(tema)};
}

// Lit by its sky; the theme's colours serve when it has none.
Atmosphere DustyAtmosphere(const PlanetTheme& tema) {
    Atmosphere air{.ambientSky = tema.LuzAmbiente,
                   .ambientEquator = Lerp(tema.LuzAmbiente, tema.Solo, 0.5f),
                   .ambientGround = tema.SoloBorda,
                   .exposure = Exposure,
                   .fogDensity = 0.0055f,
                   .fogColor = {0.42f, 0.32f, 0.22f},
                   .sky = LoadSky(tema)};
    // The picture is read again as an image, because the lighting is worked out from its pixels.
    // If either the texture or the image is missing, the theme's colours set above remain.
    if (const auto panorama = air.sky ? Texture::ReadImage(SkyPath(tema)) : std::nullopt) {
        air.LightFrom(*panorama);
    }
    return air;
}

}  // namespace

void Battlefield::BuildEnvironment(const Match& match) {
    if (environmentRoot) environmentRoot->Destroy();
    worldFog = nullptr;
    const PlanetTheme& tema = MapModelLoader::Theme();
    // Both conditions are needed: the industrial map in another theme gets the procedural scenery.
    const bool industrial = match.Map().Id == IndustrialMapId && tema.IsVantor();
    // Has to come before the root is created. A sun made here is then older than the root, so
    // CollectEnvironment leaves it alone and it outlives the scenery.
    BuildSun(tema.CorSol);
    Atmosphere::Current() = industrial ? IndustrialAtmosphere(tema) : DustyAtmosphere(tema);

    // The root's id also marks where this build begins, so it must exist before any scenery is
    // made.
    environmentRoot = Scene::Create("Environment");
    {
        // Also after a failure, so that Clear takes the loose pieces away.
        const ScopeExit collect([&] { CollectEnvironment(); });
        if (industrial) {
            IndustrialMapArt::Build(match, *environmentRoot);
        } else {
            BuildProceduralBattlefield(match, *environmentRoot);
        }
    }
    // Added after the inner scope has closed, when the loose pieces already hang below the root.
    environmentRoot->Add<StaticGeometry>();

    worldFog = WorldFogOverlay::Create(SimBridge::ToFloat(match.Map().Size), environmentRoot.Get());
    worldFog->SetOcclusionGrid(match.Occlusao());
}

void Battlefield::BuildSun(Color color) {
    // Forgets the old handle and searches the scene anew. The first sun found is used, and one is
    // created only if there is none.
    sun = nullptr;
    for (Light* light : Scene::FindAll<Light>()) {
        if (!sun && light->kind == LightKind::Sun) sun = light;
    }
    if (!sun) sun = Scene::Create("Sun").Add<Light>(LightSettings{.kind = LightKind::Sun});
    sun->color = color;
    sun->intensity = 1.25f;
    sun->shadowStrength = 0.72f;
    sun->Object().SetRotation(Euler(52, 35, 0));
    sunBaseForward = sun->Object().Forward();
}

// Only what this build left at the top level: older objects there belong to others.
void Battlefield::CollectEnvironment() {
    for (SceneObject* loose : Scene::Roots()) {
        // Ids grow as objects are created, so a larger one means made after the root. The root
        // itself fails the test, and Keep::World leaves each piece where it stood.
        if (loose->InstanceId() > environmentRoot->InstanceId()) {
            loose->SetParent(environmentRoot.Get(), Keep::World);
        }
    }
}

// Prefers the main camera, then any other, then a new one. GetOrAdd keeps a repeated call from
// adding a second MirrorCamera.
Camera& Battlefield::BuildCamera() {
    Camera* camera = Camera::Main();
    if (!camera) camera = Scene::Find<Camera>();
    if (!camera) camera = &Scene::Create("MainCamera").Add<Camera>();
    camera->background = {0.05f, 0.06f, 0.09f};
    camera->footClearance = FootClearance;
    camera->drawsFrame = true;
    mirrorCam = camera->Object().GetOrAdd<MirrorCamera>();
    return *camera;
}

// Needs BuildCamera to have run, but copes with a missing environment or sun.
void Battlefield::ApplyView(const MapSpec& map, TeamSide perspective, bool developerTools) {
    mirrorCam->Configure(map, perspective);
    mirrorCam->SetPlayerMode(!developerTools);
    if (environmentRoot) {
        for (SideMarking* marking : environmentRoot->FindAll<SideMarking>(Search::All)) {
            marking->ShowFor(perspective);
        }
    }
    if (!sun) return;
    // The light is mirrored with the picture, so that shadows fall alike on both teams' screens.
    const Vec3 f = sunBaseForward;
    // Reflects the light across the map's diagonal: (0.3, -0.8, 0.5) becomes (-0.5, -0.8, -0.3),
    // with the height unchanged. Starting from the stored direction keeps a second call from
    // mirroring it back.
    sun->Object().SetRotation(LookRotation(mirrorCam->Mirrored() ? Vec3(-f.z, f.y, -f.x) : f));
}

void Battlefield::SetShown(bool shown) {
    // Without an environment the camera stays off even when asked to show.
    if (mirrorCam) mirrorCam->Object().Get<Camera>()->drawsFrame = shown && environmentRoot;
}

// May be called again or before any build: it then finds no root and just switches the drawing
// off.
void Battlefield::Clear() {
    if (environmentRoot) environmentRoot->Destroy();
    environmentRoot = nullptr;
    worldFog = nullptr;
    SetShown(false);
}

}  // namespace kvr
