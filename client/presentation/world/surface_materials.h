// Helpers that the battlefield's and the units' materials share.
#pragma once

#include <array>
#include <map>
#include <string_view>

#include "platform/render/material.h"

namespace kvr {

// One shared lit material for each colour.
class ColorMaterials {
public:
    // `glow` is the share of the colour that the material emits.
    explicit ColorMaterials(float glossiness, float glow = 0)
        : glossiness(glossiness), glow(glow) {}

    const MaterialRef& Of(Color color);

private:
    float glossiness;
    float glow;
    std::map<std::array<float, 4>, MaterialRef> materials;
};

// A packaged texture, set to repeat; null when it is missing.
TextureRef LoadTiling(std::string_view path);

}  // namespace kvr
