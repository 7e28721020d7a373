#include "platform/render/frame_view.h"

#include <algorithm>

#include <glm/ext/matrix_clip_space.hpp>

namespace kvr {
namespace {

// Shadows fall on everything up to this height, and are cast from this far towards the sun.
constexpr float ReceiverHeight = 7;
constexpr float CasterReach = 25;

// The shadow map grows in steps, so that its edges do not swim while the camera zooms.
constexpr float ShadowSideStep = 4;

// A low sun is treated as this steep when shadows are culled.
constexpr float MinSunDescent = 0.2f;

Vec3 SeenAt(const Camera& camera, Vec2 viewport, float aspect, float height) {
    const Ray ray = camera.ViewportRay(viewport, aspect);
    return ray.HitLevel(height).value_or(ray.origin);
}

void FitShadows(const Camera& camera, float aspect, int texels, FrameView& view) {
    const Quat facing = view.sun->Object().Rotation();
    std::vector<Vec3> corners;
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        for (const float height : {0.0f, ReceiverHeight}) {
            corners.push_back(glm::conjugate(facing) * SeenAt(camera, corner, aspect, height));
        }
    }
    const Bounds seen = Bounds::Around(corners).Grown(0.5f);
    const float side =
        std::ceil(std::max(seen.Size().x, seen.Size().y) / ShadowSideStep) * ShadowSideStep;
    view.shadowTexel = side / static_cast<float>(texels);

    // On whole texels, so that the edges do not crawl while the camera moves.
    const Vec3 center = glm::round(seen.Center() / view.shadowTexel) * view.shadowTexel;
    const Vec3 half(side / 2, side / 2, seen.Extents().z + CasterReach);
    view.shadowProjection = OrthographicView(facing, {center - half, center + half});
}

// The first few, but of those that share a place only the brightest: together they would bleach it.
std::vector<const Light*> OnePerPlace(const std::vector<const Light*>& lamps) {
    constexpr float PlaceRadius = 1.5f;
    std::vector<const Light*> chosen;
    for (const Light* lamp : lamps) {
        const Vec3 at = lamp->Object().Position();
        const auto neighbour = std::ranges::find_if(chosen, [&](const Light* other) {
            return glm::distance(other->Object().Position(), at) < PlaceRadius;
        });
        if (neighbour == chosen.end()) {
            if (chosen.size() < FrameView::MaxLamps) chosen.push_back(lamp);
        } else if (lamp->intensity > (*neighbour)->intensity) {
            *neighbour = lamp;
        }
    }
    return chosen;
}

// Of the first spot that casts one.
std::optional<SpotShadow> SpotShadowOf(const std::vector<const Light*>& lamps) {
    constexpr float NearestCaster = 1;
    for (std::size_t i = 0; i < lamps.size(); ++i) {
        const Light& lamp = *lamps[i];
        if (lamp.kind != LightKind::Spot || lamp.shadowStrength <= 0) continue;
        const Mat4 cone =
            glm::perspectiveLH_NO(Radians(lamp.coneDegrees), 1.0f, NearestCaster, lamp.range);
        return SpotShadow{.lamp = i, .projection = cone * lamp.Object().WorldToLocal()};
    }
    return std::nullopt;
}

}  // namespace

FrameView::FrameView(const Camera& camera, float aspect, int shadowTexels)
    : axes{camera.Object().Right(), camera.Object().Up(), camera.Object().Forward()},
      viewProjection(camera.ViewProjection(aspect)),
      nearestGround(SeenAt(camera, {0.5f, 0}, aspect, 0)) {
    Light::ForEachRunning([&](const Light& light) {
        const Vec3 at = light.Object().Position();
        if (light.kind == LightKind::Sun) {
            sun = sun ? sun : &light;
        } else if (Sees(Bounds{at, at}.Grown(light.range))) {
            lamps.push_back(&light);
        }
    });
    const Vec3 center = SeenAt(camera, {0.5f, 0.5f}, aspect, 0);
    std::ranges::stable_sort(lamps, {}, [&](const Light* lamp) {
        return LengthSq(Flat(lamp->Object().Position() - center));
    });
    lamps = OnePerPlace(lamps);
    spotShadow = SpotShadowOf(lamps);

    SceneryVeil::ForEachRunning([&](const SceneryVeil& running) { veil = &running; });
    if (sun) sunDirection = sun->Object().Forward();
    if (HasShadows()) FitShadows(camera, aspect, shadowTexels, *this);
}

bool FrameView::SeesWithShadow(const Bounds& box) const {
    if (!HasShadows()) return Sees(box);
    const float length = std::max(box.max.y, 0.0f) / std::max(-sunDirection.y, MinSunDescent);
    const Vec3 cast = Flat(sunDirection) * length;
    Bounds swept = box;
    swept.Include({Flat(box.min) + cast, Flat(box.max) + cast});
    return Sees(swept);
}

}  // namespace kvr
