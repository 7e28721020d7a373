/*
 * Renders a model to a square picture with soft edges, in passes that depend on each other.
 * Photograph builds a Sitting, whose Take first reduces the supersampled raster to fragments, one
 * for each piece that shows in a pixel, and records a depth for each pixel and the glow. From
 * those depths and two shadow maps it then measures how much light reaches each pixel. Last, it
 * shades the fragments with these exposures averaged over neighbours, and adds them up by
 * coverage.
 */
#include "tools/assets/portraits/studio.h"

#include "tools/assets/portraits/finishes.h"

namespace kvr::assets {
namespace {

constexpr int Samples = 3;  // across each pixel
constexpr float CameraDistance = 420;

// Directions are the camera's: right, up, towards it.
constexpr glm::vec3 KeyDirection{-0.65f, 0.47f, 0.6f};
// The four directions are of unit length to within 0.2 per cent. The dot products below rely on
// that, since they are not normalised again.
constexpr glm::vec3 FillDirection{0.75f, -0.05f, 0.66f};
constexpr glm::vec3 RimDirection{0.74f, 0.34f, -0.58f};
constexpr glm::vec3 KickDirection{-0.72f, 0.25f, -0.65f};
constexpr Rgb KeyColour{1.72f, 1.5f, 1.24f};
constexpr Rgb FillColour{0.09f, 0.125f, 0.175f};
constexpr Rgb KickColour{0.8f, 0.92f, 1.1f};
constexpr float RimStrength = 3.6f;
constexpr Rgb Sky{0.23f, 0.26f, 0.31f};
constexpr Rgb Floor{0.085f, 0.062f, 0.045f};

// Points that fill the unit disc evenly. Each pixel of a three by three tile gets other ones, and
// the tile is averaged afterwards.
constexpr int Taps = 8, Tile = 3;
const std::array<glm::vec2, Taps>& DiscFor(int x, int y) {
    static const auto discs = [] {
        constexpr float GoldenAngle = 2.39996f;
        constexpr int Count = Taps * Tile * Tile;
        std::array<std::array<glm::vec2, Taps>, Tile * Tile> all;
        for (int i = 0; i < Count; ++i) {
            // Point i goes to disc i % 9, so every disc reaches from near the centre to near the
            // rim: the first takes i = 0, 9, ... 63, with radii from 1/72 to 64/72.
            const float angle = GoldenAngle * float(i), radius = (float(i) + 1) / Count;
            all[i % (Tile * Tile)][i / (Tile * Tile)] =
                glm::vec2(std::cos(angle), std::sin(angle)) * radius;
        }
        return all;
    }();
    // Neighbouring pixels get different discs: pixel (4, 5) uses 1 + 2 * 3 = 7.
    return discs[x % Tile + y % Tile * Tile];
}

Grid<float> DepthMap(const Subject& subject, const Lens& lens, int side) {
    Raster raster(subject, lens, side, side);
    raster.DrawFrom(0);
    // A member of a local object is not moved implicitly, so without the move the whole grid would
    // be copied.
    return std::move(raster.nearness);
}

// A depth map seen from the light. The light stands 2000 away, so its rays are nearly parallel,
// and the map is 1.4 spans wide to take in casters just outside the picture.
class Shadow {
public:
    Shadow(const Subject& subject, const Shot& shot, glm::vec3 towardsLight, int side)
        : lens(shot.target, towardsLight, 2000, shot.span * 1.4f),
          nearness(DepthMap(subject, lens, side)),
          texel(shot.span * 1.4f / float(side)) {}

