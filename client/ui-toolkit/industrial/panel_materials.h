// The paints of the plates: worn graphite and worn ochre, each in a plain and a reference style.
#pragma once

#include <memory>
#include <string_view>

#include "platform/math/color.h"

namespace kvr {

class Texture;

struct PlateMaterial {
    std::string_view name;
    Color paint;  // the mean of the surface map
    Color steel{0.38f, 0.39f, 0.37f};
    float paintRoughness = 0;
    float wear = 0;    // how far the chips reach in from the edges
    float relief = 0;  // how deep the paint's edge around a chip looks
    std::string_view surfaceMap;
    float surfaceExposure = 1;
    std::string_view quietMap;  // a calmer map, mixed into the surface
    float quietMix = 0;
    float edgePresence = 0;  // 1 polishes the rims
    float texelScale = 0.5f;

    // The maps mixed and exposed once, so that a pixel costs one read. Its alpha is the paint's
    // hold on the steel: it chips where that is low.
    std::shared_ptr<const Texture> surface;
};

class IndustrialPanelMaterials {
public:
    // Whoever sets it restores it; a GuiScope does.
    static inline bool AccountReferenceStyle = false;

    // Ochre when selected, in the current style. Raises StateError when a map is missing.
    static const PlateMaterial& Get(bool selected);

    static void Dispose();
};

}  // namespace kvr
