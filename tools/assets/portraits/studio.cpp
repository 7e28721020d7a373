#include "tools/assets/portraits/studio.h"

#include "tools/assets/portraits/finishes.h"

namespace kvr::assets {
namespace {

constexpr int Samples = 3;  // across each pixel
constexpr float CameraDistance = 420;

// Directions are the camera's: right, up, towards it.
constexpr glm::vec3 KeyDirection{-0.56f, 0.52f, 0.65f};
constexpr glm::vec3 FillDirection{0.75f, -0.05f, 0.66f};
constexpr glm::vec3 RimDirection{0.76f, 0.32f, -0.57f};
constexpr glm::vec3 KickDirection{-0.72f, 0.25f, -0.65f};
constexpr Rgb KeyColour{1.85f, 1.66f, 1.42f};
constexpr Rgb FillColour{0.17f, 0.21f, 0.27f};
constexpr Rgb KickColour{0.75f, 0.85f, 1.0f};
constexpr float RimStrength = 3.0f;
constexpr Rgb Sky{0.36f, 0.39f, 0.44f};
constexpr Rgb Floor{0.15f, 0.115f, 0.085f};

// Points that fill the unit disc evenly. Each pixel of a three by three tile gets other ones, and
// the tile is averaged afterwards.
constexpr int Taps = 8, Tile = 3;
const std::array<glm::vec2, Taps>& DiscFor(int x, int y) {
    static const auto discs = [] {
        constexpr float GoldenAngle = 2.39996f;
        constexpr int Count = Taps * Tile * Tile;
        std::array<std::array<glm::vec2, Taps>, Tile * Tile> all;
        for (int i = 0; i < Count; ++i) {
            const float angle = GoldenAngle * float(i), radius = (float(i) + 1) / Count;
            all[i % (Tile * Tile)][i / (Tile * Tile)] =
                glm::vec2(std::cos(angle), std::sin(angle)) * radius;
        }
        return all;
    }();
    return discs[x % Tile + y % Tile * Tile];
}

class Shadow {
public:
    Shadow(const Subject& subject, const Shot& shot, glm::vec3 towardsLight, int side)
        : lens(shot.target, towardsLight, 2000, shot.span * 1.4f),
          nearness(Raster(subject, lens, side).nearness),
          texel(shot.span * 1.4f / float(side)) {}

    float LightAt(const TriangleMesh::Vertex& at, const std::array<glm::vec2, Taps>& disc) const {
        constexpr float Penumbra = 1.1f, Lean = 1.3f;
        const glm::vec3 seen = lens.Project(at.position + at.normal * (texel * 1.5f));
        const glm::vec2 centre = glm::vec2(seen) * float(nearness.width);
        const float depth = 1 / seen.z - texel;
        int lit = 0;
        for (const glm::vec2 tap : disc) {
            const glm::ivec2 where(centre + tap * (Penumbra / texel));
            const float slack = (std::abs(tap.x) + std::abs(tap.y)) * Lean;
            lit += nearness.Clamped(where.x, where.y) * (depth - slack) < 1;
        }
        return float(lit) / Taps;
    }

private:
    Lens lens;
    Grid<float> nearness;
    float texel;
};

// How much of the room, the key light and the rim light reaches a point.
struct Exposure {
    float room = 1, key = 1, rim = 1;
};

float Fifth(float x) {
    return x * x * x * x * x;
}

Rgb Reflected(const Spot& spot, glm::vec3 view, glm::vec3 light) {
    constexpr Rgb Blood{0.55f, 0.16f, 0.09f};
    const float facing = glm::dot(spot.normal, light), lit = std::max(facing, 0.0f);
    const float creep = std::max((facing + 0.45f) / 1.45f, 0.0f) - lit;
    const Rgb diffuse =
        spot.albedo * (1 - spot.metal * 0.8f) * (lit + Blood * creep * spot.translucency);
    if (lit == 0) return diffuse;

    const glm::vec3 half = Direction(light + view);
    const float aligned = glm::dot(spot.normal, half), glancing = glm::dot(half, view);
    const float spread = spot.roughness * spot.roughness * spot.roughness * spot.roughness;
    const float lobe = aligned * aligned * (spread - 1) + 1;
    const Rgb tint = glm::mix(Rgb(0.045f), spot.albedo, spot.metal) + 0.5f * Fifth(1 - glancing);
    return diffuse +
           tint * (lit * spread / (4 * lobe * lobe * std::max(glancing * glancing, 0.3f)));
}

// What a mirror shows in a direction: a dim room with a broad lamp and a strip of roof lights.
Rgb Room(glm::vec3 way, float roughness) {
    const float blur = 0.03f + roughness * roughness;
    const float lamp = glm::smoothstep(0.84f - blur, 0.84f + blur, glm::dot(way, KeyDirection));
    const float strip = glm::smoothstep(0.1f + blur, 0.1f - blur, std::abs(way.x - 0.7f)) *
                        glm::smoothstep(-0.3f, 0.3f, way.y);
    return glm::mix(Floor, Sky * 1.5f, glm::smoothstep(-blur, blur * 2, way.y)) +
           KeyColour * (lamp * 1.1f) + KickColour * (strip * 1.2f);
}

// Rolls highlights off as film does, then encodes for the screen.
Rgb Developed(Rgb light) {
    const float peak = std::max({light.r, light.g, light.b});
    light += std::max(peak - 1, 0.0f) * 0.12f;
    const Rgb toned = light * (light * 1.9f + 0.55f) / (light * (light * 1.75f + 1.0f) + 0.52f);
    const Rgb root = glm::sqrt(glm::clamp(toned, 0.0f, 1.0f));
    return root * (1.1f - 0.1f * root);
}

class Sitting {
public:
    Sitting(const Subject& subject, const Shot& shot)
        : subject(subject),
          shot(shot),
          lens(shot.target, Turn({-shot.elevation, shot.heading, 0}) * glm::vec3(0, 0, 1),
               CameraDistance, shot.span),
          raster(subject, lens, shot.side * Samples),
          pixel(shot.span / float(shot.side)),
          surfaces(shot.side, shot.side, {}),
          depths(shot.side, shot.side, Far),
          exposures(shot.side, shot.side, {}),
          glow(shot.side / GlowCell, shot.side / GlowCell) {}