    float LightAt(const TriangleMesh::Vertex& at, const std::array<glm::vec2, Taps>& disc) const {
        constexpr float Penumbra = 1.1f, Lean = 1.3f;
        // The point is lifted off its surface and brought one texel nearer to the light, because
        // otherwise the coarse map would make a surface shadow itself.
        const glm::vec3 seen = lens.Project(at.position + at.normal * (texel * 1.5f));
        const glm::vec2 centre = glm::vec2(seen) * float(nearness.width);
        const float depth = 1 / seen.z - texel;
        int lit = 0;
        for (const glm::vec2 tap : disc) {
            const glm::ivec2 where(centre + tap * (Penumbra / texel));
            // Allows for a surface that slopes across the disc: the farther a tap lies from the
            // centre, the more depth difference is forgiven.
            const float slack = (std::abs(tap.x) + std::abs(tap.y)) * Lean;
            // Compares depths without dividing. A blocker at 1990 before a point at 2000 gives
            // 2000 / 1990, which is above 1 and dark; an empty texel holds 0 and counts as lit.
            lit += nearness.Clamped(where.x, where.y) * (depth - slack) < 1;
        }
        return float(lit) / Taps;
    }

private:
    // The order matters: the map is drawn through `lens`, which must therefore be initialised
    // first.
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

// What a surface returns of a white light of strength 1. All the directions must be in the same
// axes.
Rgb Reflected(const Spot& spot, glm::vec3 view, glm::vec3 light) {
    constexpr Rgb Blood{0.55f, 0.16f, 0.09f};
    const float facing = glm::dot(spot.normal, light), lit = std::max(facing, 0.0f);
    // Light that seeps past the shadow's edge, tinted by Blood in translucent surfaces. At facing
    // 0 it is 0.45 / 1.45 = 0.31, and it fades to nothing at -0.45 and at 1.
    const float creep = std::max((facing + 0.45f) / 1.45f, 0.0f) - lit;
    const Rgb diffuse =
        spot.albedo * (1 - spot.metal * 0.8f) * (lit + Blood * creep * spot.translucency);
    if (lit == 0) return diffuse;

    const glm::vec3 half = Direction(light + view);
    const float aligned = glm::dot(spot.normal, half), glancing = glm::dot(half, view);
    // Sets the width of the highlight. Roughness 0.5 gives 0.0625 and a peak of 1 / 0.0625 = 16
    // where the half vector meets the normal; roughness 1 gives an even 1.
    const float spread = spot.roughness * spot.roughness * spot.roughness * spot.roughness;
    const float lobe = aligned * aligned * (spread - 1) + 1;
    // Non-metals reflect 4.5 per cent whatever their colour, metals reflect their own colour, and
    // both gain towards grazing angles.
    const Rgb tint = glm::mix(Rgb(0.045f), spot.albedo, spot.metal) + 0.5f * Fifth(1 - glancing);
    return diffuse +
           tint * (lit * spread / (4 * lobe * lobe * std::max(glancing * glancing, 0.3f)));
}

// What a mirror shows in a direction: a dim room with a broad lamp and a strip of roof lights.
Rgb Room(glm::vec3 way, float roughness) {
    // Softens every edge in the reflection as roughness grows; the constant keeps the transitions
    // from having no width at all.
    const float blur = 0.03f + roughness * roughness;
    const float lamp = glm::smoothstep(0.84f - blur, 0.84f + blur, glm::dot(way, KeyDirection));
    const float strip = glm::smoothstep(0.1f + blur, 0.1f - blur, std::abs(way.x - 0.7f)) *
                        glm::smoothstep(-0.3f, 0.3f, way.y);
    return glm::mix(Floor, Sky * 1.9f, glm::smoothstep(-blur, blur * 2, way.y)) +
           KeyColour * (lamp * 1.1f) + KickColour * (strip * 1.2f);
}

// Rolls highlights off as film does, then encodes for the screen.
Rgb Developed(Rgb light) {
    const float peak = std::max({light.r, light.g, light.b});
    // Very bright colours drift towards white: (3, 0, 0) becomes (3.2, 0.2, 0.2).
    light += std::max(peak - 1, 0.0f) * 0.1f;
    const Rgb toned = light * (light * 1.75f + 0.42f) / (light * (light * 1.65f + 1.0f) + 0.52f);
    const Rgb root = glm::sqrt(glm::clamp(toned, 0.0f, 1.0f));
    // Bends the square root closer to the sRGB curve and leaves 0 and 1 in place. A grey light of
    // 1 is toned to 0.685, has the root 0.827, and ends at 0.842.
    return root * (1.1f - 0.1f * root);
}

// The part of a pixel that one piece covers.
struct Fragment {
    glm::ivec2 pixel;
    const Subject::Triangle* triangle;
    TriangleMesh::Vertex at;
    // Measured at the sample that is shaded, not averaged over the pixel.
    float depth;
    float coverage;
};

// Holds references to the subject and the shot, which must outlive it. The side must be a multiple
// of GlowCell, so that every pixel has a glow cell.
class Sitting {
public:
    Sitting(const Subject& subject, const Shot& shot)
        : subject(subject),
          shot(shot),
          lens(LensFor(shot)),
          pixel(shot.span / float(shot.side)),
          depths(shot.side, shot.side, Far),
          exposures(shot.side, shot.side, {}),
          glow(shot.side / GlowCell, shot.side / GlowCell) {}

