// The fog of war: a dark sheet just above the ground, cleared around what the viewing team sees.
// It hides no unit by itself.
#pragma once

#include <optional>
#include <span>

#include "platform/render/texture.h"
#include "platform/scene/scene_object.h"
#include "sim/engine/occlusion_grid.h"

namespace kvr {

struct VisionSource {
    float x = 0;
    float z = 0;
    float radius = 0;
};

// Deactivate its object to switch the fog off.
class WorldFogOverlay final : public Component {
public:
    static constexpr int Resolution = 128;
    static constexpr float MaximumAlpha = 0.62f;
    static constexpr double UpdateInterval = 0.2;

    static WorldFogOverlay& Create(float span, SceneObject* parent);
    explicit WorldFogOverlay(float span);

    void SetOcclusionGrid(const OcclusionGrid& grid) { occlusion = grid; }

    // Repaints at most every UpdateInterval of real time, unless immediate.
    void UpdateMask(std::span<const VisionSource> sources, bool immediate);

    // Column j and row i cover the ground around (j + 0.5, i + 0.5) * span / Resolution.
    const Image& Pixels() const { return pixels; }

private:
    void Reveal(VisionSource source);
    bool Occluded(Vec3 point) const;
    bool LineClear(Vec3 from, Vec3 to) const;

    Image pixels;
    TextureRef mask;
    // For the scenery above the sheet. Walls do not block this sight, or they would never be lit.
    Image sceneryPixels;
    TextureRef sceneryMask;
    float mapSpan;
    double nextUpdate = 0;
    std::optional<OcclusionGrid> occlusion;
};

}  // namespace kvr
