// A small deferred renderer for the one picture: faces are sorted into a buffer of indices, lit
// once for each pixel, and then veiled with dust that the sun's shafts pass through.

#include "tools/assets/interface/hangar.h"

#include <glm/exponential.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "tools/assets/interface/hangar_set.h"
#include "tools/assets/paint/grid.h"
#include "tools/assets/paint/noise.h"

namespace kvr::assets {
namespace {

using glm::smoothstep;
using glm::vec2;
using glm::vec3;

constexpr int Width = 1920;
constexpr int Height = 1080;
constexpr int NoFace = -1;
// Stands in for infinity: the depth given to sky and to rays that meet no plane ahead of them.
constexpr float Horizon = 2000;

constexpr Rgb Sunlight{1.0f, 0.6f, 0.27f};
constexpr Rgb Dusk{0.27f, 0.15f, 0.055f};
constexpr Rgb Gloom{0.092f, 0.1f, 0.104f};
// A point beyond the far end that stands for the whole bright doorway, both when lighting surfaces
// and when lighting dust.
constexpr vec3 Door{0, 5, HangarSet::Length + 6};

// Looks straight down the hangar, so that columns stay upright; the frame is shifted instead.
struct Camera {
    static constexpr vec2 Vanishing{0.58f, 0.62f};
    // Negative in y because the picture counts downwards and the world upwards. The aspect ratio
    // makes both directions 1075 pixels to a unit at depth 1.
    static constexpr vec2 Focal{0.56f, -0.56f * Width / Height};
    vec3 eye;

    // The third value is linear across the picture and grows towards the viewer.
    vec3 operator()(vec3 point) const {
        // Nothing is clipped at the eye, so every corner in the set must have a depth above zero.
        const vec3 p = point - eye;
        return {Vanishing + Focal * vec2(p) / p.z, 1 / p.z};
    }
    // The inverse of the projection. The ray is left unnormalised with z at 1, so multiplying it
    // by a depth gives the point at that depth; Shade and DustAlong count on this.
    vec3 Ray(vec2 at) const { return {(at - Vanishing) / Focal, 1}; }
};

struct Sun {
    vec3 towards = glm::normalize(vec3(-1, 0.52f, 0.42f));
    vec3 right = glm::normalize(glm::cross(towards, vec3(0, 1, 0)));
    vec3 up = glm::cross(right, towards);

    // A parallel projection onto a window of 84 by 52 units around the middle of the hangar. The
    // 500 keeps the third value positive across the set; like the camera's, it grows towards the
    // viewer, so one buffer serves both projections.
    vec3 operator()(vec3 point) const {
        const vec3 p = point - vec3(0, 8, HangarSet::Length / 2);
        return {0.5f + glm::dot(p, right) / 84, 0.5f + glm::dot(p, up) / 52,
                500 + glm::dot(p, towards)};
    }
};

// The nearest face at each texel, as one projection sees the set.
struct Visibility {
    Grid<float> nearness;
    Grid<int> face;

    template <typename Projection>
    Visibility(const HangarSet& set, const Projection& project, int width, int height,
               bool withFloor)
        : nearness(width, height), face(width, height, NoFace) {
        for (int i = 0; i < std::ssize(set.faces); ++i) {
            const SetFace& source = set.faces[i];
            // The sun's view leaves the floor out as a caster of shadows, and the mirrored view
            // because the floor would hide everything reflected in it.
            if (source.finish == SetFinish::Floor && !withFloor) continue;
            std::array<vec3, 4> corners;
            for (int c = 0; c < 4; ++c)
                corners[c] = project(source.corners[c]) * vec3(width, height, 1);
            Fill(corners, i);
        }
    }

