// Merges scenery that never moves, so that thousands of pieces cost a few draw calls.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/gl_buffers.h"

namespace kvr {

// When it is added, it takes over the drawing of the opaque meshes under its object, as they stand
// at that moment, unless they are not `mergeable`. The objects and their renderers stay, but
// changing them no longer shows.
class StaticGeometry final : public Component, public Listed<StaticGeometry> {
public:
    // The triangles of one square of the ground.
    struct Cell {
        Bounds bounds;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    // The cells are in rows, so that neighbours in view are drawn with one call.
    struct Layer {
        Surface surface;
        std::vector<Cell> cells;
    };

    // Highest first: whatever they cover is then rejected by depth before it is shaded.
    const std::vector<Layer>& Layers() const { return layers; }

    const GlGeometry& Buffers();

    void Awake() override;

private:
    void AddLayer(const Surface& surface, const Geometry& source);

    std::vector<Layer> layers;
    Geometry pending;
    GlGeometry buffers;
};

}  // namespace kvr
