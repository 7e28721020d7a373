/*
 * Checks the objects that the map's model loader, model builder and lore materials put into a
 * scene: where they stand, how large they are, what they are called and what material they wear.
 * The loader finds, measures, scales and spawns a model; the builder arranges models into walls,
 * trees, towers and the like; the lore materials may then replace what a model's renderers wear.
 * Loader and lore materials keep static state, so the fixture resets both around a test. Standing
 * points are judged by the bounds of the active meshes, so a model's pivot may lie anywhere.
 */
#include "client/presentation/world/map_lore_materials.h"
#include "client/presentation/world/map_model_builder.h"
#include "client/presentation/world/map_model_loader.h"
#include "platform/io/files.h"
#include "platform/io/resources.h"
#include "platform/render/mesh.h"
#include "platform/scene/scene.h"
#include "tests/harness/app_test.h"
#include "tests/harness/vector_matchers.h"

namespace kvr::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr std::string_view Wall = "vantor-muro-reto";

class MapModelsTest : public AppTest {
protected:
    // Reset on both sides of a test: a theme given to Init or a catalogue given to Load would
    // otherwise reach the next test, and a warning that is logged once could count as already
    // given.
    MapModelsTest() { Reset(); }
    ~MapModelsTest() override { Reset(); }

    static void Reset() {
        MapModelLoader::Reset();
        MapLoreMaterials::Reset();
    }
    // Needs an active mesh at or below the object, because the bounds are dereferenced at once.
    static Bounds BoxOf(SceneObject* object) { return *MeshBoundsUnder(*object, Search::Active); }
};

// Three calls ask for "nada" and the log still holds one line; the empty name returns null with no
// line at all. A missing model measures 1 on each axis, which keeps a scale computed from it
// finite. The failed calls leave no object behind, not even the group.
TEST_F(MapModelsTest, AMissingModelWarnsOnceAndLeavesItsPartOut) {
    EXPECT_EQ(MapModelLoader::Get(""), nullptr);
    EXPECT_EQ(MapModelLoader::SpawnGroundedWorld("nada", Vec3(0), 1), nullptr);
    EXPECT_EQ(MapModelBuilder::TileSegment("nada", "group", Vec3(0), Vec3(9), 1, 1, 0), nullptr);
    EXPECT_THAT(MapModelLoader::TamanhoNativo("nada"), IsNear(Vec3(1)));
    EXPECT_THAT(logLines, ElementsAre("[Tema vantor] modelo ausente: Models/Vantor/nada"));
    EXPECT_EQ(Scene::ObjectCount(), 0u);

    // Under another theme the builder looks in that theme's folder. The crown keeps its height of
    // 6.6 with no base model to measure, and the nexus has to get through a frame without its
    // parts.
    MapModelLoader::Init(std::make_shared<PlanetTheme>());
    SceneObject& root = Scene::Create("tower");
    EXPECT_EQ(MapModelBuilder::BuildTower(root, Color::White()).Crown->LocalPosition().y, 6.6f);
    MapModelBuilder::BuildNexus(root, Color::White());
    Step();
    EXPECT_THAT(logLines, Contains("[Tema forja] modelo ausente: Models/Forja/torre-base"));
}

TEST_F(MapModelsTest, FittingTakesTheTightestAxis) {
    // The ratios are 1/2, 10/1 and 1/4; the smallest wins, so the model fits on all three axes.
    EXPECT_EQ(MapModelLoader::EscalaUniforme({2, 1, 4}, {1, 10, 1}), 0.25f);
    // A target of zero sets no limit, and the scale falls back to 1.
    EXPECT_EQ(MapModelLoader::EscalaUniforme({2, 1, 4}, Vec3(0)), 1);
    // 50 / 0.02 would be 2500, but the result stops at 100.
    EXPECT_EQ(MapModelLoader::EscalaUniforme(Vec3(0.02f), Vec3(50)), 100);
}

TEST_F(MapModelsTest, AGroundedCopyStandsOnItsPointWhateverItsPivot) {
    for (const std::string& name : MapModelLoader::Theme().Decor) {
        // A quarter turn swaps the x and z extents, so an offset worked out before the turn or the
        // scale would put an off-centre model beside its point.
        const Quat turn = Euler(0, 90, 0);
        EXPECT_THAT(
            BoxOf(MapModelLoader::SpawnGroundedWorld(name, {5, 1, 7}, 2, turn)).BottomCenter(),
            IsNear({5, 1, 7}));
        SceneObject* decor = MapModelLoader::SpawnDecorGrounded(name, "gasto", {5, 1, 7}, turn);
        EXPECT_THAT(BoxOf(decor).BottomCenter(), IsNear({5, 1, 7}));
        EXPECT_EQ(decor->name, "Decor_" + name + "-gasto");
    }
}

