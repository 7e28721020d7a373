// Authored materials that the "vantor" theme's models may wear in place of their own colours.
//
// "Materials/MapLore/objects" lists the models. Each one's material is the JSON resource of its
// name beside the list: {"color": {"r", "g", "b", "a"}, "metallic", "glossiness", "texture",
// "tiling"}, all optional. The texture is projected onto the model, `tiling` times for each world
// unit.
#pragma once

#include <string>
#include <string_view>

#include "platform/render/material.h"
#include "platform/scene/scene_object.h"

namespace kvr {

class MapLoreMaterials {
public:
    // Only `model` decides anything; the rest describes how the material was authored.
    struct Recipe {
        std::string model;
        Color tint = Color::White();
        Color secondaryTint = Color::White();
        Color accentTint = Color::White();
        float tiling = 0.8f;
        float wear = 0.3f;
    };

    // Reads the packaged catalogue, once. A missing or malformed one is logged and counts as empty.
    static void Load();

    // Takes this catalogue in its place.
    static void Load(std::string_view catalogJson);
    static void Reset();

    // Null for a model without an authored material.
    static MaterialRef Get(std::string_view model);

    // False when the copy keeps its own materials.
    static bool Apply(SceneObject* root);
};

}  // namespace kvr