    // To be called once, because fragments and glow accumulate. The exposures need the depths of
    // all pixels, so the fragments must be complete first.
    Grid<glm::vec4> Take() {
        FindFragments();
        MeasureExposures();

        // Lights bloom a little, and spill farther onto whatever is around them.
        const Grid<Rgb> bloom = glow.Blurred(2, 2);
        // A reach of 11 units in glow cells: with span 100 and side 512 a pixel is 0.195, so 56
        // pixels or 14 cells.
        const int reach = int(11 / pixel) / GlowCell;
        const Grid<Rgb> spill = glow.Blurred(reach, reach);

        Grid<glm::vec4> picture(shot.side, shot.side);
        for (const Fragment& fragment : fragments) {
            const Spot spot = Inspect(*fragment.triangle, fragment.at, pixel);
            const glm::vec2 place = picture.Centre(fragment.pixel.x, fragment.pixel.y);
            const Rgb light = Shade(spot, fragment.at.position, ExposureAt(fragment)) +
                              bloom.Sample(place) * 0.2f +
                              spill.Sample(place) * (spot.albedo * 3.0f + 0.08f);
            // Fragments are developed before they are weighted, so a very bright one cannot swamp
            // the others along an edge. Six samples of nine leave 0.667 in the fourth channel.
            picture(fragment.pixel.x, fragment.pixel.y) +=
                glm::vec4(Developed(light), 1) * fragment.coverage;
        }
        return picture;
    }

private:
    // The depth of empty pixels. It is so large that they hide nothing in Openness and weigh
    // almost nothing in ExposureAt.
    static constexpr float Far = 1e5f;
    static constexpr int GlowCell = 4;
    static constexpr int BandHeight = 16;

    void FindFragments() {
        fragments.reserve(std::size_t(shot.side) * std::size_t(shot.side));
        Raster raster(subject, lens, shot.side * Samples, BandHeight * Samples);
        for (int y = 0; y < shot.side; ++y) {
            // The raster holds one band, so the rows must be visited in order. Pixel row 37 lies
            // in the band from 32, where its samples begin at row 5 * 3 = 15.
            if (y % BandHeight == 0) raster.DrawFrom(y * Samples);
            for (int x = 0; x < shot.side; ++x) Resolve(raster, {x, y});
        }
    }

