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

    // Points around a side's base at the height of a surface, every 15 degrees up to `spread` to
    // either side of the way to the middle of the map.
    struct Ring {
        float radius;
        float height;
        float spread;
    };
    static constexpr Ring OuterDisc{8.25f, 0.15f, 60};
    // The fountain's pale step, between the orange rim of its basin and the edge, all around.
    static constexpr Ring Plinth{4.2f, 0.21f, 172.5f};

    // What a close view of the base shows at the ring's points.
    std::vector<Color32> AroundTheBase(TeamSide side, Ring ring) {
        constexpr int Width = 640;
        constexpr int Height = 360;
        const Vec3 base = SimBridge::ToWorld(match->Map().Base(side));
        stage.mirrorCam->ZoomDireto(MirrorCamera::PlayerZoomMax);
        stage.mirrorCam->FocusFree(base);
        Step();
        const Camera& camera = *stage.mirrorCam->Object().Get<Camera>();
        const Image picture = SceneRenderer::RenderToImage(camera, Width, Height);
        const float middle = SimBridge::ToFloat(match->Map().Size) / 2;
        const float inward = Degrees(std::atan2(middle - base.z, middle - base.x));
        std::vector<Color32> seen;
        for (float turn = -ring.spread; turn <= ring.spread; turn += 15) {
            const Vec3 point = base + OnCircle(inward + turn, ring.radius) + WorldUp * ring.height;
            Vec3 at = camera.WorldToViewport(point);
            if (camera.mirrored) at.x = 1 - at.x;
            const int x = FloorToInt(at.x * Width);
            const int y = FloorToInt(at.y * Height);
            if (x >= 0 && y >= 0 && x < Width && y < Height) seen.push_back(picture.At(x, y));
        }
        return seen;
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
    for (const TeamSide watching : PlayingSides) {
        stage.ApplyView(match->Map(), watching);
        for (const TeamSide side : PlayingSides) {
            // Of points on the outer disc that face the middle of the map, how many show more
            // blue than red.
            const auto blue = std::ranges::count_if(
                AroundTheBase(side, OuterDisc), [](Color32 pixel) { return pixel.b > pixel.r; });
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

// Only their colour sets the discs apart from the scenery: the fountain's pale plinth stands on
// them, and the fog darkens them where the watching side sees nothing.
TEST_F(BattlefieldTest, TheBaseDiscsLieUnderThePlinthAndInTheFog) {
    Build(workshop);
    const auto brightness = [](Color32 pixel) { return pixel.r + pixel.g + pixel.b; };
    for (const TeamSide watching : PlayingSides) {
        stage.ApplyView(match->Map(), watching);
        // As the match shows it: what the watching side's units see is clear.
        std::vector<VisionSource> sight;
        for (const Unit* unit : match->Units()) {
            if (unit->Team != watching || unit->SightRadius == Fix::Zero) continue;
            const Vec3 at = SimBridge::ToWorld(unit->Pos);
            sight.push_back({at.x, at.z, SimBridge::ToFloat(unit->SightRadius)});
        }
        for (const TeamSide side : PlayingSides) {
            const std::string name =
                fmt::format("base {} seen by {}", SideIndex(side) + 1, SideIndex(watching) + 1);
            stage.worldFog->Object().SetActive(false);
            const std::vector<Color32> clear = AroundTheBase(side, OuterDisc);
            // Every point in view, or a rival's disc with none in view would pass.
            ASSERT_EQ(clear.size(), 9u) << name;
            // The orange of the rim and of the posts, and the discs, are darker in one channel.
            const auto pale = std::ranges::count_if(AroundTheBase(side, Plinth), [](Color32 pixel) {
                return std::min({pixel.r, pixel.g, pixel.b}) > 90;
            });
            // Of 24 points, the posts and the machines that stand on the plinth hide up to 11.
            EXPECT_GE(pale, 12) << name;

            stage.worldFog->Object().SetActive(true);
            stage.worldFog->UpdateMask(sight, /*immediate=*/true);
            const std::vector<Color32> fogged = AroundTheBase(side, OuterDisc);
            ASSERT_EQ(fogged.size(), clear.size()) << name;
            int darkened = 0;
            for (std::size_t i = 0; i < clear.size(); ++i) {
                darkened += brightness(fogged[i]) < 0.75f * brightness(clear[i]);
            }
            EXPECT_EQ(darkened, side == watching ? 0 : std::ssize(clear)) << name;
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