// The files are right-handed and counter-clockwise; a slip in either would turn a model inside out.
TEST_F(MapModelsTest, ALoadedModelsFacesAgreeWithItsNormals) {
    const Mesh& mesh = *MapModelLoader::Get(Wall)->FirstMesh();
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto at = [&](int corner) { return mesh.positions[mesh.indices[i + corner]]; };
        const Vec3 face = glm::cross(at(1) - at(0), at(2) - at(0));
        ASSERT_GE(glm::dot(face, mesh.normals[mesh.indices[i]]), 0);
        // Adds six times the signed volume between this face and the origin. Over a closed mesh
        // the sum is positive when the faces wind outwards, which catches winding and normals
        // reversed together, a case that the comparison above accepts.
        volume += glm::dot(face, at(0));
    }
    EXPECT_GT(volume, 0);
}

TEST_F(MapModelsTest, TilesLieAlongTheSegmentWithEvenGaps) {
    const Vec3 size = MapModelLoader::TamanhoNativo(Wall);
    // Tiles keep the model's proportions, so this width makes one tile exactly 3 long, whichever
    // of x and z is the model's long side.
    const float width = 3 * std::min(size.x, size.z) / std::max(size.x, size.z);
    const auto tile = [&](float length) {
        return MapModelBuilder::TileSegment(Wall, "group", Vec3(0), {length, 5, 0}, width, 0, 0);
    };
    std::vector<Vec3> feet;
    for (SceneObject* piece : tile(10)->Children()) feet.push_back(BoxOf(piece).BottomCenter());
    // Three tiles of 3 fill 9 of the 10 units, and the spare 1 becomes four gaps of 0.25, two of
    // them at the ends. The first centre is 0.25 + 1.5 = 1.75 and the others follow 3.25 apart.
    // The feet stay at height 0 although the segment ends at height 5.
    EXPECT_THAT(feet, ElementsAre(IsNear({1.75f, 0, 0}), IsNear({5, 0, 0}), IsNear({8.25f, 0, 0})));
    EXPECT_NEAR(BoxOf(tile(2)).Size().x, 2, 0.001f);
    EXPECT_EQ(tile(0.04f), nullptr);
}

TEST_F(MapModelsTest, GroundPiecesTakeTheirTurnAndSize) {
    const std::vector<std::string>& decor = MapModelLoader::Theme().Decor;
    // Variant, index into the decor list, yaw in degrees. The yaws fit 19 plus 47 for each
    // variant: 19 + 7 * 47 = 348, and 19 + 8 * 47 = 395, which wraps to 35. The model index wraps
    // as well, from 7 back to 0.
    const std::tuple<int, std::size_t, float> trees[] = {{0, 0, 19}, {7, 7, 348}, {8, 0, 35}};
    for (const auto& [variant, model, yaw] : trees) {
        SceneObject* tree = MapModelBuilder::BuildTree({4, 0, 4}, 2, variant);
        EXPECT_EQ(tree->name, decor[model]);
        // Compares turned vectors because a quaternion and its negative are the same rotation.
        EXPECT_THAT(tree->LocalRotation() * WorldForward, IsNear(Euler(0, yaw, 0) * WorldForward));
    }

    // The two middle points differ only in height, which leaves no direction along the ground, so
    // the joint keeps the default facing.
    const SceneObject* joint = MapModelBuilder::BuildLaneJoint({3, 0, 3}, {1, 0, 2}, {1, 4, 2}, 5);
    EXPECT_THAT(joint->LocalRotation() * WorldForward, IsNear(WorldForward));

    SceneObject* fountain = MapModelBuilder::BuildFountain({20, 0, 20});
    const Vec3 size = BoxOf(fountain).Size();
    EXPECT_NEAR(std::max(size.x, size.z), 10, 0.01f);

    SceneObject* bush = MapModelBuilder::BuildBush({0, 0, 0}, 2);
    const auto pieces = std::ranges::count_if(Scene::Roots(), [](const SceneObject* root) {
        return root->name == MapModelLoader::Theme().MoitaPeca;
    });
    EXPECT_EQ(pieces, 3);
    // The pieces of a bush are separate roots with no common parent, and the caller gets the first
    // of the three.
    EXPECT_EQ(bush, Scene::Roots()[Scene::Roots().size() - 3]);
}

