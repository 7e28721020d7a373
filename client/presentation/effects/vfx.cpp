/*
 * Makes a new material on each call, but builds the flat ring mesh once, on first use, and shares
 * it.
 */
#include "client/presentation/effects/vfx.h"

namespace kvr {
namespace {

MeshRef BuildRing() {
    constexpr std::uint32_t Segments = 40;
    constexpr float InnerRadius = 0.86f;

    Mesh mesh{.name = "AnelVfx"};
    // The last step repeats the position of the first, so the strip closes without wrapping its
    // indices. That makes 41 pairs, or 82 vertices, and the last quad starts at 78 and ends at 81.
    for (std::uint32_t k = 0; k <= Segments; ++k) {
        const float degrees = 360.0f * static_cast<float>(k) / Segments;
        mesh.positions.insert(mesh.positions.end(),
                              {OnCircle(degrees, InnerRadius), OnCircle(degrees, 1)});
    }
    for (std::uint32_t at = 0; at < 2 * Segments; at += 2) {
        mesh.indices.insert(mesh.indices.end(), {at, at + 2, at + 1, at + 2, at + 3, at + 1});
    }
    return MakeMesh(std::move(mesh));
}

}  // namespace

MaterialRef VfxMateriais::Casca(Color cor) {
    return MakeMaterial(Material::Shell(cor.WithAlpha(0.4f)));
}

MaterialRef VfxMateriais::Translucido(Color cor) {
    return MakeMaterial({.color = cor, .emission = cor * 1.6f, .blended = true, .twoSided = true});
}

const MeshRef& VfxMateriais::Anel() {
    static const MeshRef ring = BuildRing();
    return ring;
}

}  // namespace kvr
