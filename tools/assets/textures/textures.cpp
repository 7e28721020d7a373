/*
 * Paints the ground textures and the sky from formulas. Each surface is a function from a position
 * in the unit tile to a colour and a height; Albedo samples the colours, while Normals samples the
 * heights and turns their slopes into directions. Surfaces build on one another, as Lichen does on
 * Earth and Arena on Metal, so a change to a base shows in those too. TextureJobs binds the
 * functions to output names and sizes.
 */
#include "tools/assets/textures/textures.h"

#include <glm/geometric.hpp>

#include "tools/assets/paint/grid.h"
#include "tools/assets/paint/noise.h"

namespace kvr::assets {
namespace {

using glm::smoothstep;
using glm::vec2;

// Every surface tiles. Those that the game tints are pale and nearly grey.
struct Texel {
    Rgb colour;
    float height;  // in texels of a 256-texel tile
};

float Around(const Noise& noise, vec2 at) {
    return noise(at) - 0.5f;
}

float Grit(vec2 at) {
    return Around({.cells = 128, .octaves = 2, .roughness = 1, .seed = 9}, at);
}

// Distance to the nearest joint of a grid of `slabs` by `slabs`, in tiles.
float ToJoint(vec2 at, int slabs) {
    // Within a slab this is 0 at an edge and 0.5 in the middle. For 2 slabs, x = 0.45 becomes 0.9,
    // which is 0.1 from the joint; dividing by 2 gives 0.05 tiles.
    const vec2 distance = 0.5f - glm::abs(glm::fract(at * float(slabs)) - 0.5f);
    return glm::min(distance.x, distance.y) / slabs;
}

float SlabShade(vec2 at, int slabs) {
    return Scatter(int(at.x * slabs), int(at.y * slabs), slabs) - 0.5f;
}

// Shifts the point by noise before looking up its cell, which bends the straight borders. The
// shift shrinks as the cells do, and x and y use different seeds so that they wander
// independently.
CellSample CrookedCells(vec2 at, int cells, int seed) {
    const vec2 wander(Noise{.cells = 9, .seed = seed}(at), Noise{.cells = 9, .seed = seed + 1}(at));
    return Cells(at + wander * (0.45f / cells), cells, seed);
}

// 1 in a crack. They run in patches, not as an even net.
float Cracks(vec2 at, int cells, int seed) {
    // Below 0.52 the noise allows no cracks at all, and above 0.68 it shows them in full.
    const float patch = smoothstep(0.52f, 0.68f, Noise{.cells = 3, .octaves = 2, .seed = seed}(at));
    return patch * (1 - smoothstep(0.0f, 0.007f * cells, CrookedCells(at, cells, seed).border));
}

// 1 on top of a stone. `share` of the cells hold one.
float Pebbles(vec2 at, int cells, float share) {
    const CellSample cell = Cells(at, cells, 4);
    // One random shade both decides whether the cell holds a stone and sets its size. With a share
    // of 0.2, a shade of 0.1 gives an outer radius of 0.2 + 0.11 = 0.31, and a shade of 0.2 or
    // more gives no stone.
    if (cell.shade >= share) return 0;
    return 1 - smoothstep(0.1f, 0.2f + 0.22f * cell.shade / share, cell.centre);
}

Texel Concrete(vec2 at) {
    const float stain = Around({.cells = 4, .octaves = 6, .roughness = 0.68f, .seed = 1}, at);
    const float joint = ToJoint(at, 2);
    const float groove = 1 - smoothstep(0.001f, 0.005f, joint);
    // Dirt spreads ten times as wide as the groove and gathers where the stain is dark.
    const float dirt = (1 - smoothstep(0.0f, 0.05f, joint)) * (0.5f - stain);
    const float crack = Cracks(at, 4, 2);
    const float shade = 0.86f + 0.24f * stain + 0.09f * Grit(at) + 0.06f * SlabShade(at, 2) -
                        0.24f * groove - 0.09f * dirt - 0.13f * crack;
    return {Rgb(0.91f, 0.935f, 0.97f) * shade, 2 * stain - 1.5f * groove - crack};
}

Texel Earth(vec2 at) {
    const float drift = Around({.cells = 5, .octaves = 7, .roughness = 0.7f, .seed = 3}, at);
    const float gravel = smoothstep(0.45f, 0.7f, Noise{.cells = 6, .octaves = 3, .seed = 4}(at));
    const float stone = Pebbles(at, 80, 0.04f + 0.4f * gravel);
    // The same stones, moved towards larger x and y and hidden where a stone lies on top. Cell
    // count and share must match the line above, or the shadows would belong to other stones.
    const float shadow = Pebbles(at - 0.0022f, 80, 0.04f + 0.4f * gravel) * (1 - stone);
    const float crack = Cracks(at, 13, 5) * (1 - gravel);
    const Rgb dust = glm::mix(Rgb(0.88f, 0.84f, 0.78f), Rgb(0.8f, 0.78f, 0.74f), gravel);
    const float shade = 1 + 0.36f * drift + 0.12f * Grit(at) + 0.1f * stone - 0.3f * shadow;
    return {dust * (shade - 0.16f * crack), 4 * drift + stone - crack};
}

Texel Metal(vec2 at) {
    // Drawn on the first call and then shared by every texel, including those of Arena. C++ guards
    // this initialisation even if several threads arrive at once.
    static const Grid<float> scratches = Scratches{.count = 150, .longest = 0.3f}.Draw(512);
    const float stain = Around({.cells = 3, .octaves = 6, .roughness = 0.7f, .seed = 6}, at);
    // Squeezing y draws the noise out into streaks along x. The factor must be whole, or the
    // streaks would not meet at the tile's edge.
    const float brushed = Around({.cells = 5, .octaves = 3, .seed = 7}, at * vec2(1, 14));
    const float pitting = Noise{.cells = 20, .roughness = 0.7f, .seed = 8}(at)-0.5f * stain;
    const float rust = smoothstep(0.68f, 0.85f, pitting);
    const float scratch = scratches.Sample(at);
    const Rgb steel(0.87f + 0.2f * stain + 0.05f * brushed + 0.12f * scratch);
    return {glm::mix(steel, Rgb(0.68f, 0.57f, 0.47f), 0.7f * rust),
            stain - 0.4f * (scratch + rust)};
}

Texel Lichen(vec2 at) {
    const Texel earth = Earth(at);
    const float growth = Noise{.cells = 7, .octaves = 5, .roughness = 0.75f, .seed = 10}(at);
    const float cover = smoothstep(0.48f, 0.6f, growth);
    const Rgb crust = Rgb(0.36f, 0.35f, 0.26f) * (1 + 0.4f * Grit(at));
    return {glm::mix(earth.colour * Rgb(0.46f, 0.41f, 0.34f), crust, cover), earth.height + cover};
}

Texel Path(vec2 at) {
    const Texel concrete = Concrete(at);
    return {concrete.colour * Rgb(0.64f, 0.6f, 0.52f), concrete.height};
}

// Tread plate: lozenges that cross one another.
Texel Arena(vec2 at) {
    constexpr float Lozenges = 12;
    const glm::ivec2 cell(at * Lozenges);
    vec2 p = glm::fract(at * Lozenges) - 0.5f;
    // Mirrors every other lozenge, as on a chessboard. Lozenges has to be even for the pattern to
    // carry on across the tile's edge.
    if ((cell.x + cell.y) % 2) p.x = -p.x;
    // The axes are the cell's diagonals, and the unequal factors make each lozenge 5 / 1.5, or
    // about 3.3 times, as long as it is wide.
    const float tread =
        1 - smoothstep(0.5f, 1.0f, glm::length(vec2((p.x + p.y) * 1.5f, (p.x - p.y) * 5)));
    const float seam = 1 - smoothstep(0.002f, 0.008f, ToJoint(at, 1));
    const Texel metal = Metal(at);
    return {metal.colour * Rgb(0.43f, 0.42f, 0.39f) * (1 + 0.18f * tread - 0.5f * seam),
            metal.height + 1.5f * (tread - seam)};
}

Texel Rock(vec2 at) {
    const CellSample block = CrookedCells(at, 5, 12);
    const float face = smoothstep(0.0f, 0.14f, block.border);
    const float rough = Around({.cells = 8, .octaves = 5, .roughness = 0.7f, .seed = 13}, at);
    const float shade = (0.85f + 0.25f * block.shade + 0.45f * rough) * (0.6f + 0.4f * face);
    return {Rgb(0.36f, 0.32f, 0.27f) * shade, 4 * face + 6 * rough};
}

Bitmap Albedo(Texel (*surface)(vec2), int side) {
    return ToBitmap(Grid<Rgb>::Of(side, side, [=](vec2 at) { return surface(at).colour; }));
}

// In tangent space, with green towards the top of the picture.
Bitmap Normals(Texel (*surface)(vec2), int side) {
    // Heights are painted once into a grid, because each normal reads four neighbours. Wrapped
    // takes those beyond the edge from the opposite side, so the normals tile too.
    const auto height = Grid<float>::Of(side, side, [=](vec2 at) { return surface(at).height; });
    Grid<Rgb> normals(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // The differences span two texels, hence the 2 in z. A height that rises by 1 per
            // texel to the right gives (-2, 0, 2), a lean of 45 degrees to the left, stored as red
            // 0.15 and blue 0.85. Heights are meant for 256 texels; a larger side would flatten
            // the relief.
            const glm::vec3 normal(height.Wrapped(x - 1, y) - height.Wrapped(x + 1, y),
                                   height.Wrapped(x, y + 1) - height.Wrapped(x, y - 1), 2);
            normals(x, y) = glm::normalize(normal) * 0.5f + 0.5f;
        }
    }
    return ToBitmap(normals);
}

// Longitude across, zenith at the top: a dusty overcast over distant mesas.
Rgb Sky(vec2 at) {
    constexpr Rgb Zenith{0.3f, 0.33f, 0.35f}, Haze{0.74f, 0.6f, 0.42f}, Land{0.27f, 0.23f, 0.18f};
    // 1 at the zenith, 0 at the horizon halfway down and -1 at the bottom.
    const float altitude = 1 - 2 * at.y;
    Rgb colour = glm::mix(Haze, Zenith, smoothstep(-0.1f, 0.55f, altitude));
    // Doubling x makes up for a picture twice as wide as it is high, so the glow is round.
    const float sun = glm::length((at - vec2(0.35f, 0.39f)) * vec2(2, 1));
    colour += Rgb(0.3f, 0.22f, 0.1f) / (1 + 160 * sun * sun);

    const float cloud = Around({.cells = 7, .octaves = 6, .roughness = 0.55f}, at * vec2(1, 3));
    colour *= 1 + 0.5f * cloud * smoothstep(0.0f, 0.15f, altitude) *
                      (1 - smoothstep(0.5f, 0.9f, altitude));

    // The second range is half as high and is blended over the first. Where both stand, the land's
    // share is 1 - 0.7 * 0.7 = 0.51, so the lower hills look darker and nearer.
    for (const int range : {1, 2}) {
        const float ridge = Noise{.cells = 17 - 4 * range, .octaves = 5, .seed = range}({at.x, 0});
        const float top = (0.05f * smoothstep(0.42f, 0.6f, ridge) + 0.03f * ridge) / range;
        colour = glm::mix(colour, Land, 0.3f * (1 - smoothstep(top - 0.004f, top, altitude)));
    }
    // Comes last so that the ground covers whatever was painted below the horizon.
    return glm::mix(Land, colour, smoothstep(-0.25f, 0.0f, altitude));
}

}  // namespace

Jobs TextureJobs(const Workshop&) {
    Jobs jobs{
        PngJob("Ceu/forja", [] { return ToBitmap(Grid<Rgb>::Of(1024, 512, Sky)); }),
        PngJob("Textures/Superficies/ground", [] { return Albedo(Earth, 768); }),
        PngJob("Textures/Superficies/concrete", [] { return Albedo(Concrete, 512); }),
        PngJob("Textures/Superficies/metal", [] { return Albedo(Metal, 512); }),
    };
    const std::pair<std::string, Texel (*)(vec2)> layers[] = {
        {"lichen", Lichen}, {"path", Path}, {"arena", Arena}, {"rock", Rock}, {"surface", Metal}};
    for (const auto& layer : layers) {
        const std::string path = "Textures/Vantor/" + layer.first;
        // The capture copies the pair. A reference would dangle in a job that runs after this
        // function has returned.
        jobs.push_back(PngJob(path + "_albedo", [=] { return Albedo(layer.second, 256); }));
        jobs.push_back(PngJob(path + "_nrm", [=] { return Normals(layer.second, 256); }));
    }
    return jobs;
}

}  // namespace kvr::assets
