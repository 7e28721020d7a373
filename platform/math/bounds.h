// An axis-aligned box.
#pragma once

#include <optional>
#include <span>

#include <glm/common.hpp>

#include "platform/math/mat4.h"

namespace kvr {

struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    // The empty box at the origin when there is no point.
    static Bounds Around(std::span<const Vec3> points) {
        Bounds box = points.empty() ? Bounds() : Bounds{points[0], points[0]};
        for (const Vec3 point : points) box.Include({point, point});
        return box;
    }

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    Vec3 Extents() const { return Size() * 0.5f; }
    Vec3 BottomCenter() const { return {Center().x, min.y, Center().z}; }

    void Include(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    Bounds Grown(float margin) const { return {min - margin, max + margin}; }

    // The box around this one's corners after the transform.
    Bounds Transformed(const Mat4& m) const {
        const Vec3 center = TransformPoint(m, Center());
        const Vec3 half = Extents();
        const Vec3 reach = glm::abs(Vec3(m[0])) * half.x + glm::abs(Vec3(m[1])) * half.y +
                           glm::abs(Vec3(m[2])) * half.z;
        return {center - reach, center + reach};
    }
};

// Grows a box that may not have begun yet.
inline void Accumulate(std::optional<Bounds>& total, const Bounds& box) {
    if (total) {
        total->Include(box);
    } else {
        total = box;
    }
}

}  // namespace kvr
