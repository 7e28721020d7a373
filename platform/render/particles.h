// Small bursts of untextured, camera-facing particles that live in world space.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/render/renderer.h"

namespace kvr {

// A point of a curve over a particle's life, 0 to 1. Curves are straight between their keys.
struct CurveKey {
    float time = 0;
    float value = 0;
};

enum class EmitterShape {
    Sphere,      // anywhere inside it
    CircleEdge,  // on a horizontal circle
};

struct ParticleRecipe {
    float lifetime = 1;
    float speed = 1;  // away from the emitter's centre
    float size = 1;
    float streak = 0;  // seconds of its path that each particle draws behind it
    int maxParticles = 80;
    int burst = 0;   // at the start
    float rate = 0;  // per second, for as long as the system exists
    EmitterShape shape = EmitterShape::Sphere;
    float radius = 0;
    float gravity = 0;  // multiples of 9.81; negative rises
    Vec3 drift{};       // added to every particle's velocity
    Color birthColor{1, 1, 1, 1};
    Color deathColor{1, 1, 1, 1};
    std::vector<CurveKey> sizeOverLife;   // empty: always 1
    std::vector<CurveKey> alphaOverLife;  // empty: always 1
};

// Starts by itself, where its object stands in its first frame.
class ParticleSystem final : public Renderer {
public:
    explicit ParticleSystem(ParticleRecipe recipe);

    const ParticleRecipe& Recipe() const { return recipe; }
    std::size_t Count() const { return particles.size(); }

    void Start() override;
    void Animate() override;
    Bounds WorldBounds() const override;
    void Write(GeometryWriter& out) const override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age = 0;
    };

    void Emit(int count);

    ParticleRecipe recipe;
    std::vector<Particle> particles;
    float owed = 0;
};

}  // namespace kvr
