#include "client/presentation/effects/vfx_particles.h"

#include "client/presentation/effects/match_transient_visual.h"
#include "client/presentation/effects/vfx.h"
#include "platform/render/light.h"
#include "platform/render/particles.h"

namespace kvr {
namespace {

// `margin` is how long the object outlives its first particles.
SceneObject& SpawnBurst(std::string name, Vec3 pos, ParticleRecipe recipe,
                        const LightSettings& light, float margin) {
    SceneObject& root = MatchTransientVisual::Create(std::move(name), pos);
    root.DestroyAfter(recipe.lifetime + margin);
    root.Add<ParticleSystem>(std::move(recipe));
    root.Add<Light>(light);
    return root;
}

}  // namespace

SceneObject& VFXParticles::SpawnHit(Vec3 pos, Color cor, float forca) {
    const float strength = Lerp(0.7f, 1.35f, forca);
    return SpawnBurst("HitSpark", pos,
                      {.lifetime = 0.45f,
                       .speed = 6 * strength,
                       .size = 0.07f * strength,
                       .burst = 10,
                       .radius = 0.15f,
                       .gravity = 0.6f,
                       .birthColor = cor,
                       .deathColor = cor * 0.4f,
                       .sizeOverLife = {{0, 0.6f}, {0.4f, 1}, {1, 0}},
                       .alphaOverLife = {{0, 1}, {1, 0}}},
                      {.color = cor, .intensity = 1.15f, .range = 4}, 0.2f);
}

SceneObject& VFXParticles::SpawnHeal(Vec3 pos, float forca) {
    return SpawnBurst("HealingMotes", pos,
                      {.lifetime = 1.6f,
                       .speed = 1.5f * Lerp(0.7f, 1.4f, forca),
                       .size = 0.12f * Lerp(0.7f, 1.35f, forca),
                       .rate = 10 * Lerp(0.6f, 1.35f, forca),
                       .radius = 0.6f,
                       .gravity = -0.4f,
                       .drift = WorldUp * 2.4f * Lerp(0.6f, 1.3f, forca),
                       .birthColor = VFX::Cura,
                       .deathColor = VFX::Cura,
                       .sizeOverLife = {{0, 0.4f}, {0.5f, 1}, {1, 0}},
                       .alphaOverLife = {{0, 0}, {0.2f, 1}, {1, 0}}},
                      {.color = VFX::Cura, .intensity = 0.8f, .range = 4}, 0.3f);
}

SceneObject& VFXParticles::SpawnCast(Vec3 pos, Color cor, float escala) {
    return SpawnBurst("CastBurst", pos,
                      {.lifetime = 0.7f,
                       .speed = 3.5f * escala,
                       .size = 0.1f * escala,
                       .maxParticles = 120,
                       .burst = TruncateToInt(14 * escala),
                       .shape = EmitterShape::CircleEdge,
                       .radius = 0.1f,
                       .birthColor = cor * 1.4f,
                       .deathColor = cor * 0.3f,
                       .sizeOverLife = {{0, 0}, {0.3f, 1}, {1, 0}},
                       .alphaOverLife = {{0, 1}, {1, 0}}},
                      {.color = cor, .intensity = 1, .range = 4.5f}, 0.2f);
}

}  // namespace kvr
