/*
 * Draws small scenes in a window and compares single pixels with colours worked out by hand. The
 * fixture's camera looks at the world's origin; a test places boxes, lights or effects, steps a
 * frame so that it is drawn, and Shown then finds the pixel for a world point. Expected values
 * follow from ambient light plus sun or lamp, scaled by shadow or veil. Where counts or whole
 * images matter, SceneRenderer renders into an image of a given size instead. Shapes and
 * atmosphere are checked without a window.
 */
#include "platform/render/scene_renderer.h"

#include "base/error.h"
#include "platform/app/screen.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/particles.h"
#include "platform/render/ribbons.h"
#include "platform/render/static_geometry.h"
#include "platform/scene/scene.h"
#include "tests/harness/app_test.h"
#include "tests/harness/vector_matchers.h"

namespace kvr::test {
namespace {

constexpr Color Red{1, 0, 0};
constexpr Color Blue{0, 0, 1};

// Unlit, so a pixel shows exactly this colour whatever the lights do.
MaterialRef Flat(Color color) {
    return MakeMaterial({.shading = Shading::Unlit, .color = color});
}

class SceneRendererTest : public WindowTest {
protected:
    static SceneObject& Box(MaterialRef material, Vec3 position, Vec3 size = Vec3(1),
                            SceneObject* parent = nullptr) {
        return CreateMeshObject("box", parent, ShapeMesh(Shape::Cube), std::move(material),
                                {.position = position, .scale = size});
    }

    // The colour that the last frame shows where a world point would be without mirroring.
    Vec3 Shown(Vec3 world) const {
        // The viewport runs from 0 to 1 and is scaled to the frame's pixels. The point must lie in
        // view, since 1 would already give an index past the last pixel.
        const Vec3 at = camera.WorldToViewport(world);
        const Image frame = Screen::ReadPixels();
        const Color color = ToColor(frame.At(FloorToInt(at.x * static_cast<float>(frame.width)),
                                             FloorToInt(at.y * static_cast<float>(frame.height))));
        return {color.r, color.g, color.b};
    }

    // The tolerance of 0.02 is about five steps of an 8-bit channel.
    static auto IsColor(Vec3 rgb) { return IsNear(rgb, 0.02f); }

