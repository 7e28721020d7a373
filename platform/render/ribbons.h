// Lines and trails: strips of a given width that always face the camera.
#pragma once

#include <vector>

#include "platform/render/renderer.h"

namespace kvr {

// A closed line through world points, unlit, in one colour.
class LineLoop final : public Renderer {
public:
    LineLoop(std::vector<Vec3> points, float width, Color color);

    const std::vector<Vec3>& Points() const { return points; }
    float Width() const { return width; }

    Bounds WorldBounds() const override { return bounds; }
    void Write(GeometryWriter& out) const override;

private:
    std::vector<Vec3> points;
    float width;
    Bounds bounds;
};

// The path of the object over the last `lifetime` seconds: round at the head, tapering to nothing.
class Trail final : public Renderer {
public:
    Trail(float lifetime, float startWidth, MaterialRef material);

    void Awake() override;
    void LateUpdate() override;
    Bounds WorldBounds() const override;
    void Write(GeometryWriter& out) const override;

private:
    struct Sample {
        Vec3 position;
        float age = 0;
    };

    float lifetime;
    float startWidth;
    std::vector<Sample> samples;  // oldest first
};

}  // namespace kvr
