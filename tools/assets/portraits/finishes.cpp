#include "tools/assets/portraits/finishes.h"

#include "tools/assets/paint/noise.h"

namespace kvr::assets {
namespace {

constexpr Rgb BareSteel{0.42f, 0.42f, 0.40f};
constexpr Rgb Primer{0.045f, 0.028f, 0.02f};
constexpr Rgb Grime{0.46f, 0.38f, 0.31f};
constexpr Rgb HazardBlack{0.014f, 0.014f, 0.014f};
constexpr float HazardPitch = 5.5f;

// Smooth noise in [0, 1] with one blotch to the unit.
float Blotches(glm::vec3 at) {
    constexpr int Side = 32, Mask = Side - 1;
    static const Grid<float> lattice = [] {
        Grid<float> values(Side * Side, Side);
        for (int i = 0; i < Side * Side * Side; ++i) values.texels[i] = Scatter(i, 0, 0);
        return values;
    }();
    at += 1024.0f;
    const glm::ivec3 cell(at);
    glm::vec3 t = at - glm::vec3(cell);
    t = t * t * (3.0f - 2.0f * t);
    const auto row = [&](int y, int z) {
        const float* values = &lattice((y & Mask) * Side, z & Mask);
        return glm::mix(values[cell.x & Mask], values[(cell.x + 1) & Mask], t.x);
    };
    return glm::mix(glm::mix(row(cell.y, cell.z), row(cell.y + 1, cell.z), t.y),
                    glm::mix(row(cell.y, cell.z + 1), row(cell.y + 1, cell.z + 1), t.y), t.z);
}

float Coverage(const Mark& mark, glm::vec3 local, float pixel) {
    const glm::vec3 at = mark.fromShape * glm::vec4(local, 1);
    const float blur = mark.softness + pixel * 0.6f;
    const glm::vec3 beyond = glm::abs(at) - mark.halfSize;
    float outside = std::max({beyond.x, beyond.y, beyond.z});
    if (outside > blur) return 0;
    if (mark.round) {
        const glm::vec3 unit = at / mark.halfSize + 1e-6f;
        const float radius = glm::length(unit);
        outside = std::max(outside, (radius - 1) * radius / glm::length(unit / mark.halfSize));
    }
    return mark.opacity * glm::smoothstep(blur, -blur, outside);
}

Rgb ColourOf(const Coat& coat, glm::vec3 local, float pixel) {
    if (coat.finish != Finish::Hazard) return ToLinear(coat.colour);
    const float phase = glm::fract((local.x + local.y + local.z * 0.3f) / HazardPitch);
    const float stripe = (std::abs(phase - 0.5f) - 0.25f) * HazardPitch;
    return glm::mix(ToLinear(coat.colour), HazardBlack, glm::smoothstep(-pixel, pixel, stripe));
}

class Inspector {
public:
    Inspector(const Subject::Triangle& triangle, const TriangleMesh::Vertex& at, float pixel)
        : at(at),
          grain(triangle.piece->mesh.grain),
          finish(triangle.piece->coat.finish),
          edge(glm::smoothstep(0.25f, 0.9f, triangle.curvature)),
          spot{.normal = at.normal, .albedo = ColourOf(triangle.piece->coat, at.local, pixel)} {
        for (const Mark& mark : triangle.piece->marks) {
            const float coverage = Coverage(mark, at.local, pixel);
            if (coverage <= 0) continue;
            const Rgb colour = ColourOf(mark.coat, at.local, pixel);
            if (mark.coat.finish == Finish::Glow) {
                spot.emission = glm::mix(spot.emission, colour * 1.7f, coverage);
                spot.albedo *= 1 - coverage;
            } else {
                spot.albedo = glm::mix(spot.albedo, colour, coverage);
                spot.emission *= 1 - coverage;
            }
        }
    }

