/*
 * Makes one material per exact colour on first use, and loads textures that repeat.
 */
#include "client/presentation/world/surface_materials.h"

namespace kvr {

const MaterialRef& ColorMaterials::Of(Color color) {
    // A new colour gets a null entry here, which is filled below.
    MaterialRef& material = materials[{color.r, color.g, color.b, color.a}];
    if (!material) {
        material =
            MakeMaterial({.color = color, .emission = color * glow, .glossiness = glossiness});
    }
    return material;
}

TextureRef LoadTiling(std::string_view path) {
    const TextureRef& texture = Texture::Load(path);
    if (texture) texture->SetWrap(TextureWrap::Repeat);
    return texture;
}

}  // namespace kvr