    Grid<glm::vec4> Take() {
        FindSurfaces();
        MeasureExposures();
        Grid<glm::vec4> picture(shot.side, shot.side);
        Grid<Rgb> albedos(shot.side, shot.side);
        EachPixel([&](int x, int y) { picture(x, y) = Resolve(x, y, albedos(x, y)); });

        // Lights bloom a little, and spill farther onto whatever is around them.
        const Grid<Rgb> bloom = glow.Blurred(2, 2);
        const int reach = int(9 / pixel) / GlowCell;
        const Grid<Rgb> spill = glow.Blurred(reach, reach);
        EachPixel([&](int x, int y) {
            glm::vec4& value = picture(x, y);
            if (value.a == 0) return;
            const glm::vec2 at = picture.Centre(x, y);
            const Rgb light = Rgb(value) / value.a + bloom.Sample(at) * 0.16f +
                              spill.Sample(at) * (albedos(x, y) * 2.2f + 0.07f);
            value = glm::vec4(Developed(light), 1) * value.a;
        });
        return picture;
    }

private:
    static constexpr float Far = 1e5f;
    static constexpr int GlowCell = 4;

    template <class Function>
    void EachPixel(Function function) const {
        for (int y = 0; y < shot.side; ++y) {
            for (int x = 0; x < shot.side; ++x) function(x, y);
        }
    }

    // Turned to face the camera, in case it is the inside of a shell.
    TriangleMesh::Vertex SurfaceAt(int sampleX, int sampleY) const {
        TriangleMesh::Vertex at = raster.SurfaceAt(sampleX, sampleY);
        if (glm::dot(at.normal, lens.axes[2]) < -0.25f) at.normal = -at.normal;
        return at;
    }

    void FindSurfaces() {
        EachPixel([&](int x, int y) {
            const int sampleX = x * Samples + Samples / 2, sampleY = y * Samples + Samples / 2;
            if (raster.triangle(sampleX, sampleY) == Raster::Nothing) return;
            surfaces(x, y) = SurfaceAt(sampleX, sampleY);
            depths(x, y) = 1 / raster.nearness(sampleX, sampleY);
        });
    }

    float Openness(int x, int y, float radius) const {
        const TriangleMesh::Vertex& at = surfaces(x, y);
        float hidden = 0;
        for (const glm::vec2 tap : DiscFor(x, y)) {
            const glm::ivec2 other = glm::ivec2(x, y) + glm::ivec2(tap * (radius / pixel));
            if (depths.Clamped(other.x, other.y) == Far) continue;
            const glm::vec3 towards = surfaces.Clamped(other.x, other.y).position - at.position;
            const float distanceSq = glm::dot(towards, towards) + 0.01f;
            const float rise = glm::dot(towards, at.normal) / std::sqrt(distanceSq);
            hidden += std::max(rise - 0.1f, 0.0f) / (1 + distanceSq / (radius * radius * 1.5f));
        }
        return std::max(1 - hidden * 1.7f / Taps, 0.0f);
    }

    void MeasureExposures() {
        const Shadow key(subject, shot, lens.axes * KeyDirection, shot.side);
        const Shadow rim(subject, shot, lens.axes * RimDirection, shot.side / 2);
        EachPixel([&](int x, int y) {
            if (depths(x, y) == Far) return;
            exposures(x, y) = {.room = Openness(x, y, 2.2f) * Openness(x, y, 13),
                               .key = key.LightAt(surfaces(x, y), DiscFor(x, y)),
                               .rim = rim.LightAt(surfaces(x, y), DiscFor(x, y))};
        });
    }

