/*
 * Paints the fog of war into two images and uploads them as textures. Create lays one over the
 * ground as a sheet, and gives the other to a SceneryVeil on the same object. Each accepted
 * UpdateMask starts again from full fog, lets Reveal thin it around every source, and then uploads
 * both, so nothing stays clear once its source has gone.
 */
#include "client/presentation/world/world_fog_overlay.h"

#include <algorithm>

#include "platform/app/time.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"

namespace kvr {
namespace {

constexpr Color32 FullFog{3, 7, 14, 158};
// 0.62 * 255 is 158.1, cut to 158. A change to either value must be made to both.
static_assert(FullFog.a == static_cast<int>(WorldFogOverlay::MaximumAlpha * 255));

// Lighter, so that the landmarks can still be made out.
constexpr Color32 SceneryFog{FullFog.r, FullFog.g, FullFog.b, 122};

// Above every flat layer of the ground.
constexpr float SheetHeight = 0.108f;

// Before the other blended things, so that effects shine through the fog.
constexpr int FogQueue = 2990;

// The soft edge, in sight radii.
constexpr float InnerEdge = 0.76f;
constexpr float OuterEdge = 1.08f;

// Texture coordinates run from 0 to 1 over the span, so that columns follow x and rows follow z.
MeshRef MakeSheet(float span) {
    Mesh sheet{.name = "World Fog Plane",
               .uvs = {{0, 0}, {1, 0}, {0, 1}, {1, 1}},
               .indices = {0, 2, 1, 2, 3, 1}};
    for (const Vec2 uv : sheet.uvs)
        sheet.positions.emplace_back(uv.x * span, SheetHeight, uv.y * span);
    return MakeMesh(std::move(sheet));
}

}  // namespace

WorldFogOverlay& WorldFogOverlay::Create(float span, SceneObject* parent) {
    // The material comes later, since its texture is made by the component.
    SceneObject& object = CreateMeshObject("World Fog Overlay", parent, MakeSheet(span), nullptr);
    WorldFogOverlay& overlay = object.Add<WorldFogOverlay>(span);
    object.Get<Renderer>()->material = MakeMaterial({.name = "World Fog Material",
                                                     .shading = Shading::Unlit,
                                                     .texture = overlay.mask,
                                                     .blended = true,
                                                     .queue = FogQueue});
    SceneryVeil& veil = object.Add<SceneryVeil>();
    veil.mask = overlay.sceneryMask;
    veil.span = span;
    veil.floor = SheetHeight;
    return overlay;
}

// Members are initialised in the order of their declaration, so each image must stay declared
// before its texture.
WorldFogOverlay::WorldFogOverlay(float span)
    : pixels(Resolution, Resolution, FullFog),
      mask(std::make_shared<Texture>(pixels)),
      sceneryPixels(Resolution, Resolution, SceneryFog),
      sceneryMask(std::make_shared<Texture>(sceneryPixels)),
      mapSpan(span) {}

void WorldFogOverlay::UpdateMask(std::span<const VisionSource> sources, bool immediate) {
    // An inactive overlay skips even an immediate update. Skipped sources are not kept, so the
    // caller has to pass them again.
    if (!ActiveAndEnabled() || (!immediate && Time::Unscaled() < nextUpdate)) return;
    nextUpdate = Time::Unscaled() + UpdateInterval;
    std::ranges::fill(pixels.pixels, FullFog);
    std::ranges::fill(sceneryPixels.pixels, SceneryFog);
    for (const VisionSource source : sources) Reveal(source);
    mask->SetPixels(pixels);
    sceneryMask->SetPixels(sceneryPixels);
}

void WorldFogOverlay::Reveal(VisionSource source) {
    const Vec3 eye(source.x, 0, source.z);
    // Keeps the soft edge from shrinking to nothing when the radius is zero.
    const float radius = std::max(source.radius, 0.01f);
    const float outer = OuterEdge * radius;
    const float step = mapSpan / Resolution;
    const auto first = [&](float center) {
        // The first texel whose centre lies in reach. With texels of 1, a centre of 10 and a
        // radius of 5, the reach is 5.4, and the columns run from 5 to 14.
        return std::max(CeilToInt((center - outer) / step - 0.5f), 0);
    };
    const auto last = [&](float center) {
        return std::min(FloorToInt((center + outer) / step - 0.5f), Resolution - 1);
    };
    for (int row = first(eye.z), lastRow = last(eye.z); row <= lastRow; ++row) {
        for (int column = first(eye.x), lastColumn = last(eye.x); column <= lastColumn; ++column) {
            std::uint8_t& alpha = pixels.At(column, row).a;
            const Vec3 point = Flat(Vec3(column, 0, row) + 0.5f) * step;
            const float fade = InverseLerp(InnerEdge * radius, outer, glm::distance(point, eye));
            // 0 within the inner edge, rising to the full 158 at the outer one.
            const int wanted = RoundToInt(SmoothStep(0, FullFog.a, fade));
            std::uint8_t& sceneryAlpha = sceneryPixels.At(column, row).a;
            // The scenery starts at 122, so it only changes where the fog gets thinner than that.
            // Taking the lower value makes the order of the sources irrelevant.
            if (wanted < sceneryAlpha) sceneryAlpha = static_cast<std::uint8_t>(wanted);
            // The line of sight is the dear test, so it comes last.
            if (wanted < alpha && !Occluded(point) && LineClear(eye, point)) {
                alpha = static_cast<std::uint8_t>(wanted);
            }
        }
    }
}

bool WorldFogOverlay::Occluded(Vec3 point) const {
    if (!occlusion) return false;
    // Rounding puts the cells' centres on whole numbers: with origin 0.5 and cells of 1, x = 3.2
    // becomes 2.7 and falls in cell 3.
    const Vec3 cell =
        (point - static_cast<float>(occlusion->Origin())) / static_cast<float>(occlusion->Cell());
    return occlusion->OccludedCellAt(RoundToInt(cell.x), RoundToInt(cell.z));
}

bool WorldFogOverlay::LineClear(Vec3 from, Vec3 to) const {
    if (!occlusion) return true;
    const float length = glm::distance(from, to);
    const float step = static_cast<float>(occlusion->Cell()) / 2;
    // Tests every half cell between the ends. The target is tested by the caller, and the eye's
    // own position is not tested. A length of zero skips the loop, and with it the division.
    for (float along = step; along < length; along += step) {
        if (Occluded(from + (to - from) * (along / length))) return false;
    }
    return true;
}

}  // namespace kvr