    // Each piece that shows in the pixel is shaded once, as near to its centre as it comes.
    void Resolve(const Raster& raster, glm::ivec2 place) {
        static constexpr glm::ivec2 Order[] = {{1, 1}, {1, 0}, {0, 1}, {2, 1}, {1, 2},
                                               {0, 0}, {2, 0}, {0, 2}, {2, 2}};
        const std::size_t first = fragments.size();
        for (const glm::ivec2 offset : Order) {
            const glm::ivec2 sample = glm::ivec2(place.x, place.y % BandHeight) * Samples + offset;
            const int index = raster.triangle(sample.x, sample.y);
            if (index == Raster::Nothing) continue;
            const Subject::Triangle& triangle = subject.triangles[index];
            // Searches only this pixel's fragments, which begin at `first`.
            std::size_t known = first;
            while (known < fragments.size() && fragments[known].triangle->piece != triangle.piece)
                ++known;
            if (known == fragments.size()) {
                TriangleMesh::Vertex at = raster.SurfaceAt(sample.x, sample.y);
                // A normal that points well away from the camera belongs to a back face and is
                // turned round. The margin spares smooth normals that tip slightly away at an
                // outline.
                const bool insideOfShell = glm::dot(at.normal, lens.axes[2]) < -0.25f;
                if (insideOfShell) at.normal = -at.normal;
                fragments.push_back(
                    {place, &triangle, at, 1 / raster.nearness(sample.x, sample.y), 0});
            }
            fragments[known].coverage += 1.0f / std::size(Order);
        }
        if (first == fragments.size()) return;
        // The piece nearest to the pixel's centre stands for the whole pixel. MeasureExposures
        // recognises its fragment by this exact value, so it has to be an unaltered copy.
        depths(place.x, place.y) = fragments[first].depth;
        if (const Coat& coat = fragments[first].triangle->piece->coat;
            coat.finish == Finish::Glow) {
            // Sixteen pixels share a cell, so one filled by a glowing piece adds up to the coat's
            // colour.
            glow(place.x / GlowCell, place.y / GlowCell) +=
                ToLinear(coat.colour) / float(GlowCell * GlowCell);
        }
    }

    // Judged from the depths of the pixels around it. `normal` is in the camera's axes.
    float Openness(const Fragment& fragment, glm::vec3 normal, float radius) const {
        const float reach = radius / pixel, falloff = 1 / (radius * radius * 1.5f);
        float hidden = 0;
        for (const glm::vec2 tap : DiscFor(fragment.pixel.x, fragment.pixel.y)) {
            const glm::ivec2 step(tap * reach), other = fragment.pixel + step;
            // Rows run downwards, hence the minus; z is positive where the neighbour is nearer to
            // the camera.
            const glm::vec3 towards(float(step.x) * pixel, float(-step.y) * pixel,
                                    fragment.depth - depths.Clamped(other.x, other.y));
            // The added term avoids a division by zero when a tap falls on the pixel itself.
            const float distanceSq = glm::dot(towards, towards) + 0.01f;
            const float rise = glm::dot(towards, normal) / std::sqrt(distanceSq);
            // Neighbours that rise only slightly above the surface do not count, so gentle curves
            // stay bright. Eight close taps with a rise of 0.64 hide 0.5 each, and 1 - 4 * 2.1 / 8
            // is clamped to 0.
            hidden += std::max(rise - 0.14f, 0.0f) / (1 + distanceSq * falloff);
        }
        return std::max(1 - hidden * 2.1f / Taps, 0.0f);
    }

    void MeasureExposures() {
        // Multiplying by the axes on the left turns camera directions into the world's; `normal *
        // lens.axes` below goes the other way.
        const Shadow key(subject, shot, lens.axes * KeyDirection, shot.side);
        const Shadow rim(subject, shot, lens.axes * RimDirection, shot.side / 2);
        for (const Fragment& fragment : fragments) {
            const int x = fragment.pixel.x, y = fragment.pixel.y;
            if (fragment.depth != depths(x, y)) continue;
            const glm::vec3 normal = fragment.at.normal * lens.axes;
            const auto shadowed = [&](const Shadow& shadow, glm::vec3 light) {
                // Surfaces turned a little past the light still consult the map, because Reflected
                // can light them through its creep.
                return glm::dot(normal, light) < -0.3f ? 0
                                                       : shadow.LightAt(fragment.at, DiscFor(x, y));
            };
            exposures(x, y) = {
                .room = Openness(fragment, normal, 2.2f) * Openness(fragment, normal, 13),
                .key = shadowed(key, KeyDirection),
                .rim = shadowed(rim, RimDirection)};
        }
    }

