/*
 * Moves a list of particles through world space and writes each as a kite that faces the camera.
 * Start emits the burst; each Animate then ages and moves the particles, drops the expired ones
 * and emits what the rate has earned. Bounds and drawing only read the list. Since positions are
 * in the world, moving the emitter does not carry along particles already out.
 */
#include "platform/render/particles.h"

#include "platform/app/time.h"
#include "platform/math/random.h"
#include "platform/render/geometry.h"

namespace kvr {
namespace {

constexpr float Gravity = 9.81f;

// The keys must be in order of time, as the first segment that ends at or after `time` is used.
// Keys (0, 0) and (0.5, 1) give 0.5 at time 0.25. Past the last key its value holds.
float Evaluate(const std::vector<CurveKey>& curve, float time) {
    if (curve.empty()) return 1;
    for (std::size_t i = 1; i < curve.size(); ++i) {
        const CurveKey from = curve[i - 1];
        const CurveKey to = curve[i];
        if (time <= to.time)
            return Lerp(from.value, to.value, InverseLerp(from.time, to.time, time));
    }
    return curve.back().value;
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleRecipe recipe) : recipe(std::move(recipe)) {
    material = MakeMaterial(Material::Sprite(Color::White()));
}

void ParticleSystem::Start() {
    Emit(recipe.burst);
}

void ParticleSystem::Emit(int count) {
    const bool sphere = recipe.shape == EmitterShape::Sphere;
    // Whatever exceeds the limit is dropped, not put off.
    for (; count > 0 && std::ssize(particles) < recipe.maxParticles; --count) {
        const Vec3 outward = sphere ? RandomDirection() : OnCircle(RandomBetween(0, 360), 1);
        // Volume grows with the cube of the distance, so the cube root spreads the points evenly:
        // a draw of 0.125 lands at half the radius, which encloses an eighth of the sphere.
        const float depth = sphere ? std::cbrt(RandomBetween(0, 1)) : 1;
        particles.push_back({.position = Object().Position() + outward * (recipe.radius * depth),
                             .velocity = outward * recipe.speed});
    }
}

void ParticleSystem::Animate() {
    const float seconds = Time::Delta();
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity.y -= Gravity * recipe.gravity * seconds;
        // Drift moves the particle without entering its velocity, so it neither builds up nor
        // bends the streak.
        particle.position += (particle.velocity + recipe.drift) * seconds;
    }
    // Done before emitting, to free places under the limit; it also keeps `life` in Write below 1.
    std::erase_if(particles, [&](const Particle& one) { return one.age >= recipe.lifetime; });

    // Carries the fraction over. At 10 per second and steps of 0.25 s, 2.5 are owed: 2 are emitted
    // and 0.5 stays, so the next step emits 3.
    owed += recipe.rate * seconds;
    const int due = FloorToInt(owed);
    owed -= static_cast<float>(due);
    Emit(due);
}

Bounds ParticleSystem::WorldBounds() const {
    Bounds box{Object().Position(), Object().Position()};
    for (const Particle& particle : particles) box.Include({particle.position, particle.position});
    return box.Grown(recipe.size + recipe.speed * recipe.streak);
}

// Each is a kite of the area of a square of its size, pointing along its path on the screen.
void ParticleSystem::Write(GeometryWriter& out) const {
    const Vec3 forward = out.View().forward;
    for (const Particle& particle : particles) {
        const float life = particle.age / recipe.lifetime;
        // Half the diagonal of the square: size 2 gives 1.41, and a square with diagonals of 2.83
        // has the area 4.
        const float reach = recipe.size * Evaluate(recipe.sizeOverLife, life) * std::sqrt(0.5f);
        // Capped by the age, so that a new particle draws no tail from before its birth.
        const Vec3 path = particle.velocity * std::min(recipe.streak, particle.age);
        Vec3 across = Normalized(glm::cross(forward, path));
        // A particle at rest, or moving straight along the view, has no direction on the screen;
        // the camera's right stands in.
        if (across == Vec3(0)) across = out.View().right;
        const Vec3 ahead = glm::cross(across, forward) * reach;
        const Vec3 at = particle.position;
        const Color color = Lerp(recipe.birthColor, recipe.deathColor, life);
        out.AddStrip(
            std::array{at + ahead, at - across * reach, at + across * reach, at - ahead - path},
            color.WithAlpha(Evaluate(recipe.alphaOverLife, life)));
    }
}

}  // namespace kvr
