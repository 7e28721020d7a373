// What one picture needs to know of the camera and the lights. Internal to the renderer.
#pragma once

#include <optional>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/geometry.h"
#include "platform/render/light.h"

namespace kvr {

struct SpotShadow {
    std::size_t lamp = 0;  // in FrameView::lamps
    Mat4 projection{1};
};

struct FrameView {
    static constexpr std::size_t MaxLamps = 4;

    FrameView(const Camera& camera, float aspect, int shadowTexels);

    bool Sees(const Bounds& box) const { return InView(viewProjection, box); }

    // The box itself or its shadow on the ground.
    bool SeesWithShadow(const Bounds& box) const;

    bool HasShadows() const { return sun && sun->shadowStrength > 0; }

    ViewAxes axes;
    Mat4 viewProjection;
    Vec3 nearestGround;

    const SceneryVeil* veil = nullptr;
    const Light* sun = nullptr;
    Vec3 sunDirection = -WorldUp;
    Mat4 shadowProjection{1};
    float shadowTexel = 0;  // in world units

    // The point and spot lights nearest to the centre of the picture.
    std::vector<const Light*> lamps;
    std::optional<SpotShadow> spotShadow;
};

}  // namespace kvr
