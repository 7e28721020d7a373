/*
 * Finds models by name in the current theme's folder, measures them, and spawns and paints copies.
 * All the functions work on one LoaderState: lookups pass through its cache, and a change of theme
 * replaces the cached models, bounds and atlas together. The sized and grounded spawns first turn
 * native bounds into a scale or a pivot, then instantiate the model. Painting is a separate step
 * for the caller, except for decor.
 */
#include "client/presentation/world/map_model_loader.h"

#include <limits>

#include <fmt/core.h>

#include "base/string_map.h"
#include "client/presentation/world/map_lore_materials.h"
#include "client/presentation/world/surface_materials.h"
#include "platform/app/log.h"
#include "platform/io/resources.h"

namespace kvr {
namespace {

const Bounds UnitBox{Vec3(-0.5f), Vec3(0.5f)};

// Keys hold no theme name although the paths behind them do, so these entries must not outlive
// their theme. Init replaces the whole struct for that reason.
struct ThemeCaches {
    // Models and decor share it. A miss is an entry too, and so is warned of only once.
    StringMap<const Model*> cache;
    StringMap<Bounds> limitesNativos;
    MaterialRef atlas;
};

// What lies outside `loaded` does not depend on the theme and survives Init; Reset rebuilds it
// all.
struct LoaderState {
    std::shared_ptr<const PlanetTheme> theme = std::make_shared<PlanetTheme>(PlanetTheme::Vantor());
    ThemeCaches loaded;
    ColorMaterials mats{0.15f};
    MaterialRef pinturaIndustrial = MakeMaterial(
        {.name = "Pintura original industrial", .glossiness = 0.25f, .vertexColors = true});
};

LoaderState& State() {
    static LoaderState state;
    return state;
}

void Warn(std::string_view what, std::string_view which) {
    Log::Warning(fmt::format("[Tema {}] {}: {}", State().theme->Id, what, which));
}

std::string InThemeFolder(std::string_view kind, std::string_view name) {
    return fmt::format("{}/{}/{}", kind, State().theme->Pasta, name);
}

std::string DecorKey(std::string_view name, std::string_view variant) {
    return variant.empty() ? std::string(name) : fmt::format("{}-{}", name, variant);
}

const Model* FindDecor(std::string_view name, const std::string& key) {
    // The theme's folder comes before the shared one, and the variant before the plain name. For
    // "tree" with variant "b" the order is the theme's tree-b, the theme's tree, Decor/tree-b,
    // Decor/tree. A theme's plain model therefore beats a shared variant.
    for (const std::string& path : {InThemeFolder("Models", key), InThemeFolder("Models", name),
                                    "Models/Decor/" + key, fmt::format("Models/Decor/{}", name)}) {
        if (const Model* model = Model::Load(path)) return model;
    }
    Warn("decoração ausente", key);
    return nullptr;
}

template <class Find>
const Model* Cached(std::string_view key, Find find) {
    auto& cache = State().loaded.cache;
    const auto known = cache.find(key);
    // The stored pointer may be null, so a hit is judged by the entry and not by its value.
    // Otherwise a missing model would be loaded and warned of again on every call.
    return known != cache.end() ? known->second : cache.emplace(key, find()).first->second;
}

Vec3 GroundedPivot(const Bounds& native, Vec3 ground, float scale, Quat rotation) {
    // The bottom centre is scaled and rotated just as the model will be, so it lands on the ground
    // point even when the pivot is off centre. With a bottom centre at y = -1 and scale 2, the
    // pivot goes 2 above the ground.
    return ground - Normalized(rotation) * (native.BottomCenter() * scale);
}

void KeepOwnLook(const SceneObject& go, MeshRenderer& renderer) {
    const MaterialRef& own = renderer.material;
    const bool colored = renderer.mesh && !renderer.mesh->colors.empty();
    // Vertex colours show only through a material that reads them, so a coloured mesh without a
    // textured material gets the shared one. The name prefix forces that swap even when a texture
    // is present. A mesh with neither colours nor a material is reported and left as it is.
    if (colored && (!own || !own->texture || own->name.starts_with("Industrial_VertexColor"))) {
        renderer.material = State().pinturaIndustrial;
    } else if (!own) {
        Log::Error(fmt::format("[Tema {}] material original ausente: {}/{}, slot 0",
                               State().theme->Id, go.name, renderer.Object().name));
    }
}

MaterialRef MakeAtlas(const PlanetTheme& theme) {
    const std::string albedoPath = InThemeFolder("Textures", "surface_albedo");
    const std::string reliefPath = InThemeFolder("Textures", "surface_nrm");
    TextureRef albedo = theme.IsVantor() ? LoadTiling("Textures/Superficies/metal") : nullptr;
    if (!albedo) albedo = LoadTiling(albedoPath);
    if (!albedo) Warn("textura de superfície ausente", albedoPath);
    if (!Resources::Exists(reliefPath, ".png")) Warn("mapa de relevo ausente", reliefPath);
    return MakeMaterial({.texture = albedo, .textureScale = theme.IsVantor() ? 0.35f : 1.8f});
}

}  // namespace

const PlanetTheme& MapModelLoader::Theme() {
    // The loader may hold the last owner of the theme, so this reference must not be kept across a
    // change of theme or a Reset.
    return *State().theme;
}

void MapModelLoader::Init() {
    Init(State().theme);
}

void MapModelLoader::Init(std::shared_ptr<const PlanetTheme> theme) {
    LoaderState& state = State();
    // Themes are compared by pointer, so an equal theme in another object still clears the caches.
    // With the same theme and something cached this returns at once, which lets every builder call
    // Init() first at little cost.
    if (theme == state.theme && !state.loaded.cache.empty()) return;
    state.theme = std::move(theme);
    state.loaded = {};
}

void MapModelLoader::Reset() {
    State() = {};
}

const Model* MapModelLoader::Get(std::string_view nomeLogico) {
    // An empty name means no model, and is neither cached nor warned of.
    if (nomeLogico.empty()) return nullptr;
    return Cached(nomeLogico, [&] {
        const std::string path = InThemeFolder("Models", nomeLogico);
        const Model* model = Model::Load(path);
        if (!model) Warn("modelo ausente", path);
        return model;
    });
}

const Model* MapModelLoader::GetDecor(std::string_view nomeLogico, std::string_view variante) {
    if (nomeLogico.empty()) return nullptr;
    const std::string key = DecorKey(nomeLogico, variante);
    return Cached(key, [&] { return FindDecor(nomeLogico, key); });
}

Bounds MapModelLoader::LimitesNativos(const Model& model) {
    const std::optional<Bounds> box = model.MeshBounds();
    return box && LengthSq(box->Size()) >= 0.0001f ? *box : UnitBox;
}

Bounds MapModelLoader::LimitesNativos(std::string_view nomeLogico) {
    auto& measured = State().loaded.limitesNativos;
    if (const auto known = measured.find(nomeLogico); known != measured.end()) return known->second;
    const Model* model = Get(nomeLogico);
    const Bounds box = model ? LimitesNativos(*model) : UnitBox;
    // Flat models get a thickness of at least 0.001 about the same centre, so no side is zero. The
    // overload that takes a Model skips this step and the cache.
    const Vec3 extents = glm::max(box.Extents(), 0.0005f);
    return measured.emplace(nomeLogico, Bounds{box.Center() - extents, box.Center() + extents})
        .first->second;
}

Vec3 MapModelLoader::TamanhoNativo(std::string_view nomeLogico) {
    return LimitesNativos(nomeLogico).Size();
}

float MapModelLoader::EscalaUniforme(Vec3 nativo, Vec3 maximo) {
    // Infinity marks that no axis has counted yet. A native size of (2, 4, 0) in a box of (3, 3,
    // 3) gives min(1.5, 0.75) = 0.75, with z skipped as too thin. A box side of zero sets no
    // limit, and when no axis counts the scale is 1.
    float scale = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        if (nativo[axis] > 0.01f && maximo[axis] > 0.001f) {
            scale = std::min(scale, maximo[axis] / nativo[axis]);
        }
    }
    return std::isfinite(scale) ? Clamp(scale, 0.001f, 100) : 1;
}

