/*
 * Carries points between world, viewport and clip space for an orthographic camera.
 * WorldToViewport and ViewportRay are opposite ways through the same mapping, while ViewProjection
 * describes the visible box and leaves the matrix to OrthographicView. InView then tests boxes
 * against such a matrix.
 */
#include "platform/render/camera.h"

#include "platform/app/screen.h"

namespace kvr {

std::optional<Vec3> Ray::HitLevel(float height) const {
    if (std::abs(direction.y) < 0.00001f) return std::nullopt;
    const float distance = (height - origin.y) / direction.y;
    // From a height of 10 with direction.y at -0.5, level 0 lies at distance 20. An origin already
    // on the plane counts as no hit.
    if (distance <= 0) return std::nullopt;
    return origin + direction * distance;
}

Camera* Camera::Main() {
    Camera* oldest = nullptr;
    ForEachRunning([&](Camera& camera) { oldest = oldest ? oldest : &camera; });
    return oldest;
}

float Camera::Aspect() const {
    // At least 1 each way, so a screen without height does not divide by zero.
    return static_cast<float>(std::max(Screen::Width(), 1)) /
           static_cast<float>(std::max(Screen::Height(), 1));
}

Vec3 Camera::WorldToViewport(Vec3 world) const {
    // The conjugate undoes a unit rotation, giving the point along the camera's own axes. With
    // orthographicSize 5, a point 5 above the centre gets y = 5 / 10 + 0.5 = 1.
    const Vec3 seen = glm::conjugate(Object().Rotation()) * (world - Object().Position());
    const float height = 2 * orthographicSize;
    return {seen.x / (height * Aspect()) + 0.5f, seen.y / height + 0.5f, seen.z};
}

Ray Camera::ViewportRay(Vec2 viewport, float aspect) const {
    const Vec2 offset = (viewport - 0.5f) * (2 * orthographicSize);
    const Vec3 origin(offset.x * aspect, offset.y, nearClip);
    // The rays are parallel: the viewport point moves only the origin, which lies on the near
    // plane.
    return {Object().Position() + Object().Rotation() * origin, Object().Forward()};
}

Mat4 Camera::ViewProjection(float aspect) const {
    const Vec3 half(orthographicSize * aspect, orthographicSize, 0);
    // OrthographicView wants its box along the turned axes but measured from the world's origin,
    // so the position is turned back too.
    const Vec3 eye = glm::conjugate(Object().Rotation()) * Object().Position();
    return OrthographicView(Object().Rotation(), {eye - half + WorldForward * nearClip,
                                                  eye + half + WorldForward * farClip});
}

Mat4 OrthographicView(Quat facing, const Bounds& volume) {
    // Maps the box to -1..1 on each axis: x from 2 to 6 has centre 4 and extent 2, so 6 becomes (6
    // - 4) / 2 = 1. The volume must have size on all three axes.
    const Vec3 scale = 1.0f / volume.Extents();
    return Placement{.position = -volume.Center() * scale, .scale = scale}.Matrix() *
           glm::mat4_cast(glm::conjugate(facing));
}

bool InView(const Mat4& viewProjection, const Bounds& box) {
    const Bounds clip = box.Transformed(viewProjection);
    // Depth is left out, so a box before the near plane or past the far one still passes.
    return clip.max.x >= -1 && clip.min.x <= 1 && clip.max.y >= -1 && clip.min.y <= 1;
}

}  // namespace kvr
