#include "client/presentation/world/battlefield.h"

#include <algorithm>

#include "client/presentation/bridge/sim_bridge.h"
#include "client/presentation/world/decor_placement.h"
#include "client/presentation/world/map_model_loader.h"
#include "client/presentation/world/terrain_ground.h"
#include "platform/render/ribbons.h"
#include "platform/render/scene_renderer.h"
#include "platform/scene/scene.h"
#include "sim/engine/map_library.h"
#include "sim/engine/match.h"
#include "tests/harness/app_test.h"
#include "tests/harness/vector_matchers.h"

namespace kvr::test {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

class BattlefieldTest : public WindowTest {
protected:
    BattlefieldTest() { MapModelLoader::Reset(); }

    void Build(const MapDefinition& map, int seed = 7) {
        match.emplace(30, seed, nullptr, nullptr, map);
        stage.BuildEnvironment(*match);
        stage.BuildCamera();
        stage.ApplyView(match->Map(), TeamSide::Team1);
    }

    std::vector<SceneObject*> Named(std::string_view prefix) const {
        std::vector<SceneObject*> found;
        for (SceneObject* piece : stage.environmentRoot->Children()) {
            if (piece->name.starts_with(prefix)) found.push_back(piece);
        }
        return found;
    }

    std::vector<Vec3> FeetOf(std::string_view prefix) const {
        std::vector<Vec3> feet;
        for (SceneObject* piece : Named(prefix)) feet.push_back(piece->Position());
        return feet;
    }