TEST_F(MapModelsTest, ATowersCrownSitsOnItsBaseAndItsGlowIsItsOwn) {
    SceneObject& root = Scene::Create("tower", nullptr, {.scale = Vec3(0.7f)});
    const TowerAim& aim = MapModelBuilder::BuildTower(root, {1, 0, 0});
    // The gap of 0.07 in the world is 0.1 in the tower's own units times its scale of 0.7.
    EXPECT_NEAR(aim.Crown->Position().y, BoxOf(root.Children()[0]).max.y + 0.07f, 0.001f);

    SceneObject* plain = MapModelLoader::Spawn(Wall, nullptr, Vec3(0), Vec3(1), Quat(0, 0, 0, 0));
    MapModelLoader::Paint(plain, {1, 0, 0});
    // Painted after the tower was built, so a glow written into a material that models share would
    // show here.
    EXPECT_EQ(MapModelLoader::FirstRenderer(plain)->material->emission.r, 0);
    EXPECT_FLOAT_EQ(MapModelLoader::FirstRenderer(root.Children()[1])->material->emission.r, 1.05f);
}

TEST_F(MapModelsTest, ABrokenLoreCatalogueOrMaterialLeavesTheModelsOwnColours) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"objects": [{"tiling": 2}]})", "catalog malformed"},
        {R"({"objects": [{"model": "vantor-muro-reto"}]})", "authored material missing"}};
    for (const auto& [catalog, error] : cases) {
        MapLoreMaterials::Load(catalog);
        SceneObject* decor = MapModelLoader::SpawnDecorGrounded(Wall, "", Vec3(0), NoRotation);
        EXPECT_EQ(MapModelLoader::FirstRenderer(decor)->material->name,
                  "Pintura original industrial");
        // One error for each round: the entry without a model name fails as a catalogue, the one
        // without a material file only when its material is needed.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(error)));
    }
}

// The material lies beside the packaged ones while the test runs.
class LoreMaterialFile {
public:
    explicit LoreMaterialFile(std::string model)
        : path(Resources::Folder() + "/Materials/MapLore/" + model + ".json") {
        WriteFileAtomically(path, AsBytes(R"({"color": {"r": 0.5, "g": 0.4, "b": 0.3}})"));
    }
    ~LoreMaterialFile() { RemoveFile(path); }

private:
    std::string path;
};

TEST_F(MapModelsTest, ALoreMaterialDressesEveryRendererAndMeasuresTheUnscaledModel) {
    const std::string model =
        "prova-lore-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed());
    // Has to be a named object that lives to the end of the test; a temporary would delete the
    // file again before Apply could read it.
    const LoreMaterialFile file(model);
    MapLoreMaterials::Load(R"({"objects": [{"model": ")" + model + R"("}]})");

    // Apply has to find the catalogue's name inside a spawned object's name, behind the prefix or
    // before the suffix.
    for (const std::string& name : {"Decor_" + model, model + "(Clone)"}) {
        // The position, turn and mirrored scale must all stay out of the measured bounds. A unit
        // cube raised by 0.5 therefore spans 0 to 1 in height, and the scale is reported as 2.5
        // without its sign.
        SceneObject& copy = Scene::Create(
            name, nullptr,
            {.position = {9, 1, -4}, .rotation = Euler(0, 30, 0), .scale = {-2.5f, 2.5f, 2.5f}});
        SceneObject& body = copy.AddChild("body", {.position = {0, 0.5f, 0}});
        body.Add<MeshRenderer>(ShapeMesh(Shape::Cube), nullptr);
        // A renderer without a mesh adds nothing to the bounds but is dressed like the other.
        copy.AddChild("empty").Add<MeshRenderer>(nullptr, nullptr);

        ASSERT_TRUE(MapLoreMaterials::Apply(&copy)) << name;
        const std::vector<Renderer*> renderers = copy.FindAll<Renderer>();
        ASSERT_EQ(renderers.size(), 2u);
        for (const Renderer* renderer : renderers) {
            EXPECT_EQ(renderer->material, MapLoreMaterials::Get(model));
            ASSERT_NE(renderer->modelSpace, nullptr);
            EXPECT_FLOAT_EQ(renderer->modelSpace->metersScale, 2.5f);
            EXPECT_THAT(renderer->modelSpace->bounds.min, IsNear({-0.5f, 0, -0.5f}));
            EXPECT_THAT(renderer->modelSpace->bounds.Size(), IsNear(Vec3(1)));
        }
        EXPECT_THAT(Vec3(renderers[0]->modelSpace->fromObject * glm::vec4(0, 0, 0, 1)),
                    IsNear({0, 0.5f, 0}));
    }
    EXPECT_THAT(TakeErrors(), ElementsAre());

    // Under this theme even an object with the catalogued name is left alone.
    MapModelLoader::Init(std::make_shared<PlanetTheme>());
    SceneObject& forja = Scene::Create(model);
    forja.Add<MeshRenderer>(ShapeMesh(Shape::Cube), nullptr);
    EXPECT_FALSE(MapLoreMaterials::Apply(&forja));
}

}  // namespace
}  // namespace kvr::test