    // Fills row by row. Only the leftmost and rightmost crossings of a row are kept, so faces must
    // be convex.
    void Fill(const std::array<vec3, 4>& corners, int index) {
        const auto [top, bottom] =
            std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
        for (int y = First(top, face.height); y < First(bottom, face.height); ++y) {
            vec3 left(1e9f), right(-1e9f);
            for (int c = 0; c < 4; ++c) {
                const vec3 a = corners[c], b = corners[(c + 1) % 4];
                // Skips edges with both ends on the same side of the row's centre. That includes
                // level edges, so the division below cannot be by zero, and a corner shared by two
                // edges is not counted twice.
                if ((a.y <= y + 0.5f) == (b.y <= y + 0.5f)) continue;
                // x and nearness are mixed together, which is exact because nearness is linear
                // across the picture.
                const vec3 crossing = glm::mix(a, b, (y + 0.5f - a.y) / (b.y - a.y));
                if (crossing.x < left.x) left = crossing;
                if (crossing.x > right.x) right = crossing;
            }
            // A row that the face only touches has no run to take a slope over, and no texel.
            const float run = right.x - left.x;
            const float slope = run > 0 ? (right.z - left.z) / run : 0;
            for (int x = First(left.x, face.width), end = First(right.x, face.width); x < end;
                 ++x) {
                const float near = left.z + (x + 0.5f - left.x) * slope;
                // On a tie the face that comes first in the set stays.
                if (near <= nearness(x, y)) continue;
                nearness(x, y) = near;
                face(x, y) = index;
            }
        }
    }

    // The first texel whose centre lies beyond `edge`.
    static int First(float edge, int size) {
        // An edge at 2.4 gives 2, whose centre is 2.5, and one at 2.6 gives 3. As the end of one
        // run is the start of the next, faces that share an edge neither overlap nor leave a gap.
        // The clamp keeps the loops inside the grid.
        return int(glm::clamp(edge + 0.5f, 0.0f, float(size)));
    }
};

Rgb Sky(vec3 ray) {
    const float glow = glm::exp(-5 * glm::length(vec2(ray) - vec2(-0.04f, 0.03f)));
    return Dusk * (0.3f + 1.1f * glow);
}

float Band(float at, float centre, float halfWidth) {
    return 1 - smoothstep(halfWidth, halfWidth + 0.02f, glm::abs(at - centre));
}

// One period per unit: 1 around whole numbers and 0 around halves, about half of each, with soft
// edges.
float Stripe(float at) {
    return smoothstep(0.22f, 0.28f, glm::abs(glm::fract(at) - 0.5f));
}

// Slabs with two painted lanes and a striped threshold, worn by traffic.
Rgb FloorColour(Rgb concrete, vec3 p, float grime) {
    constexpr float Slab = 4.5f;
    constexpr Rgb Paint{0.5f, 0.28f, 0.05f};
    const vec2 slab = glm::floor(vec2(p.x, p.z) / Slab);
    // Position inside the slab, from 0 to 4.5: an x of 10 is in slab 2, at 1.
    const vec2 within = vec2(p.x, p.z) - slab * Slab;
    const float seam = glm::max(Band(within.x, 0.03f, 0.01f), Band(within.y, 0.05f, 0.03f));
    const float side = glm::abs(p.x);
    // Measured from the centre line with abs, so both lanes come from one formula.
    const float paint =
        Band(side, 5.6f, 0.09f) + Band(side, 6.4f, 0.42f) * Stripe((p.z + side) * 0.6f);
    const Rgb bare = concrete * (0.85f + 0.3f * Scatter(int(slab.x), int(slab.y), 3));
    // Paint survives only where the grime noise is above 0.3, and is whole from 0.55.
    return glm::mix(bare, Paint, paint * smoothstep(0.3f, 0.55f, grime)) * (1 - 0.7f * seam);
}

// Paint rubs off along edges, which is also what makes a box read as bevelled.
float EdgeWear(const SetFace& face, vec3 p) {
    float nearest = 1;
    // Corners 1 and 3 are the neighbours of corner 0, so the two edges measure the face both ways.
    // This expects rectangles.
    for (const int next : {1, 3}) {
        const vec3 edge = face.corners[next] - face.corners[0];
        const float length = glm::length(edge);
        const float along = glm::dot(p - face.corners[0], edge) / length;
        // Sides of 0.8 or less are skipped, or a thin bar would count as edge over its whole
        // width.
        if (length > 0.8f) nearest = glm::min(nearest, glm::min(along, length - along));
    }
    return 1 - smoothstep(0.02f, 0.06f, nearest);
}

class Renderer {
public:
    // The mirror, dust and openness grids are a quarter of the size in each direction and are
    // sampled smoothly. Openness darkens the surface before dust is added, because dust hangs in
    // front of it.
    Grid<Rgb> Render() const {
        const Grid<Rgb> mirrored = Mirrored();
        const Grid<Rgb> dust = Dust();
        const Grid<float> openness = Openness();
        Grid<Rgb> image(Width, Height);
        for (int y = 0; y < Height; ++y) {
            for (int x = 0; x < Width; ++x) {
                const vec2 at = image.Centre(x, y);
                image(x, y) = Pixel(x, y, mirrored) * openness.Sample(at) + dust.Sample(at);
            }
        }
        return image;
    }

private:
    // Members are initialised in this order, and both buffers need the set and their projection to
    // be ready.
    HangarSet set = BuildHangarSet();
    Camera camera{.eye = {1.2f, 2.1f, 0}};
    Sun sun;
    // Twice the picture's size each way, which gives Pixel its four samples.
    Visibility seen{set, camera, 2 * Width, 2 * Height, true};
    Visibility sunlit{set, sun, 2048, 1280, false};

