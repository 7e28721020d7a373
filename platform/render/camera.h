// The orthographic camera. It looks along its object's forward axis.
#pragma once

#include <optional>

#include "platform/math/bounds.h"
#include "platform/math/color.h"
#include "platform/math/mat4.h"
#include "platform/math/vec2.h"
#include "platform/math/vec3.h"
#include "platform/scene/listed.h"
#include "platform/scene/scene_object.h"

namespace kvr {

struct Ray {
    Vec3 origin;
    Vec3 direction;

    // Where it meets the plane y = height; none when it runs parallel to it or away from it.
    std::optional<Vec3> HitLevel(float height) const;
};

// Viewport points run from (0, 0) at the bottom left to (1, 1), and ignore `mirrored`.
class Camera final : public Component, public Listed<Camera> {
public:
    float orthographicSize = 5;  // half the visible height
    float nearClip = 0.1f;
    float farClip = 1000;
    // Opaque things that move are drawn as if this much nearer, which shifts nothing on screen but
    // keeps their feet out of the thin layers that pave the ground.
    float footClearance = 0;
    Color background{0, 0, 0, 1};
    bool drawsFrame = true;  // off: it still answers queries and renders images
    bool mirrored = false;   // the picture is flipped left to right

    // The oldest running camera, which draws the frame; null when there is none.
    static Camera* Main();

    float Aspect() const;  // the screen's

    // z is the distance in front of the camera.
    Vec3 WorldToViewport(Vec3 world) const;
    Ray ViewportRay(Vec2 viewport) const { return ViewportRay(viewport, Aspect()); }
    Ray ViewportRay(Vec2 viewport, float aspect) const;

    // World to OpenGL's clip space, for a picture of that aspect.
    Mat4 ViewProjection(float aspect) const;
};

// World to clip space for a box given along the turned axes. Clip space is left-handed like the
// world, so nothing is flipped and front faces stay clockwise.
Mat4 OrthographicView(Quat facing, const Bounds& volume);

// Whether any of the box can lie inside the sides of an orthographic view.
bool InView(const Mat4& viewProjection, const Bounds& box);

}  // namespace kvr