SceneObject* MapModelLoader::Spawn(std::string_view nomeLogico, SceneObject* parent, Vec3 localPos,
                                   Vec3 localScale, Quat localRot) {
    const Model* model = Get(nomeLogico);
    if (!model) return nullptr;
    SceneObject& copy = model->Instantiate(parent, {localPos, localRot, localScale});
    copy.name = nomeLogico;
    return &copy;
}

SceneObject* MapModelLoader::SpawnSized(std::string_view nomeLogico, SceneObject* parent, Vec3 pos,
                                        Vec3 tamanhoDesejado, Quat rot) {
    const float scale = EscalaUniforme(TamanhoNativo(nomeLogico), tamanhoDesejado);
    return Spawn(nomeLogico, parent, pos, Vec3(scale), rot);
}

SceneObject* MapModelLoader::SpawnGroundedWorld(std::string_view nomeLogico, Vec3 centroNoChao,
                                                float escalaUniforme, Quat rot) {
    // A missing model is measured as the unit box here, and Spawn then gives null.
    const Vec3 pivot = GroundedPivot(LimitesNativos(nomeLogico), centroNoChao, escalaUniforme, rot);
    return Spawn(nomeLogico, nullptr, pivot, Vec3(escalaUniforme), rot);
}

SceneObject* MapModelLoader::SpawnDecorGrounded(std::string_view nomeLogico,
                                                std::string_view variante, Vec3 centroNoChao,
                                                Quat rot) {
    const Model* model = GetDecor(nomeLogico, variante);
    if (!model) return nullptr;
    // Bounds come from the model itself, because a lookup by name would not try the variant and
    // shared paths that GetDecor went through.
    const Vec3 pivot = GroundedPivot(LimitesNativos(*model), centroNoChao, 1, rot);
    SceneObject& copy = model->Instantiate(nullptr, {.position = pivot, .rotation = rot});
    copy.name = "Decor_" + DecorKey(nomeLogico, variante);
    PaintAtlas(&copy);
    return &copy;
}

void MapModelLoader::PaintAtlas(SceneObject* go) {
    if (!go || MapLoreMaterials::Apply(go)) return;
    for (MeshRenderer* renderer : go->FindAll<MeshRenderer>()) KeepOwnLook(*go, *renderer);
}

void MapModelLoader::Paint(SceneObject* go, Color color) {
    if (!go) return;
    for (Renderer* renderer : go->FindAll<Renderer>()) renderer->material = State().mats.Of(color);
}

void MapModelLoader::SetEmission(SceneObject* go, Color emission) {
    // Only the first renderer glows, through its own material, so that others with the same paint
    // stay as they are.
    if (Renderer* renderer = FirstRenderer(go)) renderer->OwnMaterial().emission = emission * 1.5f;
}

Renderer* MapModelLoader::FirstRenderer(SceneObject* go) {
    return go ? go->Find<Renderer>() : nullptr;
}

const MaterialRef& MapModelLoader::AtlasDoPlaneta() {
    MaterialRef& atlas = State().loaded.atlas;
    if (!atlas) atlas = MakeAtlas(Theme());
    return atlas;
}

}  // namespace kvr
