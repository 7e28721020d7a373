/*
 * Makes a job for each operator, which poses and dresses the figure once and photographs it twice:
 * a cut-out on transparency and a bust before a coloured wall. Aim places the camera by the eyes,
 * and Widened then refits the cut-out alone, so the bust keeps its framing even where a tool
 * leaves it. Photographs arrive premultiplied: OnTransparency divides the alpha out again,
 * OnBackdrop relies on it to blend.
 */
#include "tools/assets/portraits/portraits.h"

#include <cmath>

#include "base/numbers.h"
#include "tools/assets/models/figure.h"
#include "tools/assets/portraits/finishes.h"
#include "tools/assets/portraits/studio.h"

namespace kvr::assets {
namespace {

// `headAt` is how far down the picture the eyes are: the screens crop around them.
struct Framing {
    int side;
    // Model units across the picture: 114 over 864 pixels gives the cut-out about 7.6 pixels to
    // the unit.
    float span;
    float headAt;
    float elevation;
};

constexpr Framing CutOut{.side = 864, .span = 114, .headAt = 0.265f, .elevation = -2};
constexpr Framing Bust{.side = 320, .span = 53, .headAt = 0.41f, .elevation = 1};

constexpr float Heading = 16;
constexpr float EyesAboveNeck = 12;

Shot Aim(const Framing& framing, glm::vec3 eyes, Rgb rim) {
    // The target sits at the picture's middle, so it must lie below the eyes to lift them above
    // it: the cut-out aims (0.265 - 0.5) * 114, or about 26.8 units, below them.
    return {.target = eyes + glm::vec3(0, (framing.headAt - 0.5f) * framing.span, 0),
            .heading = Heading,
            .elevation = framing.elevation,
            .span = framing.span,
            .side = framing.side,
            .rim = rim};
}

// Pans to the middle of the figure and its tool, and steps back if they are too wide.
Shot Widened(Shot shot, const Subject& subject) {
    constexpr float Margin = 1.07f;
    const Lens lens = LensFor(shot);
    // Each starts at the opposite side, for the vertices to push outwards.
    float left = 1, right = 0;
    for (const TriangleMesh::Vertex& vertex : subject.vertices) {
        const glm::vec3 seen = lens.Project(vertex.position);
        // Vertices below the picture's bottom are not seen, so they must not widen it.
        if (seen.y > 1) continue;
        left = std::min(left, seen.x);
        right = std::max(right, seen.x);
    }
    // With left at 0.1 and right at 1.3 the middle is 0.2 spans off centre, and the span then
    // grows by 1.2 * 1.07, or 28 per cent. The pan comes first because its offset is measured in
    // the old span. A narrow figure is never enlarged.
    shot.target += lens.axes[0] * ((left + right - 1) / 2 * shot.span);
    shot.span *= std::max((right - left) * Margin, 1.0f);
    return shot;
}

// The figure fades out towards the picture's bottom, and wherever a long tool leaves it.
Bitmap OnTransparency(const Grid<glm::vec4>& picture) {
    Bitmap bitmap{.width = picture.width, .height = picture.height};
    bitmap.pixels.reserve(picture.texels.size() * 4);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            glm::vec4 value = picture(x, y);
            // Clear pixels have no alpha to divide by.
            if (value.a > 0) {
                const glm::vec2 at = picture.Centre(x, y);
                // The fade takes the lowest 11 per cent of the picture, but only 2.5 per cent at
                // the other sides. It lowers alpha alone, so the colour does not darken towards
                // the edge.
                const float fade = glm::smoothstep(0.0f, 0.11f, 1 - at.y) *
                                   glm::smoothstep(0.0f, 0.025f, std::min({at.x, 1 - at.x, at.y}));
                value = {Rgb(value) / value.a, value.a * fade};
            }
            for (int channel = 0; channel < 4; ++channel) {
                bitmap.pixels.push_back(std::uint8_t(std::lround(Clamp01(value[channel]) * 255)));
            }
        }
    }
    return bitmap;
}

// Before a wall in the operator's colour, lit from behind the head.
Bitmap OnBackdrop(const Grid<glm::vec4>& picture, Rgb colour) {
    const Rgb wall = glm::mix(palette::Steel, colour, 0.6f);
    return ToBitmap(Grid<Rgb>::Of(picture.width, picture.height, [&](glm::vec2 at) {
        // Full within 0.05 of the point behind the head, gone from 0.85 outwards.
        const float halo = glm::smoothstep(0.85f, 0.05f, glm::distance(at, {0.6f, 0.36f}));
        const float stripe = std::abs(glm::fract((at.x + at.y) * 3.5f) - 0.5f);
        const float band = 0.9f + 0.1f * glm::smoothstep(0.24f, 0.26f, stripe);
        const glm::vec4 figure = picture.Sample(at);
        // The figure's colour already carries its alpha, so the wall only fills the share that is
        // left.
        return Rgb(figure) +
               glm::mix(palette::Soot, wall * band, 0.16f + halo * 0.62f) * (1 - figure.a);
    }));
}

void WritePortraits(const Workshop& out, const RecipeBook& book, const Statement& recipe) {
    const Figure figure(book, recipe);
    const Joints joints = figure.Posing();
    const Assembly assembly = figure.Dress(joints, Detail::Fine);
    const Subject subject(assembly.pieces);

    // The eyes are given relative to the head joint and carried along with it, so the camera
    // follows the pose.
    const glm::vec3 eyes = joints[Head].Carrying({{0, EyesAboveNeck, 3}}).position;
    const Rgb rim = glm::mix(ToLinear(assembly.coats.at("glow").colour), Rgb(1), 0.55f);
    out.WritePng("UI/CommandDeck/Portraits/" + recipe.Subject() + ".png",
                 OnTransparency(Photograph(subject, Widened(Aim(CutOut, eyes, rim), subject))));
    out.WritePng(
        "Retratos/" + recipe.Subject() + ".png",
        OnBackdrop(Photograph(subject, Aim(Bust, eyes, rim)), assembly.coats.at("main").colour));
}

}  // namespace

Jobs PortraitJobs(const Workshop& workshop) {
    const std::shared_ptr<const RecipeBook> book = ReadFigureBook(workshop);
    Jobs jobs;
    for (const Statement* recipe : book->All("operator")) {
        jobs.push_back({"portraits of " + recipe->Subject(),
                        [=](const Workshop& out) { WritePortraits(out, *book, *recipe); }});
    }
    return jobs;
}

}  // namespace kvr::assets
