// The renderer's storage on the graphics device. Each is made on first use.
#pragma once

#include <array>
#include <cstdint>

#include "platform/render/geometry.h"

namespace kvr {

class GlGeometry {
public:
    enum class Use { Once, Often };

    GlGeometry() = default;
    GlGeometry(const GlGeometry&) = delete;
    GlGeometry& operator=(const GlGeometry&) = delete;
    ~GlGeometry();

    void Upload(const Geometry& geometry, Use use);
    void Draw(std::uint32_t firstIndex, std::uint32_t indexCount) const;

private:
    unsigned layout = 0;
    std::array<unsigned, 2> buffers{};
};

// A colour and a depth buffer to draw into.
class GlTarget {
public:
    GlTarget() = default;
    GlTarget(const GlTarget&) = delete;
    GlTarget& operator=(const GlTarget&) = delete;
    ~GlTarget();

    // Resizes it when need be. More than 0 samples antialias.
    void Bind(int width, int height, int samples = 0);

    // Stretches the picture over the bound framebuffer, whose size must match when antialiased.
    void CopyToBound(int targetWidth, int targetHeight) const;

private:
    unsigned framebuffer = 0;
    std::array<unsigned, 2> buffers{};
    std::array<int, 3> shape{};  // width, height, samples
};

// A square depth texture that is sampled by comparison.
class GlShadowMap {
public:
    GlShadowMap() = default;
    GlShadowMap(const GlShadowMap&) = delete;
    GlShadowMap& operator=(const GlShadowMap&) = delete;
    ~GlShadowMap();

    void BindAsTarget(int texels);
    void BindAsTexture(int unit) const;

private:
    unsigned framebuffer = 0;
    unsigned texture = 0;
    int side = 0;
};

}  // namespace kvr