    float Sunshine(vec3 p) const {
        const vec3 at = sun(p);
        const glm::ivec2 texel(vec2(at) * vec2(sunlit.face.width, sunlit.face.height));
        // The margin of 0.15 keeps a face from shadowing itself through rounding. Against a stored
        // 500, a point at 499.9 is lit and one at 499.8 is in shadow.
        return at.z + 0.15f > sunlit.nearness.Clamped(texel.x, texel.y) ? 1.0f : 0.0f;
    }

    // Averages ten tests over a square of 0.3 facing the sun, so shadow edges fade in steps of a
    // tenth. One coordinate advances evenly and the other is scattered by position, which makes
    // the result repeatable.
    float SoftSunshine(vec3 p) const {
        constexpr int Taps = 10;
        constexpr float Penumbra = 0.3f;
        const glm::ivec2 speck(vec2(p.x + p.y, p.z) * 500.0f);
        float sum = 0;
        for (int i = 0; i < Taps; ++i) {
            const vec2 tap(Scatter(speck.x, speck.y, i), (i + 0.5f) / Taps);
            sum += Sunshine(p + Penumbra * (sun.right * (tap.x - 0.5f) + sun.up * (tap.y - 0.5f)));
        }
        return sum / Taps;
    }

    Rgb Light(vec3 p, vec3 normal) const {
        const vec3 toDoor = Door - p;
        // The 0.12 lets light from the door creep slightly round faces that are turned away from
        // it.
        const float doorway = glm::max(0.0f, glm::dot(normal, glm::normalize(toDoor)) + 0.12f);
        Rgb light = Gloom * (1 + 0.35f * normal.y) +
                    Dusk * doorway * 2600.0f / (glm::dot(toDoor, toDoor) + 300);
        if (const float facing = glm::dot(normal, sun.towards); facing > 0) {
            // Starts 0.2 off the surface, so that the shadow test does not catch the face itself.
            light += Sunlight * 0.9f * facing * SoftSunshine(p + normal * 0.2f);
        }
        for (const SetLamp& lamp : set.lamps) {
            const vec3 toLamp = lamp.position - p;
            const float facing = glm::dot(normal, toLamp);
            // Lamps shine downwards only: a point level with a lamp or above it gets nothing.
            if (facing <= 0 || toLamp.y <= 0) continue;
            const float squared = glm::dot(toLamp, toLamp) + 1;
            // `facing` and toLamp.y still contain the distance, so dividing by its square twice
            // leaves two cosines and the inverse square falloff. The 1 added above keeps this
            // finite close to a lamp.
            light += lamp.light * (facing * toLamp.y / (squared * squared));
        }
        return light;
    }