    // The mean over the tile around the pixel, of those parts of it that lie at about that depth.
    Exposure ExposureAt(int x, int y, float depth) const {
        glm::vec4 sum(0);
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const float gap = depths.Clamped(x + dx, y + dy) - depth;
                const Exposure& there = exposures.Clamped(x + dx, y + dy);
                sum += glm::vec4(there.room, there.key, there.rim, 1) / (1 + gap * gap);
            }
        }
        return {sum.x / sum.w, sum.y / sum.w, sum.z / sum.w};
    }

    Rgb Shade(Spot spot, glm::vec3 position, Exposure exposure) const {
        const glm::vec3 view = Direction(lens.eye - position) * lens.axes;
        spot.normal = spot.normal * lens.axes;
        const float facing = std::max(glm::dot(spot.normal, view), 0.0f);
        const float open = glm::mix(exposure.room, 1.0f, 0.06f + 0.22f * spot.translucency);
        // The key light is aimed at the head and shoulders.
        const float height = (position.y - shot.target.y) / shot.span;
        const float pool = glm::mix(0.5f, 1.0f, glm::smoothstep(-0.6f, 0.1f, height));
        const float key = glm::mix(exposure.key, 1.0f, 0.2f * spot.translucency) * pool;

        Rgb light =
            Reflected(spot, view, KeyDirection) * KeyColour * (key * (0.55f + 0.45f * open));
        light += Reflected(spot, view, FillDirection) * FillColour * open;
        light += Reflected(spot, view, KickDirection) * KickColour * (open * open);
        light += spot.albedo * glm::mix(Floor, Sky, spot.normal.y * 0.5f + 0.5f) *
                 (open * pool * (1 - spot.metal * 0.6f));

        const float sheen =
            std::max(glm::dot(spot.normal, RimDirection), 0.0f) * (1 - facing) * 0.12f;
        light += (Reflected(spot, view, RimDirection) + sheen) * shot.rim *
                 (RimStrength * exposure.rim * open * pool);

        const Rgb mirror = glm::mix(Rgb(0.05f + 0.3f * Fifth(1 - facing)), spot.albedo, spot.metal);
        light += Room(glm::reflect(-view, spot.normal), spot.roughness) * mirror *
                 (spot.polish * open * pool);
        return light + spot.emission * (0.55f + 0.45f * facing) * (0.5f + 0.5f * open);
    }

    // Each piece that shows in the pixel is shaded once, as near to its centre as it comes.
    glm::vec4 Resolve(int x, int y, Rgb& albedo) {
        constexpr glm::ivec2 Order[] = {{1, 1}, {1, 0}, {0, 1}, {2, 1}, {1, 2},
                                        {0, 0}, {2, 0}, {0, 2}, {2, 2}};
        constexpr float Share = 1.0f / std::size(Order);
        std::array<std::pair<const Piece*, Rgb>, std::size(Order)> shaded;
        std::size_t count = 0;
        glm::vec4 sum(0);
        for (const glm::ivec2 offset : Order) {
            const glm::ivec2 sample = glm::ivec2(x, y) * Samples + offset;
            const int index = raster.triangle(sample.x, sample.y);
            if (index == Raster::Nothing) continue;
            const Subject::Triangle& triangle = subject.triangles[index];
            std::size_t known = 0;
            while (known < count && shaded[known].first != triangle.piece) ++known;
            if (known == count) {
                const TriangleMesh::Vertex at =
                    offset == Order[0] ? surfaces(x, y) : SurfaceAt(sample.x, sample.y);
                const Spot spot = Inspect(triangle, at, pixel);
                const Exposure exposure = ExposureAt(x, y, 1 / raster.nearness(sample.x, sample.y));
                shaded[count++] = {triangle.piece, Shade(spot, at.position, exposure)};
                if (known == 0) {
                    albedo = spot.albedo;
                    glow(x / GlowCell, y / GlowCell) += spot.emission / float(GlowCell * GlowCell);
                }
            }
            sum += glm::vec4(glm::min(shaded[known].second, 3.0f), 1) * Share;
        }
        return sum;
    }

    const Subject& subject;
    const Shot& shot;
    Lens lens;
    Raster raster;
    float pixel;  // its size at the target
    Grid<TriangleMesh::Vertex> surfaces;
    Grid<float> depths;
    Grid<Exposure> exposures;
    Grid<Rgb> glow;
};

}  // namespace

Grid<glm::vec4> Photograph(const Subject& subject, const Shot& shot) {
    return Sitting(subject, shot).Take();
}

}  // namespace kvr::assets
