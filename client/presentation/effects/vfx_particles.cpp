/*
 * Spawns the particle effects for hits, heals and casts. Each function fills in a recipe, scaled
 * by how strong the event was, and SpawnBurst turns it into a tracked root with particles, a light
 * and a set time to live. Nothing here runs per frame, and the returned root is valid only until
 * that time is up.
 */
#include "client/presentation/effects/vfx_particles.h"

#include "client/presentation/effects/match_transient_visual.h"
#include "client/presentation/effects/vfx.h"
#include "platform/render/light.h"
#include "platform/render/particles.h"

namespace kvr {
namespace {

struct Burst {
    ParticleRecipe particles;
    float brightness;  // the particles glow rather than reflect
    LightSettings light;
    float margin;  // how long the object outlives its first particles
};

SceneObject& SpawnBurst(std::string name, Vec3 pos, const Burst& burst) {
    SceneObject& root = MatchTransientVisual::Create(std::move(name), pos);
    root.Add<ParticleSystem>(burst.particles).tint = Color::Gray(burst.brightness);
    root.Add<Light>(burst.light);
    // A hit lasts 0.45 + 0.2 = 0.65 s. The margin matters most to the heal, which emits at a rate:
    // it goes after 1.9 s, so a mote born later than 0.3 s would be cut short.
    root.DestroyAfter(burst.particles.lifetime + burst.margin);
    return root;
}

}  // namespace

SceneObject& VFXParticles::SpawnHit(Vec3 pos, Color cor, float forca) {
    // Even a hit that takes no health shows at 0.7 of the normal strength. At half the health the
    // factor is 1.025, which gives a speed of 6.15.
    const float strength = Lerp(0.7f, 1.35f, forca);
    return SpawnBurst("HitSpark", pos,
                      {.particles = {.lifetime = 0.45f,
                                     .speed = 6 * strength,
                                     .size = 0.07f * strength,
                                     .burst = 10,
                                     .radius = 0.15f,
                                     .gravity = 0.6f,
                                     .birthColor = cor,
                                     .deathColor = cor * 0.4f,
                                     .sizeOverLife = {{0, 0.6f}, {0.4f, 1}, {1, 0}},
                                     .alphaOverLife = {{0, 1}, {1, 0}}},
                       .brightness = 1.8f,
                       .light = {.color = cor, .intensity = 1.15f, .range = 4},
                       .margin = 0.2f});
}

// Motes come in a stream, not in one burst, and negative gravity and the drift carry them up. Each
// property has its own range, so they do not grow alike: at a `forca` of 0.5 the rate is 9.75 and
// the drift 2.28. Alpha starts at 0, which lets a mote fade in over its first 0.32 s.
SceneObject& VFXParticles::SpawnHeal(Vec3 pos, float forca) {
    return SpawnBurst("HealingMotes", pos,
                      {.particles = {.lifetime = 1.6f,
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
                       .brightness = 1.2f,
                       .light = {.color = VFX::Cura, .intensity = 0.8f, .range = 4},
                       .margin = 0.3f});
}

// The scale changes speed, size and number, but not the light or the duration. The number is cut
// to a whole one: 1.3 gives 18 particles, and anything below 1/14 gives none and leaves just the
// light. The limit of 120 covers scales up to about 8.6.
SceneObject& VFXParticles::SpawnCast(Vec3 pos, Color cor, float escala) {
    return SpawnBurst("CastBurst", pos,
                      {.particles = {.lifetime = 0.7f,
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
                       .brightness = 1.5f,
                       .light = {.color = cor, .intensity = 1, .range = 4.5f},
                       .margin = 0.2f});
}

}  // namespace kvr
