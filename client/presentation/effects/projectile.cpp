/*
 * Launches a glowing mesh with a trail and a light, then carries it from one point to another.
 * Spawn puts all of it on one tracked root, which Update moves. The position is worked out afresh
 * from the elapsed time and the two ends, so the frame rate does not change the path.
 */
#include "client/presentation/effects/projectile.h"

#include <array>

#include <fmt/core.h>

#include "client/presentation/effects/match_transient_visual.h"
#include "client/presentation/effects/vfx.h"
#include "platform/app/log.h"
#include "platform/app/time.h"
#include "platform/render/light.h"
#include "platform/render/model.h"
#include "platform/render/ribbons.h"

namespace kvr::vfx {
namespace {

struct Design {
    std::string_view model;
    float scale;
    float trailSeconds;
    float trailWidth;
    float arc = 1.4f;  // how high it rises at mid-flight
    float weave = 0;   // how far it swings sideways
};

// In the order of Silhueta.
constexpr std::array<Design, 5> Designs{{
    {.model = "proj-bloco", .scale = 0.43f, .trailSeconds = 0.18f, .trailWidth = 0.26f},
    {.model = "proj-agulha", .scale = 0.5f, .trailSeconds = 0.22f, .trailWidth = 0.08f},
    {.model = "proj-nucleo",
     .scale = 0.4f,
     .trailSeconds = 0.28f,
     .trailWidth = 0.2f,
     .weave = 0.45f},
    {.model = "proj-capsula", .scale = 0.4f, .trailSeconds = 0.3f, .trailWidth = 0.16f},
    {.model = "proj-forquilha",
     .scale = 0.46f,
     .trailSeconds = 0.2f,
     .trailWidth = 0.12f,
     .arc = 0},
}};

const Design& DesignOf(Projectile::Silhueta forma) {
    // A value without a row throws, so a new Silhueta needs its row at the same place in the
    // table.
    return Designs.at(static_cast<std::size_t>(forma));
}

// Modelled along its up axis; null when it is missing.
MeshRef MalhaProjetil(const Design& design) {
    const Model* model = Model::Load(fmt::format("Models/Projeteis/{}", design.model));
    MeshRef mesh = model ? model->FirstMesh() : nullptr;
    if (!mesh) {
        // A missing mesh is not fatal: the null goes on to CreateMeshObject and the shot still
        // gets its trail and light.
        Log::Error(fmt::format("[projetil] malha ausente: {} — rode tools/assets.", design.model));
    }
    return mesh;
}

MaterialRef Glowing(Color color, float glow) {
    return MakeMaterial({.color = color, .emission = color * glow});
}

}  // namespace

void Projectile::Spawn(Vec3 a, Vec3 b, Color color, float duration, Silhueta forma) {
    const Design& design = DesignOf(forma);
    SceneObject& root = MatchTransientVisual::Create("Projectile", a);
    // The mesh is turned on a child and only once, so it points along the straight line from start
    // to target and does not follow the arc.
    CreateMeshObject("Nucleo", &root, MalhaProjetil(design), Glowing(VFX::Nucleo(color), 2.2f),
                     {.rotation = FromToRotation(WorldUp, b - a), .scale = Vec3(design.scale)});
    root.Add<Trail>(design.trailSeconds, design.trailWidth, Glowing(color, 1.4f));
    root.Add<Light>(LightSettings{.color = color, .intensity = 1.5f, .range = 4});
    root.Add<Projectile>(a, b, duration, forma);
}

void Projectile::Update() {
    t += Time::Delta();
    // A duration of zero or less counts as arrived, which avoids the division and ends the shot on
    // its first update.
    const float progress = dur > 0 ? Clamp01(t / dur) : 1;
    const float halfTurn = std::numbers::pi_v<float> * progress;
    const Design& design = DesignOf(forma);
    const Vec3 heading = Normalized(to - from);
    const Vec3 side(-heading.z, 0, heading.x);

    // Both sines are 0 at the start and the end, so the shot leaves and lands exactly on its
    // points. Halfway, an arc of 1.4 lifts it by 1.4, and a weave of 0.45 puts it 0.45 to one side
    // on a level flight, in the second of three swings.
    Object().SetPosition(Lerp(from, to, progress) + WorldUp * design.arc * std::sin(halfTurn) +
                         side * design.weave * std::sin(3 * halfTurn));
    if (progress >= 1) Object().Destroy();
}

}  // namespace kvr::vfx
