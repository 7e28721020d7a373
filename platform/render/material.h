// What a surface looks like and how it is drawn.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "platform/math/color.h"
#include "platform/render/texture.h"

namespace kvr {

enum class Shading {
    Lit,
    Unlit,
    Shell,    // a bubble: clear in the middle, dense at the rim; color.a is its opacity
    Terrain,  // lit, with Material::terrain in place of the texture
};

struct TerrainLayer {
    TextureRef albedo;  // black when missing
    TextureRef relief;  // a normal map for level ground; flat when missing
};

// Four tiling layers, mixed by a map that covers the whole ground.
struct TerrainLayers {
    TerrainLayer base, path, arena, rock;
    TextureRef splat;  // red: path; green and alpha: arena; blue: rock
    float span = 1;    // where the map ends, in scaled texture coordinates
};

struct Material {
    static constexpr int TransparentQueue = 3000;

    std::string name;
    Shading shading = Shading::Lit;
    Color color{1, 1, 1, 1};
    Color emission{0, 0, 0, 1};  // lit materials only
    float metallic = 0;
    float glossiness = 0.5f;
    TextureRef texture;
    float textureScale = 1;
    std::shared_ptr<const TerrainLayers> terrain;
    bool vertexColors = false;  // multiplied by the mesh's colours
    bool blended = false;       // by alpha, after all that is opaque; writes no depth
    bool twoSided = false;
    bool depthTest = true;         // off: drawn last, through everything
    int queue = TransparentQueue;  // among blended materials, the lower is drawn first

    // Unlit, blended and two-sided: lines, particles and overlays.
    static Material Sprite(Color color);
    static Material Shell(Color color);

    std::string_view ShaderName() const;
};

using MaterialRef = std::shared_ptr<Material>;

inline MaterialRef MakeMaterial(Material material) {
    return std::make_shared<Material>(std::move(material));
}

}  // namespace kvr
