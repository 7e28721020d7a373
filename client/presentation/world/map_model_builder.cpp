/*
 * Builds walls, lanes, boulders, plants and the fountain from model names held by the current
 * theme. The builders of particular pieces call MapModelLoader::Init before they read the theme,
 * then turn a wanted size in the world into one uniform scale from the model's native size. Runs
 * of copies go through TileSegment and single models through BuildProp. Both spawn and paint
 * through the loader, and both take whatever theme is current.
 */
#include "client/presentation/world/map_model_builder.h"

#include <algorithm>

#include "client/presentation/world/map_model_loader.h"
#include "platform/scene/scene.h"

namespace kvr {
namespace {

// Lane floors are sunk, so that their tops just clear the painted strip.
constexpr float LaneFloorY = -0.396f;
constexpr float MinSide = 0.01f;

const PlanetTheme& Theme() {
    return MapModelLoader::Theme();
}

// The scale at which the model's longer horizontal side has that length.
float ScaleToSpan(std::string_view model, float span) {
    const Vec3 size = MapModelLoader::TamanhoNativo(model);
    return span / std::max({size.x, size.z, MinSide});
}

float ScaleToHeight(std::string_view model, float height) {
    return height / std::max(MapModelLoader::TamanhoNativo(model).y, MinSide);
}

}  // namespace

SceneObject* MapModelBuilder::BuildProp(std::string_view nome, Vec3 ground, float scale,
                                        Quat rotation) {
    SceneObject* prop = MapModelLoader::SpawnGroundedWorld(nome, ground, scale, rotation);
    MapModelLoader::PaintAtlas(prop);
    return prop;
}

Quat MapModelBuilder::Lengthwise(Vec3 nativeSize, Vec3 direction) {
    // The right-hand turn applies first: a model longer in x is swung a quarter turn so that its
    // length lies on z, the axis that LookRotation then points along the direction.
    return LookRotation(direction) * Euler(0, nativeSize.x > nativeSize.z ? 90 : 0, 0);
}

SceneObject* MapModelBuilder::TileSegment(std::string_view nome, std::string groupName, Vec3 a,
                                          Vec3 b, float targetWidth, float maxHeight, float groundY,
                                          std::optional<Color> cor) {
    constexpr float MinLength = 0.05f;
    const float length = glm::length(Flat(b - a));
    // The model is looked up before the group is created, so a missing one leaves no empty group
    // in the scene. Very short segments stop here too, before the division by length.
    if (length < MinLength || !MapModelLoader::Get(nome)) return nullptr;

    const Vec3 size = MapModelLoader::TamanhoNativo(nome);
    float scale = targetWidth / std::max(std::min(size.x, size.z), MinSide);
    if (maxHeight > MinSide) scale = std::min(scale, ScaleToHeight(nome, maxHeight));
    float piece = std::max(std::max(size.x, size.z) * scale, MinLength);
    // A piece longer than the whole segment is shrunk to fit it, which also makes it narrower and
    // lower. From here on at least one piece fits.
    if (piece > length) {
        scale *= length / piece;
        piece = length;
    }
    // The space left over is shared among count + 1 gaps, both ends included. With length 10 and
    // piece 4, two copies fit, the gap is 2 / 3, and the centres lie at 2.67 and 7.33.
    const float count = std::max(std::floor(length / piece), 1.0f);
    const float gap = std::max((length - piece * count) / (count + 1), 0.0f);

    const Vec3 direction = Flat(b - a) / length;
    SceneObject& group = Scene::Create(std::move(groupName));
    for (float i = 0; i < count; ++i) {
        const float along = gap * (i + 1) + piece * (i + 0.5f);
        SceneObject* copy = MapModelLoader::SpawnGroundedWorld(
            nome, Flat(a) + direction * along + WorldUp * groundY, scale,
            Lengthwise(size, direction));
        copy->SetParent(&group, Keep::World);
        cor ? MapModelLoader::Paint(copy, *cor) : MapModelLoader::PaintAtlas(copy);
    }
    return &group;
}

SceneObject* MapModelBuilder::BuildWallSegment(Vec3 a, Vec3 b, float thickness) {
    MapModelLoader::Init();
    return TileSegment(Theme().MuroSegmento, "WallSegment", a, b, thickness, 3, 0,
                       Theme().MuroCorChata ? std::optional(Theme().Muro) : std::nullopt);
}

SceneObject* MapModelBuilder::BuildLaneSegment(Vec3 a, Vec3 b, float width) {
    MapModelLoader::Init();
    return TileSegment(Theme().RotaSegmento, "LaneModules", a, b, width * 0.55f, 0.5f, LaneFloorY);
}

SceneObject* MapModelBuilder::BuildLaneJoint(Vec3 center, Vec3 incoming, Vec3 outgoing,
                                             float width) {
    MapModelLoader::Init();
    // When the two nearly coincide there is no heading to look along, so the joint keeps its
    // native rotation.
    const Vec3 through = Flat(outgoing - incoming);
    return BuildProp(Theme().RotaCurva, center + WorldUp * LaneFloorY,
                     ScaleToSpan(Theme().RotaCurva, width * 0.68f),
                     LengthSq(through) > 0.0001f ? LookRotation(through) : NoRotation);
}

SceneObject* MapModelBuilder::BuildBoulder(Vec3 center, float radius, float height) {
    MapModelLoader::Init();
    const std::string& model = Theme().Rochedo;
    // The smaller scale wins, so neither limit is passed: a 2 x 2 x 2 model with radius 2 and
    // height 3 gets min(2, 1.5) = 1.5.
    return BuildProp(model, center,
                     std::min(ScaleToSpan(model, 2 * radius), ScaleToHeight(model, height)));
}

SceneObject* MapModelBuilder::BuildTree(Vec3 pos, float size, int variant) {
    MapModelLoader::Init();
    const std::vector<std::string>& models = Theme().Decor;
    if (models.empty()) return nullptr;
    // FloorMod keeps negative variants in range: -1 with three models picks index 2.
    const std::string& model = models[FloorMod(variant, static_cast<int>(models.size()))];
    const float yaw = std::fmod(static_cast<float>(variant) * 47 + 19, 360.0f);
    return BuildProp(model, pos, ScaleToSpan(model, Clamp(size * 1.6f, 1.2f, 4)), Euler(0, yaw, 0));
}

SceneObject* MapModelBuilder::BuildBush(Vec3 center, float radius) {
    MapModelLoader::Init();
    const std::string& model = Theme().MoitaPeca;
    SceneObject* first = nullptr;
    // The pieces are separate objects a third of a turn apart, and the caller gets the first one
    // that was made.
    for (const float i : {0, 1, 2}) {
        SceneObject* piece =
            BuildProp(model, center + OnCircle(120 * i, 0.58f * radius),
                      ScaleToSpan(model, 0.72f * radius), Euler(0, 53 * i + 11, 0));
        if (!first) first = piece;
    }
    return first;
}

SceneObject* MapModelBuilder::BuildFountain(Vec3 pos) {
    MapModelLoader::Init();
    return BuildProp(Theme().Fonte, pos, ScaleToSpan(Theme().Fonte, 10));
}

}  // namespace kvr
