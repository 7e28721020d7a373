// What is in view, batched and in the order of drawing. Internal to the renderer.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/frame_view.h"

namespace kvr {

class StaticGeometry;

struct DrawCall {
    Surface surface;
    StaticGeometry* source = nullptr;  // null: the list's own geometry
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

// Everything that moves is placed and skinned here, on the processor: a software driver would do
// the same work more slowly, and once for each pass.
class DrawList {
public:
    void Build(const FrameView& view);

    Geometry geometry;
    std::vector<DrawCall> moving;  // opaque, front to back
    std::vector<DrawCall> scenery;
    std::vector<DrawCall> overlaid;  // blended back to front, then what ignores depth

private:
    struct Item {
        const Renderer* renderer;
        Surface surface;
        float depth;
    };

    void AddOpaque(std::vector<Item> items, const FrameView& view);
    void AddOverlaid(std::vector<Item> items, const FrameView& view);
    void AddScenery(StaticGeometry& merged, const FrameView& view);
    void Write(const Item& item, const FrameView& view, std::vector<DrawCall>& calls);
};

}  // namespace kvr