    Rgb Surface(const SetFace& face, vec3 p) const {
        if (face.finish == SetFinish::Glowing) return face.colour;
        const bool level = glm::abs(face.normal.y) > 0.7f;
        // Adding x and z gives walls along either axis a coordinate that changes along them.
        // Squeezing y draws the grime out into vertical streaks.
        const vec2 skin = level ? vec2(p.x, p.z) : vec2(p.x + p.z, p.y * 0.35f);
        const float grime = Noise{.cells = 24, .octaves = 6, .roughness = 0.75f}(skin / 64.0f);

        Rgb colour = face.colour;
        if (face.finish == SetFinish::Floor) colour = FloorColour(colour, p, grime);
        if (face.finish == SetFinish::Hazard) colour *= 0.06f + 0.94f * Stripe(p.x + p.y + p.z);
        if (face.finish == SetFinish::Corrugated) colour *= 0.62f + 0.45f * Stripe(skin.x * 2.4f);
        colour = glm::mix(colour, Rgb(0.36f), 0.6f * grime * EdgeWear(face, p));

        // Walls darken towards the floor, to 0.45 at its level, and are back to full light 1.2
        // above it.
        const float contact = level ? 1 : 0.45f + 0.55f * smoothstep(0.0f, 1.2f, p.y);
        return colour * (0.15f + 1.7f * grime) * contact * Light(p, face.normal);
    }

    struct Hit {
        Rgb colour;
        vec3 point;
    };

    Hit Shade(const Camera& from, int index, vec2 at) const {
        const vec3 ray = from.Ray(at);
        if (index == NoFace) return {Sky(ray), ray * Horizon};
        const SetFace& face = set.faces[index];
        const float reach =
            glm::dot(face.corners[0] - from.eye, face.normal) / glm::dot(ray, face.normal);
        // A ray parallel to the plane gives an infinite or undefined reach, and one pointing away
        // a negative reach; all of these fail the test and fall back to the horizon.
        const vec3 p = from.eye + ray * (reach > 0 && reach < Horizon ? reach : Horizon);
        const float outdoors = glm::max(0.0f, p.z - HangarSet::Length - 1);
        // Ground outside fades into the sky with distance: 170 units out, 37 % of its own colour
        // is left.
        if (outdoors > 0) return {glm::mix(Sky(ray), Dusk * 0.12f, glm::exp(-outdoors / 170)), p};
        return {Surface(face, p), p};
    }

    // The set as the damp floor reflects it: seen from below, upside down.
    Grid<Rgb> Mirrored() const {
        const Camera below{.eye = camera.eye * vec3(1, -1, 1)};
        const auto flipped = [](vec2 at) { return vec2(at.x, 2 * Camera::Vanishing.y - at.y); };
        const auto project = [&](vec3 p) { return camera(p * vec3(1, -1, 1)); };
        const Visibility reflected(set, project, Width / 4, Height / 4, false);
        const Grid<Rgb> image = Grid<Rgb>::Of(Width / 4, Height / 4, [&](vec2 at) {
            const glm::ivec2 texel(at * vec2(Width / 4, Height / 4));
            return Shade(below, reflected.face(texel.x, texel.y), flipped(at)).colour;
        });
        return image.Blurred(2, 12);
    }

    Rgb Sample(int index, vec2 at, const Grid<Rgb>& mirrored) const {
        const Hit hit = Shade(camera, index, at);
        if (index == NoFace || set.faces[index].finish != SetFinish::Floor) return hit.colour;
        const Noise puddles{.cells = 14, .octaves = 5, .roughness = 0.62f, .seed = 5};
        // Taken from the point on the floor, so puddles belong to the place and not to the
        // picture. Full damp raises the mirror's share from 0.08 to 0.38.
        const float damp =
            smoothstep(0.42f, 0.62f, puddles(vec2(hit.point.x, hit.point.z) / 64.0f));
        return hit.colour * (1 - 0.35f * damp) + mirrored.Sample(at) * (0.08f + 0.3f * damp);
    }

    // Four samples to a pixel, shading each face among them only once.
    Rgb Pixel(int x, int y, const Grid<Rgb>& mirrored) const {
        std::array<int, 4> faces;
        std::array<Rgb, 4> colours;
        for (int i = 0; i < 4; ++i) {
            const int u = 2 * x + i % 2, v = 2 * y + i / 2;
            faces[i] = seen.face(u, v);
            // The search ends at i at the latest, so entries not yet filled are not read. Faces 7,
            // 7, 9, 7 are shaded twice, and samples 1 and 3 reuse the first colour.
            const auto same = std::find(faces.begin(), faces.end(), faces[i]) - faces.begin();
            colours[i] =
                same < i ? colours[same] : Sample(faces[i], seen.face.Centre(u, v), mirrored);
        }
        return (colours[0] + colours[1] + colours[2] + colours[3]) / 4.0f;
    }