    Spot Finished() {
        switch (finish) {
            case Finish::Enamel:
            case Finish::Hazard: Enamel(); break;
            case Finish::Steel: Steel(); break;
            case Finish::Rubber: Hide(0.66f, 0.5f); break;
            case Finish::Leather: Hide(0.52f, 1); break;
            case Finish::Cloth: Cloth(); break;
            case Finish::Skin: Skin(); break;
            case Finish::Hair: Hair(); break;
            case Finish::Glass: Glass(); break;
            case Finish::Glow: Glow(); break;
        }
        return spot;
    }

private:
    float Noise(glm::vec3 frequency) const { return Blotches(at.position * frequency); }
    float Noise(float frequency) const {
        // Askew, so that the lattice does not show on upright plates.
        static const glm::mat3 askew = glm::mat3_cast(Turn({33, 27, 41}));
        return Blotches(askew * at.position * frequency);
    }
    void Tilt(glm::vec3 by) { spot.normal = Direction(spot.normal + by); }

    void Enamel() {
        const float broad = Noise(0.16f), medium = Noise(0.7f), fine = Noise(2.6f);
        const float streaks = Noise({0.7f, 0.07f, 0.7f});
        const float dirt =
            glm::smoothstep(0.4f, 1.0f, broad * 0.5f + streaks * 0.35f + medium * 0.15f);
        spot.albedo *= glm::mix(Rgb(1), Grime, dirt * 0.9f) * (0.95f + 0.1f * fine + 0.2f * edge);

        const float wear = broad * 0.36f + medium * 0.4f + fine * 0.24f + edge * 0.24f;
        const float chipped = glm::smoothstep(0.755f, 0.775f, wear);
        const float bare = glm::smoothstep(0.79f, 0.81f, wear);
        spot.albedo = glm::mix(glm::mix(spot.albedo, Primer, chipped * 0.8f), BareSteel, bare);
        spot.metal = bare * 0.6f;
        spot.roughness = 0.38f + 0.2f * dirt + 0.08f * fine;
        spot.polish = 0.3f;
    }

    void Steel() {
        const float broad = Noise(0.3f), fine = Noise(2.2f);
        spot.albedo *= glm::mix(Rgb(1), Grime, glm::smoothstep(0.35f, 0.9f, broad) * 0.7f);
        spot.albedo *= 0.88f + 0.18f * fine + 0.45f * edge;
        spot.metal = 0.8f;
        spot.roughness = 0.36f + 0.14f * broad;
        spot.polish = 0.7f;
    }

    void Hide(float roughness, float scuffing) {
        const float broad = Noise(0.4f), fine = Noise(2.8f);
        spot.albedo *= 1 + scuffing * (0.5f * (broad - 0.5f) + 0.2f * (fine - 0.5f) + 0.5f * edge);
        Tilt(grain * ((broad - 0.5f) * 0.25f * scuffing));
        spot.roughness = roughness;
    }

    void Cloth() {
        const float broad = Noise(0.14f), weave = Noise(4.5f);
        const glm::vec3 across = at.position * 0.075f;
        const float folds =
            Blotches(across + grain * (glm::dot(at.position, grain) * 0.3f + broad));
        const float fold = std::sin(folds * 9);
        Tilt(grain * (fold * 0.42f * glm::smoothstep(0.15f, 0.7f, broad)));
        spot.albedo *= 0.72f + 0.26f * broad + 0.28f * weave + 0.15f * edge;
        spot.roughness = 0.85f;
        spot.translucency = 0.15f;
    }

    void Skin() {
        spot.albedo *= 0.92f + 0.1f * Noise(0.6f) + 0.06f * Noise(5.0f);
        spot.roughness = 0.54f;
        spot.translucency = 1;
    }

    void Hair() {
        const float strands = Blotches(at.local * glm::vec3(2.6f, 0.2f, 1.2f));
        spot.albedo *= 0.55f + 0.9f * strands;
        Tilt(glm::cross(grain, at.normal) * ((strands - 0.5f) * 0.7f));
        spot.roughness = 0.58f;
        spot.translucency = 0.2f;
    }

    void Glass() {
        spot.roughness = 0.2f;
        spot.polish = 1.6f;
    }

    void Glow() {
        spot.emission = spot.albedo * (1.5f + 0.7f * Noise(0.5f));
        spot.albedo *= 0.05f;
        Glass();
    }

    const TriangleMesh::Vertex& at;
    glm::vec3 grain;
    Finish finish;
    float edge;
    Spot spot;
};

}  // namespace

Spot Inspect(const Subject::Triangle& triangle, const TriangleMesh::Vertex& at, float pixel) {
    return Inspector(triangle, at, pixel).Finished();
}

}  // namespace kvr::assets
