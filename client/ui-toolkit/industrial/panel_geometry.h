// The solid of an industrial plate: a chamfered slab with a recessed face, rims and hex bolts.
// Plate units, centred on the origin; y points up and the viewer looks along +z.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/math/vec2.h"

namespace kvr {

class IndustrialPanelGeometry {
public:
    enum class Region { Face, Bolt, Socket, Rim };

    struct Vertex {
        glm::vec3 position;
        glm::vec3 normal;  // flat: no vertex is shared between faces
        Vec2 uv;           // from the lower left corner
        Region region = Region::Face;
    };

    struct Mesh {
        std::vector<Vertex> Vertices;
        std::vector<std::uint16_t> Indices;
    };

    struct Geometry {
        Vec2 Size;  // quantised to sixteenths
        float Cut = 0;
        Mesh Body;
        std::vector<Vec2> Bolts;  // where a copy of BoltHead() stands
    };

    static constexpr float BoltRadius = 4.5f;
    static constexpr std::size_t CacheLimit = 128;

    // Built once for each size; the least recently used plate makes room for a new one.
    // Raises ArgumentError unless both sizes are finite and positive.
    static std::shared_ptr<const Geometry> Get(float width, float height);

    // One head with its recessed socket, centred on the origin.
    static const Mesh& BoltHead();

    static void Clear();
};

}  // namespace kvr
