// Merges scenery that never moves, so that thousands of pieces cost a few draw calls.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/gl_buffers.h"

namespace kvr {

// When it is added, it takes over the drawing of the opaque meshes under its object, as they stand
// at that moment. The objects and their renderers stay, but changing them no longer shows, unless
// they are not `mergeable`: those are drawn in the same order and under the same veil as the rest,
// but as they stand in each frame, so that a change of their colour shows.
class StaticGeometry final : public Component, public Listed<StaticGeometry> {
public:
    // The triangles of one square of the ground.
    struct Cell {
        Bounds bounds;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    // The cells are in rows, so that neighbours in view are drawn with one call. The pieces kept
    // apart follow them.
    struct Layer {
        Surface surface;
        std::vector<Cell> cells;
        std::vector<Handle<Renderer>> apart;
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
