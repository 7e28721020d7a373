#include "client/presentation/world/battlefield.h"

#include <algorithm>

#include <fmt/core.h>

#include "client/presentation/bridge/sim_bridge.h"
#include "client/presentation/world/decor_placement.h"
#include "client/presentation/world/ground_shapes.h"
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

// Discs on an ordinary map, rings where the fountain stands apart: the watching side's are blue.
TEST_F(BattlefieldTest, TheMarkingsAtTheFountainsFollowTheWatchingSide) {
    MapDefinition procedural = industrial;
    procedural.Id = "variante";
    const std::pair<const MapDefinition&, std::size_t> maps[] = {
        {workshop, 4}, {industrial, 2}, {procedural, 12}};
    for (const auto& [map, count] : maps) {
        Build(map);
        // The side whose fountain the marking stands at, if it stands at one.
        const auto homeOf = [&](const SideMarking* marking) -> std::optional<TeamSide> {
            const Vec3 at = marking->Object().Get<Renderer>()->WorldBounds().Center();
            for (const TeamSide side : PlayingSides) {
                const Vec3 fountain = SimBridge::ToWorld(match->Map().Fountain(side));
                if (glm::distance(Flat(at), Flat(fountain)) < 7) return side;
            }
            return std::nullopt;
        };
        std::vector<std::pair<const SideMarking*, TeamSide>> markings;
        for (const SideMarking* marking : stage.environmentRoot->FindAll<SideMarking>()) {
            if (const auto home = homeOf(marking)) markings.emplace_back(marking, *home);
        }
        EXPECT_EQ(markings.size(), count) << map.Id;
        for (const TeamSide watching : PlayingSides) {
            stage.ApplyView(match->Map(), watching);
            for (const auto& [marking, home] : markings) {
                const Color tint = marking->Object().Get<Renderer>()->tint.value();
                EXPECT_EQ(tint.b > tint.r, home == watching)
                    << map.Id << " " << marking->Object().name << " at the fountain of side "
                    << SideIndex(home) << ", watched by side " << SideIndex(watching);
            }
        }
    }
}

// The discs stay out of the merged scenery, which would keep the colour that they were built in.
TEST_F(BattlefieldTest, TheWatchersBaseIsDrawnBlueFromEitherSeat) {
    Build(workshop);
    stage.worldFog->Object().SetActive(false);
    stage.mirrorCam->ZoomDireto(MirrorCamera::PlayerZoomMax);
    const Camera& camera = *stage.mirrorCam->Object().Get<Camera>();
    // Of points on the outer disc that face the middle of the map, how many show more blue than
    // red.
    const auto bluePoints = [&](TeamSide side) {
        const Vec3 base = SimBridge::ToWorld(match->Map().Base(side));
        stage.mirrorCam->FocusFree(base);
        Step();
        const Image picture = SceneRenderer::RenderToImage(camera, 640, 360);
        const float middle = SimBridge::ToFloat(match->Map().Size) / 2;
        const float inward = Degrees(std::atan2(middle - base.z, middle - base.x));
        int blue = 0;
        for (float turn = -60; turn <= 60; turn += 15) {
            Vec3 at = camera.WorldToViewport(base + OnCircle(inward + turn, 8.25f));
            if (camera.mirrored) at.x = 1 - at.x;
            const int x = FloorToInt(at.x * 640);
            const int y = FloorToInt(at.y * 360);
            if (x < 0 || y < 0 || x >= 640 || y >= 360) continue;
            blue += picture.At(x, y).b > picture.At(x, y).r;
        }
        return blue;
    };
    for (const TeamSide watching : PlayingSides) {
        stage.ApplyView(match->Map(), watching);
        for (const TeamSide side : PlayingSides) {
            const int blue = bluePoints(side);
            const std::string name =
                fmt::format("base-{}-seen-by-{}", SideIndex(side) + 1, SideIndex(watching) + 1);
            Shot(name);
            if (side == watching) {
                EXPECT_GE(blue, 8) << name;
            } else {
                EXPECT_LE(blue, 1) << name;
            }
        }
    }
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
