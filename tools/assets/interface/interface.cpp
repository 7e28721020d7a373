/*
 * Lists the jobs that make the interface's pictures, and paints the plates, command icons,
 * swatches and scrim itself. InterfaceJobs pairs output paths with functions that return a bitmap;
 * the two jobs that write several files receive the Workshop instead and name their files
 * themselves. Shapes are laid out in units of the picture's height, so the same coordinates hold
 * at any resolution. The plate textures come from one recipe, PlateAlbedo, fed by the rows of
 * PlatePaints.
 */
#include "tools/assets/interface/interface.h"

#include <fmt/core.h>

#include "tools/assets/interface/emblems.h"
#include "tools/assets/interface/hangar.h"
#include "tools/assets/interface/sprites.h"
#include "tools/assets/paint/grid.h"
#include "tools/assets/paint/noise.h"
#include "tools/assets/paint/picture.h"
#include "tools/assets/paint/typeface.h"

namespace kvr::assets {
namespace {

struct PlatePaint {
    std::string_view name;
    Rgb colour;
    float mottling;  // how far stains stray from the colour
    float chipping;  // 0 for none, 1 for a plate that has had a hard life
    int scratches;
    int seed;
};

// Each row becomes one job and one file. PlateAlbedo also uses seed + 10 and seed + 20, so seeds 1
// to 3 lead to 11 to 13 and 21 to 23, and no two noises share one.
constexpr PlatePaint PlatePaints[] = {
    {"graphite-albedo-v3", palette::Graphite, 0.34f, 0.0f, 90, 1},
    {"graphite-albedo-v2", palette::Graphite * 1.2f, 0.6f, 1.0f, 320, 2},
    {"ochre-albedo-v2", palette::Ochre, 0.24f, 0.35f, 220, 3},
};

Bitmap PlateAlbedo(const PlatePaint& paint) {
    constexpr int Side = 512;
    const Noise stains{.cells = 4, .octaves = 6, .roughness = 0.72f, .seed = paint.seed};
    const Noise grain{.cells = 128, .octaves = 2, .roughness = 0.9f, .seed = paint.seed + 10};
    const Noise chips{.cells = 26, .octaves = 4, .roughness = 0.62f, .seed = paint.seed + 20};
    // Drawn once for the whole plate, then sampled at each point below.
    const Grid<float> scratches =
        Scratches{.count = paint.scratches, .seed = paint.seed}.Draw(Side);
    return ToBitmap(Grid<Rgb>::Of(Side, Side, [&](Point at) {
        const float stain = stains(at) - 0.5f;
        // Both noises are centred on 0.5, where the paint keeps its plain colour. With a mottling
        // of 0.24, a stain noise of 0.8 and neutral grain give 1 + 0.24 * 0.3 = 1.072 times the
        // colour.
        const Rgb coat = paint.colour * (1 + paint.mottling * (stain + 0.45f * (grain(at) - 0.5f)));

        // Paint flakes where it is stained, and each flake has a dark lip.
        const float flake = chips(at) - 0.45f * stain + 0.07f * paint.chipping;
        // The lip starts at 0.79 and bare metal only at 0.83, so a dark edge surrounds each flake.
        // Chips of 0.75 on a stain of -0.2, without chipping, make 0.84: full lip, and half of the
        // 0.55 of steel.
        const Rgb lipped = coat * (1 - 0.3f * glm::smoothstep(0.79f, 0.84f, flake));
        // The larger of the two wins, so a scratch across a flake is not counted twice. Scratches
        // show even with no chipping: their weight goes from 0.25 to 0.65.
        const float bare = glm::max(0.55f * glm::smoothstep(0.83f, 0.85f, flake),
                                    (0.25f + 0.4f * paint.chipping) * scratches.Sample(at));
        return glm::mix(lipped, palette::Steel * 0.75f, bare);
    }));
}

// Quadrants in reading order: back, edit, a spare, ready.
Bitmap CommandIcons() {
    const Shape back = Shape::Polygon({{0.62f, 0.2f},
                                       {0.74f, 0.32f},
                                       {0.56f, 0.5f},
                                       {0.74f, 0.68f},
                                       {0.62f, 0.8f},
                                       {0.32f, 0.5f}});
    const Shape ready = Shape::Polygon({{0.14f, 0.53f},
                                        {0.26f, 0.41f},
                                        {0.41f, 0.56f},
                                        {0.75f, 0.22f},
                                        {0.87f, 0.34f},
                                        {0.41f, 0.8f}});
    const Shape gear =
        Typeface::Pictograms().Pictogram("cog").Fitted(Box::Around(Point(0.5f), 0.35f));
    const Shape arrow =
        back.Moved({-0.16f, 0}) + Shape::Rectangle({{0.34f, 0.425f}, {0.84f, 0.575f}});

    Picture atlas(512);
    // Each icon is drawn in its own unit square and moved to its quadrant, then the two by two
    // units are halved to fit the picture. The corner of ready at (0.87, 0.34) goes to (1.87,
    // 1.34) and ends at (0.935, 0.67). The lower left stays empty.
    const Shape quadrants = arrow + gear.Moved({1, 0}) + ready.Moved({1, 1});
    atlas.Fill(quadrants.Scaled(Point(0.5f), Point(0)), palette::White);
    return atlas.ToBitmap();
}

// The deck draws its plates itself, but it still asks for a texture and an atlas entry for each.
void WritePlateSwatches(const Workshop& out) {
    constexpr int Width = 96, Height = 32;
    constexpr std::pair<std::string_view, Rgb> Plates[] = {
        {"squad-row-neutral", palette::Graphite},  {"squad-row-selected-v2", palette::Ochre},
        {"squad-header-plate", palette::Graphite}, {"squad-footer-plate", palette::Graphite},
        {"button-secondary", palette::Graphite},   {"button-primary", palette::Ochre},
    };
    std::string entries;
    for (const auto& [name, colour] : Plates) {
        Picture swatch(Width, Height);
        // This is a division of whole numbers, exact for 96 / 32 = 3. Sizes that do not divide
        // evenly would lose the fraction and leave the plate too narrow.
        swatch.Plate(Shape::Chamfered({{0, 0}, {Width / Height, 1}}, 0.2f), colour, 0.06f);
        out.WritePng(fmt::format("UI/CommandDeck/{}.png", name), swatch.ToBitmap());
        // Every swatch is a file of its own, hence x and y of 0. Names go into the JSON unescaped.
        entries += fmt::format(R"({}  {{"name": "{}", "x": 0, "y": 0, "width": {}, "height": {}}})",
                               entries.empty() ? "" : ",\n", name, Width, Height);
    }
    out.Write("UI/CommandDeck/materials.json", "{\"entries\": [\n" + entries + "\n]}\n");
}

Bitmap ReadingScrim() {
    Picture scrim(64);
    scrim.Glow(Shape::Rectangle({{0, 0}, {1, 1}}), Point(0.5f), 0.5f, palette::Soot, 0.9f);
    return scrim.ToBitmap();
}

}  // namespace

// Planning needs nothing from the workshop; the parameter is there to match Group::plan in
// main.cpp.
Jobs InterfaceJobs(const Workshop&) {
    Jobs jobs{
        PngJob("UI/CommandDeck/squad-background", HangarBackdrop),
        PngJob("UI/CommandDeck/command-icons", CommandIcons),
        PngJob("UI/CommandDeck/reading-scrim-v2", ReadingScrim),
        PngJob("UI/CommandDeck/Season/rank-insignia", RankInsignia),
        PngJob("UI/CommandDeck/Season/reward-crate", RewardCrate),
        PngJob("Icones/Marca/marca-logo", PaintedLogo),
        PngJob("Icones/Marca/marca-logo-real", LogoMask),
        PngJob("Icones/Marca/marca-wordmark", WordmarkMask),
        {"plate swatches", WritePlateSwatches},
        {"frame sprites", WriteFrameSprites},
    };
    for (const PlatePaint& paint : PlatePaints) {
        // The lambda keeps a reference into PlatePaints, which outlives the jobs because it is
        // static. Paints from a local table would have to be captured by value.
        jobs.push_back(PngJob(fmt::format("UI/IndustrialProcedural/{}", paint.name),
                              [&paint] { return PlateAlbedo(paint); }));
    }
    return jobs;
}

}  // namespace kvr::assets
