/*
 * Supplies preset materials and derives a shader's name from the shading, refined by the texture
 * for unlit materials and by vertex colours for lit ones.
 */
#include "platform/render/material.h"

namespace kvr {

Material Material::Sprite(Color color) {
    return {.shading = Shading::Unlit,
            .color = color,
            .vertexColors = true,
            .blended = true,
            .twoSided = true};
}

Material Material::Shell(Color color) {
    return {.shading = Shading::Shell, .color = color, .blended = true};
}

std::string_view Material::ShaderName() const {
    switch (shading) {
        case Shading::Unlit: return texture ? "Unlit/Transparent" : "Sprites/Default";
        case Shading::Shell: return "Vfx/CascaEscudo";
        case Shading::Terrain: return "Karvu/TerrainBlend";
        // Leaves the switch, so that the return below serves lit materials.
        case Shading::Lit: break;
    }
    return vertexColors ? "Materials/IndustrialVertex" : "Standard";
}

}  // namespace kvr