    // Twenty up, twenty back and tilted down by 45 degrees, so the origin lies in the middle of
    // the view.
    Camera& camera =
        Scene::Create("camera", nullptr, {{0, 20, -20}, Euler(45, 0, 0)}).Add<Camera>();
};

TEST_F(SceneRendererTest, TheViewportHasXToTheRightAndItsRaysLeadBack) {
    const Vec3 point{2, 0, 3};
    const Vec3 seen = camera.WorldToViewport(point);
    EXPECT_GT(seen.x, 0.5f);
    EXPECT_GT(seen.y, 0.5f);
    // The ray meets height 0, which is the point's own height; a point at another height would not
    // come back.
    EXPECT_THAT(*camera.ViewportRay(Vec2(seen)).HitLevel(0), IsNear(point));
}

TEST_F(SceneRendererTest, OnlyClockwiseFacesShowAlsoInTheMirror) {
    // Seen from above, the order 0, 1, 2 runs clockwise and 0, 2, 1 the other way.
    const auto triangle = [](std::vector<std::uint32_t> indices) {
        return MakeMesh({.positions = {{1, 0, -2}, {1, 0, 4}, {7, 0, -2}}, .indices = indices});
    };
    CreateMeshObject("up", nullptr, triangle({0, 1, 2}), Flat(Red));
    // Lies a little above the red triangle, so it would cover it if its back were drawn.
    CreateMeshObject("down", nullptr, triangle({0, 2, 1}), Flat(Blue), {.position = {0, 0.1f, 0}});
    Step();
    EXPECT_THAT(Shown({3, 0, 0}), IsColor({1, 0, 0}));
    camera.mirrored = true;
    Step();
    EXPECT_THAT(Shown({3, 0, 0}), IsColor({0, 0, 0}));
    // Mirroring reverses the winding on screen, so culling must be reversed with it, or red would
    // vanish and blue appear.
    EXPECT_THAT(Shown({-3, 0, 0}), IsColor({1, 0, 0}));
    // Three positions allow indices 0 to 2 only.
    EXPECT_THROW(triangle({0, 1, 3}), DataError);
}

TEST(ShapeMeshTest, EveryShapeFacesOutward) {
    for (const Shape shape : {Shape::Cube, Shape::Sphere, Shape::Capsule, Shape::Cylinder}) {
        const Mesh& mesh = *ShapeMesh(shape);
        const bool tall = shape == Shape::Capsule || shape == Shape::Cylinder;
        EXPECT_THAT(mesh.bounds.Size(), IsNear({1, tall ? 2 : 1, 1})) << mesh.name;
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto at = [&](int corner) { return mesh.positions[mesh.indices[i + corner]]; };
            // The cross product of a clockwise face points to its front, and its product with a
            // corner is positive when that front looks away from the centre. The small margin lets
            // through triangles without area, which give about zero.
            ASSERT_GE(glm::dot(glm::cross(at(1) - at(0), at(2) - at(0)), at(0)), -1e-6f)
                << mesh.name;
        }
    }
}

TEST_F(SceneRendererTest, TheSunCastsShadowsEvenFromOutOfViewAndLampsLightTheGround) {
    Atmosphere::Current().ambientSky = Color::Gray(0.2f);
    // The sun shines down at 45 degrees towards positive x, so level ground gets 0.707 of it. With
    // the ambient 0.2 that makes 0.907.
    Scene::Create("sun", nullptr, {.rotation = LookRotation({1, -1, 0})})
        .Add<Light>(LightSettings{.kind = LightKind::Sun, .shadowStrength = 0.5f});
    const MaterialRef white = MakeMaterial({.glossiness = 0});
    Box(white, {0, -0.5f, 0}, {40, 1, 40});
    // From x -12 and height 6 the slanting light carries the shadow to x -6. At half strength it
    // leaves 0.2 + 0.354 = 0.554.
    Box(white, {-12, 6, 0}, Vec3(2));
    Scene::Create("lamp", nullptr, {.position = {5, 1, 0}})
        .Add<Light>(LightSettings{.color = Red, .intensity = 3, .range = 3});
    Step();
    EXPECT_THAT(Shown({0, 0, 0}), IsColor(Vec3(0.907f)));
    EXPECT_THAT(Shown({-6, 0, 0}), IsColor(Vec3(0.554f)));
    // The red lamp lifts only the red channel, which is cut off at 1.
    EXPECT_THAT(Shown({5, 0, 0}), IsColor({1, 0.907f, 0.907f}));
}

TEST_F(SceneRendererTest, ASpotCastsShadowsThatSpreadFromIt) {
    const MaterialRef white = MakeMaterial({.glossiness = 0});
    Box(white, {0, -0.5f, 0}, {40, 1, 40});
    // Halfway between lamp and ground, so the shadow lands twice as far out, around x 2. The
    // ground right under the box, at x 1, stays lit, which parallel light would not give.
    Box(white, {1, 5, 0}, {0.6f, 0.1f, 0.6f});
    Scene::Create("spot", nullptr, {{0, 10, 0}, Euler(90, 0, 0)})
        .Add<Light>(LightSettings{.kind = LightKind::Spot,
                                  .intensity = 4,
                                  .range = 18,
                                  .coneDegrees = 60,
                                  .shadowStrength = 1});
    Step();
    // At full shadow strength only the ambient light is left, here 0.5.
    EXPECT_THAT(Shown({2, 0, 0}), IsColor(Vec3(0.5f)));
    EXPECT_GT(Shown({1, 0, 0}).x, 0.7f);
    EXPECT_GT(Shown({-2, 0, 0}).x, 0.7f);
}

TEST_F(SceneRendererTest, TerrainReliefCatchesTheSunOnTheSideThatFacesIt) {
    // Without ambient light the pixel shows the sun's share alone.
    Atmosphere::Current().ambientSky = Color::Black();
    // The light travels towards positive z, so slopes that lean towards negative z face it.
    Scene::Create("sun", nullptr, {.rotation = LookRotation({0, -1, 1})})
        .Add<Light>(LightSettings{.kind = LightKind::Sun, .shadowStrength = 1});
    Material& ground = Box(nullptr, {0, -0.5f, 0}, {40, 1, 40}).Get<Renderer>()->OwnMaterial();
    // Leaning 45 degrees towards the sun, level, and as far away from it.
    for (const auto& [normal, light] : {std::pair{Color32{128, 37, 218, 255}, 1.0f},
                                        {Color32{128, 128, 255, 255}, 0.707f},
                                        {Color32{128, 218, 218, 255}, 0.0f}}) {
        // The same layer fills all four places, so it does not matter which of them the ground
        // shows.
        const TerrainLayer layer{Texture::White(), std::make_shared<Texture>(Image(1, 1, normal))};
        ground = {
            .shading = Shading::Terrain,
            .glossiness = 0,
            .terrain = std::make_shared<TerrainLayers>(TerrainLayers{layer, layer, layer, layer})};
        Step();
        EXPECT_THAT(Shown(Vec3(0)), IsColor(Vec3(light)));
    }
}

TEST(AtmosphereTest, APanoramaLightsEachFaceWithWhatItLooksAt) {
    Image panorama(1, 2, {255, 0, 0, 255});
    // Row 1 is the upper half: blue goes to the sky and red to the ground. The equator sees half
    // of both.
    panorama.At(0, 1) = {0, 0, 255, 255};
    Atmosphere air;
    air.LightFrom(panorama);
    EXPECT_EQ(ToColor32(air.ambientSky), ToColor32(Blue));
    EXPECT_EQ(ToColor32(air.ambientGround), ToColor32(Red));
    EXPECT_NEAR(air.ambientEquator.r, 0.5f, 0.01f);
}

TEST_F(SceneRendererTest, AVeilDimsOnlyMergedSceneryAboveItsFloor) {
    SceneObject& scenery = Scene::Create("scenery");
    const MaterialRef white = MakeMaterial({});
    Box(white, {-4, 0.5f, 0}, Vec3(1), &scenery);
    Box(white, {0, -0.5f, 0}, {20, 1, 20}, &scenery);
    scenery.Add<StaticGeometry>();
    // Has no parent, so it is neither merged nor veiled and keeps the plain 0.5.
    Box(white, {4, 0.5f, 0});
    SceneryVeil& veil = scenery.Add<SceneryVeil>();
    // An alpha of 128 is about one half, which takes the merged box from 0.5 to 0.25. The ground's
    // top at 0 lies under the veil's floor of 0.2 and keeps its 0.5.
    veil.mask = std::make_shared<Texture>(Image(1, 1, {0, 0, 0, 128}));
    veil.floor = 0.2f;
    Step();
    EXPECT_THAT(Shown({-4, 1, 0}), IsColor(Vec3(0.25f)));
    EXPECT_THAT(Shown({0, 0, 0}), IsColor(Vec3(0.5f)));
    EXPECT_THAT(Shown({4, 1, 0}), IsColor(Vec3(0.5f)));
}

// A base's disc, whose colour follows the watching side, and the plinth that stands in it.
TEST_F(SceneRendererTest, SceneryKeptOutOfTheMergeIsDrawnAsSceneryInItsColourOfTheMoment) {
    SceneObject& scenery = Scene::Create("scenery");
    const auto lit = [](Color color) { return MakeMaterial({.color = color}); };
    // The plinth's top is at 0.2 and the disc's at 0.15, so the plinth shows where they overlap.
    Box(lit(Red), {0, 0.15f, 0}, {4, 0.1f, 4}, &scenery);
    Renderer& disc = *Box(lit(Blue), {0, 0.05f, 0}, {12, 0.2f, 12}, &scenery).Get<Renderer>();
    // Set before StaticGeometry is added, so the disc stays a piece of its own and can still
    // change its tint or be hidden.
    disc.mergeable = false;
    scenery.Add<StaticGeometry>();
    // More than the gap between disc and plinth: if the disc were lifted like a moving object, it
    // would cover the plinth.
    camera.footClearance = 0.17f;
    SceneryVeil& veil = scenery.Add<SceneryVeil>();
    veil.mask = std::make_shared<Texture>(Image(1, 1, {0, 0, 0, 128}));
    veil.floor = 0.1f;

    // Changed after the merge, and green must replace the material's blue.
    disc.tint = Color{0, 1, 0};
    Step();
    EXPECT_THAT(Shown({0, 0.2f, 0}), IsColor({0.25f, 0, 0})) << "the plinth, above the disc";
    EXPECT_THAT(Shown({4, 0.15f, 0}), IsColor({0, 0.25f, 0})) << "the disc, veiled, in its tint";

    disc.Object().SetActive(false);
    Step();
    EXPECT_THAT(Shown({4, 0.15f, 0}), IsColor(Vec3(0))) << "a hidden piece stays hidden";
}

TEST_F(SceneRendererTest, BlendingRunsBackToFrontAndWhatIgnoresDepthComesLast) {
    // Boxes shifted along this direction lie behind one another at the centre of the screen.
    const Vec3 nearer = -camera.Object().Forward();
    const auto glass = [](Color color) {
        return MakeMaterial(
            {.shading = Shading::Unlit, .color = color.WithAlpha(0.5f), .blended = true});
    };
    // Added first although it is nearer, so drawing in order of creation would give the wrong mix.
    // Back to front, blue over black gives 0.5 blue, then red over it gives 0.5 red and 0.25 blue.
    Box(glass(Red), nearer * 3.0f);
    Box(glass(Blue), Vec3(0));
    Step();
    EXPECT_THAT(Shown(Vec3(0)), IsColor({0.5f, 0, 0.25f}));

    Box(Flat(Red), nearer * 6.0f);
    // The farthest box of all, behind the opaque red one; it shows because it skips the depth test
    // and is drawn last.
    Box(Flat(Blue), nearer * -3.0f).Get<Renderer>()->OwnMaterial().depthTest = false;
    Step();
    EXPECT_THAT(Shown(Vec3(0)), IsColor({0, 0, 1}));
}

TEST_F(SceneRendererTest, DifferentColoursShareOneCallAndMergedSceneryLooksTheSame) {
    SceneObject& scenery = Scene::Create("scenery");
    const MaterialRef shared = MakeMaterial({});
    for (int i = 0; i < 400; ++i) {
        // Integer division makes a grid of 20 by 20: box 41 is in column 1 and row 2, at x -45 and
        // z -40.
        const Vec3 at(i % 20 * 5 - 50, 0, i / 20 * 5 - 50);
        Box(shared, at, Vec3(2), &scenery).Get<Renderer>()->OwnMaterial().color =
            i % 2 ? Red : Blue;
    }
    // OwnMaterial gave the boxes copies, so colouring them left the shared material white.
    EXPECT_EQ(shared->color, Color::White());
    const Image loose = SceneRenderer::RenderToImage(camera, 320, 180);
    EXPECT_EQ(SceneRenderer::Stats().drawCalls, 1);
    // Twelve triangles make a cube, so nine of the 400 boxes were drawn and the rest were culled.
    EXPECT_EQ(SceneRenderer::Stats().triangles, 9 * 12);

    scenery.Add<StaticGeometry>();
    EXPECT_TRUE(SceneRenderer::RenderToImage(camera, 320, 180).pixels == loose.pixels);
    // Merged scenery is still culled in parts: the limit is 40 boxes' worth, where the whole grid
    // would be 400.
    EXPECT_LT(SceneRenderer::Stats().triangles, 40 * 12);
}

TEST_F(SceneRendererTest, FootClearanceLiftsWhatMovesOutOfThePavement) {
    // The merged pavement's top is at 0.1 and the blue plate's at 0.01. Along the 45-degree line
    // of sight that gap of 0.09 is about 0.127, between the two clearances, so only the larger one
    // brings the plate out.
    Box(Flat(Red), {0, 0.05f, 0}, {9, 0.1f, 9}).Add<StaticGeometry>();
    Box(Flat(Blue), Vec3(0), {1, 0.02f, 1});
    for (const auto& [clearance, expected] :
         {std::pair{0.1f, Vec3(1, 0, 0)}, {0.17f, Vec3(0, 0, 1)}}) {
        camera.footClearance = clearance;
        Step();
        EXPECT_THAT(Shown(Vec3(0)), IsColor(expected));
    }
}

TEST_F(SceneRendererTest, ASkinnedMeshFollowsItsBoneAtAnyRenderScale) {
    Mesh mesh = *ShapeMesh(Shape::Cube);
    // Binds each vertex with full weight to the first bone. The bind pose is the identity, so the
    // bone's place at x 3 is where the cube must appear, and not at the model's origin.
    mesh.skin.assign(mesh.positions.size(), {.weights = {1}});
    mesh.inverseBindPoses = {Mat4(1)};
    SceneObject& model = Scene::Create("model");
    const std::vector<Handle<SceneObject>> bones{model.AddChild("bone", {.position = {3, 0, 0}})};
    // The tint replaces the material's red, so blue also proves that it reaches skinned meshes.
    model.Add<SkinnedMeshRenderer>(MakeMesh(mesh), Flat(Red), bones).tint = Blue;
    Screen::SetRenderScale(0.7f);
    Step();
    Screen::SetRenderScale(1);
    EXPECT_THAT(Shown({3, 0, 0}), IsColor({0, 0, 1}));
    EXPECT_THAT(Shown(Vec3(0)), IsColor(Vec3(0)));
}

TEST_F(SceneRendererTest, LinesTrailsAndParticlesShowWhereTheyAre) {
    Scene::Create("line").Add<LineLoop>(std::vector<Vec3>{{-6, 0, 0}, {-2, 0, 0}, {-4, 0, 3}}, 0.3f,
                                        Red);
    SceneObject& shot = Scene::Create("shot", nullptr, {.position = {0, 0, -4}});
    shot.Add<Trail>(0.5f, 0.5f, Flat(Blue));
    // The burst asks for nine sparks but the cap lets four live. With no speed of their own they
    // drift together along x.
    const ParticleSystem& sparks = Scene::Create("sparks").Add<ParticleSystem>(ParticleRecipe{
        .lifetime = 0.5f, .speed = 0, .maxParticles = 4, .burst = 9, .drift = {15, 0, 0}});
    for (int frame = 1; frame <= 6; ++frame) {
        shot.SetPosition({frame, 0, -4});
        Step();
    }
    // Halfway between the last and the first point, so this checks the edge that closes the loop.
    EXPECT_THAT(Shown({-5, 0, 1.5f}), IsColor({1, 0, 0}));
    EXPECT_THAT(Shown({3, 0, -4}), IsColor({0, 0, 1}));
    EXPECT_THAT(Shown({3, 0, 0}), IsColor(Vec3(1)));
    EXPECT_EQ(sparks.Count(), 4u);

    // Longer than the half second that trail and sparks last, so both must be gone.
    StepSeconds(0.6);
    EXPECT_THAT(Shown({3, 0, -4}), IsColor(Vec3(0)));
    EXPECT_EQ(sparks.Count(), 0u);
}

}  // namespace
}  // namespace kvr::test