    const MapDefinition& industrial = MapLibrary::Padrao();
    const MapDefinition& workshop = MapLibrary::Obter("oficina-modular");
    std::optional<Match> match;
    Battlefield stage;
};

TEST_F(BattlefieldTest, BothMapsFindAllTheirArtAndDrawWithinBudget) {
    for (const MapDefinition* map : {&industrial, &workshop}) {
        Build(*map);
        stage.worldFog->Object().SetActive(false);
        stage.mirrorCam->FocusFree({40, 0, 56});
        Step();
        Shot("battlefield-" + map->Id);
        EXPECT_THAT(logLines, Not(Contains(HasSubstr("ausente"))));
        EXPECT_GT(SceneRenderer::Stats().triangles, 1000);
        EXPECT_LT(SceneRenderer::Stats().triangles, 40000);
        EXPECT_LT(SceneRenderer::Stats().drawCalls, 80);
    }
}

TEST_F(BattlefieldTest, ARebuildLeavesNothingBehindAndTakesNothingOfOthers) {
    const Handle<SceneObject> bystander = Scene::Create("bystander");
    Build(workshop);
    Step();
    const std::size_t objects = Scene::ObjectCount();
    Build(industrial);
    Build(workshop);
    Step();
    EXPECT_EQ(Scene::ObjectCount(), objects);

    stage.Clear();
    Step();
    EXPECT_TRUE(bystander);
    EXPECT_EQ(Scene::ObjectCount(), 3u) << "the bystander, one sun and the camera";
    EXPECT_EQ(SceneRenderer::Stats().drawCalls, 0);
}

TEST_F(BattlefieldTest, TheSunIsMirroredForTheSecondTeam) {
    Build(workshop);
    stage.ApplyView(match->Map(), TeamSide::Team2);
    EXPECT_THAT(stage.sun->Object().Forward(), IsNear({-0.504f, -0.788f, -0.353f}));
}

// The units of the watching side are blue whichever team it is, and so are the rings of its towers.
TEST_F(BattlefieldTest, TowerRingsFollowTheWatchingSide) {
    Build(industrial);
    // How many towers of the watching side stand in a blue ring, and how many others in a red one.
    const auto inTheirColours = [&](TeamSide watching) {
        stage.ApplyView(match->Map(), watching);
        int right = 0;
        for (const Unit* tower : match->Units()) {
            if (tower->Type != UnitType::Tower) continue;
            for (SceneObject* ring : Named("Marcação de equipe")) {
                const auto* line = ring->Get<LineLoop>();
                const Vec3 center = SimBridge::ToWorld(tower->Pos);
                if (glm::distance(Flat(line->Points()[0]), Flat(center)) > 1.2f) continue;
                const bool blue = line->tint.value().b > line->tint.value().r;
                right += blue == (tower->Team == watching);
            }
        }
        return right;
    };
    const auto towers = std::ranges::count(match->Units(), UnitType::Tower, &Unit::Type);
    EXPECT_EQ(inTheirColours(TeamSide::Team2), towers);
    EXPECT_EQ(inTheirColours(TeamSide::Team1), towers);
}

TEST_F(BattlefieldTest, SkirtsFaceOutward) {
    Build(industrial);
    const std::vector<SceneObject*> skirts = Named("Perímetro sólido borda");
    ASSERT_EQ(skirts.size(), 4u * 26);
    const Vec3 inside = MeshBoundsUnder(*Named("Perímetro sólido")[0], Search::Active)->Center();
    for (SceneObject* skirt : std::span(skirts).first(26)) {
        const Mesh& mesh = *skirt->Get<MeshRenderer>()->mesh;
        EXPECT_GT(glm::dot(mesh.normals[0], mesh.positions[0] - inside), 0);
    }
}

TEST_F(BattlefieldTest, AnotherMapWithSeparateFountainsGetsIslandsPadsAndCourts) {
    MapDefinition variant = industrial;
    variant.Id = "variante";
    variant.Decores = {
        {.NomeLogico = "vantor-guindaste-patio", .XX10 = 100, .YX10 = 900, .YawGrausX10 = 900}};
    Build(variant);
    EXPECT_EQ(Named("SolidIsland").size(), 12u);
    EXPECT_EQ(Named("Berço Team2").size(), 5u);
    EXPECT_EQ(Named("Subestação").size(), 3u);
    EXPECT_TRUE(Named("Base").empty() && Named("CoolantFlow").empty());
    ASSERT_EQ(Named("Decor").size(), 1u);
    EXPECT_THAT(Named("Decor")[0]->Forward(), IsNear(-WorldRight));

    stage.worldFog->Object().SetActive(false);
    stage.mirrorCam->SetPlayerMode(false);
    Step();
    Shot("battlefield-islands");
}

TEST_F(BattlefieldTest, JungleDecorFollowsTheMapAndScatteredPropsTheSeed) {
    EXPECT_EQ(DecorPlacement::Hash(8, 8), 1498525427);
    EXPECT_EQ(DecorPlacement::Hash(35, 8), 184330119);
    EXPECT_NEAR(DecorPlacement::DecorRadius(0, DecorPlacement::Hash(8, 26)), 1.4144f, 1e-4f);

    Build(workshop);
    const std::vector<Vec3> props = FeetOf("Decor_");
    const std::size_t jungle = Named("Decor").size() - props.size();
    Build(workshop);
    EXPECT_EQ(FeetOf("Decor_"), props);
    Build(workshop, 9);
    EXPECT_NE(FeetOf("Decor_"), props);
    EXPECT_EQ(Named("Decor").size() - Named("Decor_").size(), jungle);
}

TEST(TerrainGround, TheSplatMapMarksLanesCampsWallsAndBases) {
    const Image splat = BuildSplatmap(Match(30, 1));
    const auto at = [&](int x, int z) { return splat.At(x * 256 / 144, z * 256 / 144); };
    EXPECT_EQ(at(18, 90), (Color32{255, 0, 0, 0}));
    EXPECT_EQ(at(46, 98), (Color32{0, 255, 0, 0}));
    EXPECT_EQ(at(32, 52), (Color32{0, 0, 255, 0}));
    EXPECT_EQ(at(22, 22).a, 255);
    EXPECT_EQ(splat.At(42, 160).r, 103) << "5.906 from the lane: 103.7, truncated";
}

}  // namespace
}  // namespace kvr::test
