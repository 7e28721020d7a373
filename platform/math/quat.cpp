/*
 * Builds rotations from angles or directions, reads angles back and blends between rotations.
 * LookRotation hands the directions it cannot level to FromToRotation, and results that could lose
 * unit length pass through Normalized.
 */
#include "platform/math/quat.h"

namespace kvr {

Quat Euler(float x, float y, float z) {
    return glm::angleAxis(Radians(y), WorldUp) * glm::angleAxis(Radians(x), WorldRight) *
           glm::angleAxis(Radians(z), WorldForward);
}

// Reads the angles off the turned axes, undoing the order used by Euler. Pitch comes out within 90
// degrees of level before wrapping, so Euler(-30, 0, 0) gives 330 and Euler(100, 0, 0) gives the
// equal turn (80, 180, 180).
Vec3 EulerAngles(Quat rotation) {
    const Vec3 right = rotation * WorldRight;
    const Vec3 up = rotation * WorldUp;
    const Vec3 forward = rotation * WorldForward;
    const float level = glm::length(Flat(forward));
    Vec3 angles{std::atan2(-forward.y, level), std::atan2(forward.x, forward.z),
                std::atan2(right.y, up.y)};
    // Looking straight up or down, yaw and roll are the same turn.
    if (level < 0.00001f) angles = {angles.x, std::atan2(-right.z, right.x), 0};
    for (int axis = 0; axis < 3; ++axis) angles[axis] = Repeat(Degrees(angles[axis]), 360);
    return angles;
}

Quat LookRotation(Vec3 direction) {
    const Vec3 forward = Normalized(direction);
    const Vec3 right = Normalized(glm::cross(WorldUp, forward));
    // The cross product vanishes for a vertical direction, which has no level heading, and for a
    // zero one.
    if (right == Vec3(0)) return FromToRotation(WorldForward, forward);
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    const float cosine = glm::dot(a, b);
    // Normalizing this yields the half angle a quaternion needs: for a right angle, (1, axis)
    // becomes 0.707 and 0.707 * axis. A zero input gives (1, 0, 0, 0).
    if (cosine > -0.999999f) return Normalized(Quat(1 + cosine, glm::cross(a, b)));
    // Opposite directions leave no usable cross product, so this makes a half turn about some
    // perpendicular axis, crossing with WorldUp when a lies too close to WorldRight.
    const Vec3 axis = glm::cross(a, std::abs(a.x) < 0.9f ? WorldRight : WorldUp);
    return Quat(0, Normalized(axis));
}

Quat Slerp(Quat from, Quat to, float fraction) {
    return Normalized(glm::slerp(Normalized(from), Normalized(to), Clamp01(fraction)));
}

Quat Nlerp(Quat from, Quat to, float fraction) {
    const float share = Clamp01(fraction);
    // A quaternion and its negative are the same rotation; flipping the sign on a negative dot
    // product takes the short way.
    return Normalized(from * (1 - share) + to * (glm::dot(from, to) < 0 ? -share : share));
}

Quat Normalized(Quat rotation) {
    const float length = glm::length(rotation);
    return length > 0.00001f ? rotation / length : NoRotation;
}

}  // namespace kvr