    float DepthAt(vec2 at) const {
        // Anything farther than the hangar's length, the open sky included, counts as exactly that
        // length, which also avoids dividing by zero.
        return 1 / glm::max(seen.nearness.Sample(at), 1 / HangarSet::Length);
    }

    // Darkens whatever lies deeper than its surroundings.
    Grid<float> Openness() const {
        const auto nearness =
            Grid<float>::Of(Width / 4, Height / 4, [&](vec2 at) { return 1 / DepthAt(at); });
        const Grid<float> around = nearness.Blurred(9, 9);
        return Grid<float>::Of(Width / 4, Height / 4, [&](vec2 at) {
            // Compares nearness with its blurred surroundings. If those are 6 % nearer, the
            // smoothstep gives a half and the pixel keeps 0.775 of its light.
            const float sunk = around.Sample(at) / nearness.Sample(at) - 1;
            return 1 - 0.45f * smoothstep(0.0f, 0.12f, sunk) *
                           (DepthAt(at) < HangarSet::Length - 0.01f);
        });
    }

    Rgb DustAlong(vec2 at) const {
        constexpr int Steps = 56;
        const vec3 ray = camera.Ray(at);
        const float depth = DepthAt(at), stride = depth / Steps;
        // Shifts the steps differently for each texel, trading visible bands for noise that the
        // blur in Dust then softens.
        const float jitter = Scatter(int(at.x * Width), int(at.y * Height), 1);
        Rgb sum = Gloom * 0.0007f * depth;
        for (int i = 0; i < Steps; ++i) {
            const vec3 p = camera.eye + ray * ((i + jitter) * stride);
            const vec3 toDoor = Door - p;
            // The shafts fade in between depths 12 and 18, which keeps them away from the viewer.
            const float shaft = Sunshine(p) * smoothstep(12.0f, 18.0f, p.z);
            sum += (Sunlight * 0.0052f * shaft + Dusk * 0.8f / (glm::dot(toDoor, toDoor) + 90)) *
                   stride;
        }
        for (const SetLamp& lamp : set.lamps) {
            // A lamp more than 1 behind the visible surface gets no halo.
            if (lamp.position.z > depth + 1) continue;
            // The eye is at z 0 and the ray has z 1, so this compares ray and lamp at the lamp's
            // own depth. Moving the eye along z would break it.
            const vec3 miss = camera.eye + ray * lamp.position.z - lamp.position;
            // Dividing by red needs lamps whose red is above zero.
            sum += glm::sqrt(lamp.light) * lamp.light / lamp.light.r * 0.007f /
                   (glm::dot(miss, miss) + 0.16f);
        }
        return sum;
    }

    Grid<Rgb> Dust() const {
        return Grid<Rgb>::Of(Width / 4, Height / 4, [&](vec2 at) { return DustAlong(at); })
            .Blurred(2, 2);
    }
};

// Highlights roll off early: pale text is drawn straight over this picture.
Rgb Developed(Rgb light, vec2 at) {
    constexpr float Exposure = 1.15f, Shoulder = 2.3f, Toe = 0.012f, Saturation = 0.85f;
    const float vignette =
        1 - 0.72f * smoothstep(0.2f, 0.8f, glm::distance(at, vec2(0.54f, 0.52f)));
    light *= Exposure * vignette;
    const float grey = glm::dot(light, Rgb(0.3f, 0.55f, 0.15f));
    // The last factor deepens shadows: it is 1/7 at black but already 0.98 at a grey of 0.5.
    light = glm::mix(Rgb(grey), light, Saturation) * (grey + 0.002f) / (grey + Toe + 0.002f);
    // All channels are divided by the same amount, taken from red, so the hue holds. Red stays
    // below 1/2.3, which after gamma is about 0.68.
    return glm::pow(light / (1 + Shoulder * light.r), Rgb(1 / 2.2f));
}

}  // namespace

Bitmap HangarBackdrop() {
    Grid<Rgb> image = Renderer().Render();
    for (int y = 0; y < Height; ++y) {
        // Can work in place, since each pixel depends only on its own light and position.
        for (int x = 0; x < Width; ++x) image(x, y) = Developed(image(x, y), image.Centre(x, y));
    }
    return ToBitmap(image);
}

}  // namespace kvr::assets
