/*
 * Keeps a process-wide catalogue of model names and a cache of the materials made for them. Apply
 * takes the model's name from the scene object, asks Get for its material, which loads the
 * catalogue and the material at first need, and then dresses every renderer below the object.
 * Trouble with the JSON is logged and ends in a null material, on which the object keeps its own
 * look.
 */
#include "client/presentation/world/map_lore_materials.h"

#include <nlohmann/json.hpp>

#include "base/string_map.h"
#include "base/text.h"
#include "client/presentation/world/map_model_loader.h"
#include "client/presentation/world/surface_materials.h"
#include "platform/app/log.h"
#include "platform/io/resources.h"

namespace kvr {
namespace {

using Json = nlohmann::json;
using Recipe = MapLoreMaterials::Recipe;

constexpr std::string_view Folder = "Materials/MapLore/";
constexpr std::string_view DecorPrefix = "Decor_";

struct LoreState {
    // Empty until a load was tried. A failed load leaves an empty map here instead, so it is
    // neither repeated nor logged again.
    std::optional<StringMap<Recipe>> recipes;
    StringMap<MaterialRef> materials;
};

LoreState& State() {
    static LoreState state;
    return state;
}

std::optional<std::string> ReadText(std::string_view name) {
    return Resources::Text(std::string(Folder).append(name));
}

Color ReadColor(const Json& owner, const char* key) {
    // A missing colour is opaque white and a missing channel counts as 1. A value that is not an
    // object throws, and the callers catch it.
    const Json color = owner.value(key, Json::object());
    return {color.value("r", 1.0f), color.value("g", 1.0f), color.value("b", 1.0f),
            color.value("a", 1.0f)};
}

StringMap<Recipe> ParseCatalog(std::string_view text) {
    StringMap<Recipe> recipes;
    const Recipe defaults;
    for (const Json& entry : Json::parse(text).value("objects", Json::array())) {
        // An entry without "model" throws, which discards the whole catalogue and not just that
        // entry.
        const Recipe recipe{.model = entry.at("model").get<std::string>(),
                            .tint = ReadColor(entry, "tint"),
                            .secondaryTint = ReadColor(entry, "secondaryTint"),
                            .accentTint = ReadColor(entry, "accentTint"),
                            .tiling = entry.value("tiling", defaults.tiling),
                            .wear = entry.value("wear", defaults.wear)};
        // Of two entries for the same model, the first is kept.
        recipes.emplace(recipe.model, recipe);
    }
    return recipes;
}

MaterialRef ReadMaterial(std::string_view model) {
    try {
        const Json source = Json::parse(ReadText(model).value_or(""));
        return MakeMaterial({.name = std::string(model),
                             .color = ReadColor(source, "color"),
                             .metallic = source.value("metallic", 0.0f),
                             .glossiness = source.value("glossiness", 0.25f),
                             .texture = LoadTiling(source.value("texture", "")),
                             .textureScale = source.value("tiling", Recipe().tiling),
                             .vertexColors = true});
    } catch (const Json::exception&) {
        Log::Error("[MapLore] authored material missing: " + std::string(model));
        return nullptr;
    }
}

std::string ModelOf(const SceneObject& copy) {
    // "Decor_rocha(Clone)" becomes "rocha". The prefix is removed once, and only from the front.
    const std::string name = ReplaceAll(copy.name, "(Clone)", "");
    return name.starts_with(DecorPrefix) ? name.substr(DecorPrefix.size()) : name;
}

}  // namespace

void MapLoreMaterials::Load() {
    if (State().recipes) return;
    // Marked as loaded before the read, so that a missing catalogue is not looked for on every
    // Get.
    State().recipes.emplace();
    if (const auto text = ReadText("objects")) {
        Load(*text);
    } else {
        Log::Error("[MapLore] object material catalog missing");
    }
}

void MapLoreMaterials::Load(std::string_view catalogJson) {
    // Emptied first, because a parse that throws never reaches the assignment and would leave the
    // previous catalogue in force. Materials already cached stay.
    State().recipes.emplace();
    try {
        State().recipes = ParseCatalog(catalogJson);
    } catch (const Json::exception& error) {
        Log::Error(std::string("[MapLore] object material catalog malformed: ") + error.what());
    }
}

void MapLoreMaterials::Reset() {
    State() = {};
}

MaterialRef MapLoreMaterials::Get(std::string_view model) {
    Load();
    if (!State().recipes->contains(model)) return nullptr;
    MaterialRef& material = State().materials[std::string(model)];
    // A failed read leaves null in the cache, so the next call for this model tries and logs
    // again.
    if (!material) material = ReadMaterial(model);
    return material;
}

bool MapLoreMaterials::Apply(SceneObject* root) {
    if (!root || !MapModelLoader::Theme().IsVantor()) return false;
    const MaterialRef material = Get(ModelOf(*root));
    if (!material) return false;

    // Every renderer wears the material; only those with a mesh measure the model.
    const std::vector<Renderer*> renderers = root->FindAll<Renderer>();
    // Meshes are measured in the root's space, so the parts of a model share one frame wherever
    // the copy stands.
    const Mat4 toRoot = root->WorldToLocal();
    std::optional<Bounds> bounds;
    for (const Renderer* renderer : renderers) {
        const auto* withMesh = dynamic_cast<const MeshRenderer*>(renderer);
        if (!withMesh || !withMesh->mesh) continue;
        Accumulate(bounds,
                   withMesh->mesh->bounds.Transformed(toRoot * renderer->Object().LocalToWorld()));
    }
    // Needs a second pass: each renderer receives the bounds of the whole model, which are
    // complete only after the first. Without a mesh, default bounds stand in.
    for (Renderer* renderer : renderers) {
        renderer->material = material;
        renderer->modelSpace = std::make_unique<ModelSpace>(
            ModelSpace{.fromObject = toRoot * renderer->Object().LocalToWorld(),
                       .bounds = bounds.value_or(Bounds()),
                       .metersScale = std::abs(root->WorldScale().x)});
    }
    return true;
}

}  // namespace kvr