    // The mean over the tile around the pixel, of those parts of it that lie at about its depth.
    Exposure ExposureAt(const Fragment& fragment) const {
        // Keeps the tile inside the picture: pixel (0, 0) uses the tile around (1, 1). Any three
        // by three tile holds each of the nine discs once.
        const glm::ivec2 centre = glm::clamp(fragment.pixel, 1, shot.side - 2);
        glm::vec4 sum(0);
        for (int y = centre.y - 1; y <= centre.y + 1; ++y) {
            for (int x = centre.x - 1; x <= centre.x + 1; ++x) {
                const float gap = depths(x, y) - fragment.depth;
                const Exposure& there = exposures(x, y);
                // A neighbour at the same depth weighs 1 and one that is 3 away weighs 0.1, so
                // light does not leak across outlines. No weight is 0, so the division below is
                // sound.
                sum += glm::vec4(there.room, there.key, there.rim, 1) * (1 / (1 + gap * gap));
            }
        }
        return {sum.x / sum.w, sum.y / sum.w, sum.z / sum.w};
    }

    // `spot` is a copy because its normal is turned into the camera's axes, in which the lights
    // are given.
    Rgb Shade(Spot spot, glm::vec3 position, Exposure exposure) const {
        const glm::vec3 view = Direction(lens.eye - position) * lens.axes;
        spot.normal = spot.normal * lens.axes;
        const float facing = std::max(glm::dot(spot.normal, view), 0.0f);
        // Even a fully hidden point keeps 6 per cent, or 36 per cent if it is fully translucent.
        const float open = glm::mix(exposure.room, 1.0f, 0.06f + 0.3f * spot.translucency);
        // The key light is aimed at the head and shoulders.
        const float height = (position.y - shot.target.y) / shot.span;
        // Light falls to 0.38 at 0.6 spans below the target and is full from 0.15 above it.
        const float pool = glm::mix(0.38f, 1.0f, glm::smoothstep(-0.6f, 0.15f, height));
        const float key = glm::mix(exposure.key, 1.0f, 0.22f * spot.translucency) * pool;

        Rgb light = Reflected(spot, view, KeyDirection) * KeyColour * (key * (0.4f + 0.6f * open));
        light +=
            Reflected(spot, view, FillDirection) * FillColour * (open * (1 + spot.translucency));
        if (glm::dot(spot.normal, KickDirection) > 0) {
            // This light has no shadow map; squaring the openness keeps it out of hollows instead.
            light += Reflected(spot, view, KickDirection) * KickColour * (open * open * pool);
        }
        light += spot.albedo * glm::mix(Floor, Sky, spot.normal.y * 0.5f + 0.5f) *
                 (open * pool * (1 - spot.metal * 0.6f));
        if (exposure.rim > 0) {
            // Strongest at outlines: nothing where the surface faces the camera, a quarter at
            // facing 0.5.
            const float sheen =
                std::max(glm::dot(spot.normal, RimDirection), 0.0f) * (1 - facing) * (1 - facing);
            light += (Reflected(spot, view, RimDirection) + sheen * 0.3f) * shot.rim *
                     (RimStrength * exposure.rim * open * pool);
        }
        if (spot.polish > 0) {
            const Rgb mirror =
                glm::mix(Rgb(0.05f + 0.3f * Fifth(1 - facing)), spot.albedo, spot.metal);
            // glm::reflect expects the direction that arrives at the surface, hence the minus.
            light += Room(glm::reflect(-view, spot.normal), spot.roughness) * mirror *
                     (spot.polish * open * pool);
        }
        return light + spot.emission * (0.3f + 0.7f * facing * facing) * (0.4f + 0.6f * open);
    }

    const Subject& subject;
    const Shot& shot;
    Lens lens;
    float pixel;  // its size at the target
    std::vector<Fragment> fragments;
    Grid<float> depths;
    Grid<Exposure> exposures;
    Grid<Rgb> glow;
};

}  // namespace

Lens LensFor(const Shot& shot) {
    // An elevation of 90 degrees would put the eye straight above the target, where Lens can find
    // no right-hand axis.
    const glm::vec3 towardsEye = Turn({-shot.elevation, shot.heading, 0}) * glm::vec3(0, 0, 1);
    return {shot.target, towardsEye, CameraDistance, shot.span};
}

Grid<glm::vec4> Photograph(const Subject& subject, const Shot& shot) {
    return Sitting(subject, shot).Take();
}

}  // namespace kvr::assets
