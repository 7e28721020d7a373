/*
 * Spawns the match's short-lived visuals into a test scene, moves time on by frames or seconds,
 * and reads the results from the scene objects. The transient effects share one registry behind
 * MatchTransientVisual, whose Count and Clear cover them whatever their kind. A Handle turns false
 * once its object is gone, which is how the end of a flight is seen. EstadoVisual works
 * differently: it stays attached to a unit and is told the state bits and shield points on each
 * call.
 */
#include "client/presentation/effects/estado_visual.h"
#include "client/presentation/effects/match_transient_visual.h"
#include "client/presentation/effects/one_shot_effects.h"
#include "client/presentation/effects/projectile.h"
#include "client/presentation/effects/vfx.h"
#include "client/presentation/effects/vfx_particles.h"
#include "contract/replay.h"
#include "platform/app/time.h"
#include "platform/render/light.h"
#include "platform/render/particles.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"
#include "tests/harness/app_test.h"
#include "tests/harness/vector_matchers.h"

namespace kvr::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Silhueta = vfx::Projectile::Silhueta;
using EffectsTest = AppTest;

// Eight spawns, matching the count of 8 expected below. The projectile gets no distance and no
// flight time, yet must still be registered until a frame has run.
void SpawnOneOfEach() {
    VfxQuebraEscudo::Spawn({});
    VfxMorte::Spawn({});
    VfxQuedaEstrutura::Spawn({}, VFX::Buff);
    VfxObjetivo::Spawn({}, VFX::Buff);
    VFXParticles::SpawnHit({}, VFX::Cinetico, 3);
    VFXParticles::SpawnHeal({}, -1);
    VFXParticles::SpawnCast({}, VFX::Energia, 1.2f);
    vfx::Projectile::Spawn({}, {}, VFX::Cura, 0, Silhueta::Esfera);
}

// Lists direct children only, in child order, and leaves out inactive ones. The ElementsAre checks
// therefore depend on the order of the parts as well as on which are shown.
std::vector<std::string> ShownParts(const SceneObject& unit) {
    std::vector<std::string> names;
    for (const SceneObject* part : unit.Children()) {
        if (part->Active()) names.push_back(part->name);
    }
    return names;
}

TEST_F(EffectsTest, EveryEffectEndsByItselfOrWhenCleared) {
    SpawnOneOfEach();
    EXPECT_EQ(MatchTransientVisual::Count(), 8u);
    StepSeconds(2);
    EXPECT_EQ(Scene::ObjectCount(), 0u);

    SpawnOneOfEach();
    MatchTransientVisual::Clear();
    // Checked before any frame runs, so Clear has to empty the scene at once. The frame after it
    // makes sure that updating still works when the effects have gone.
    EXPECT_THAT(Scene::Roots(), IsEmpty());
    Step();
}

TEST_F(EffectsTest, TheObjectivePillarRisesFromTheGroundWhileItFades) {
    Time::UseVirtual(0.55);
    VfxObjetivo::Spawn({5, 0, 5}, VFX::Buff);
    Step();
    const auto& pillar = *Scene::Roots().front()->FindNamed("PilarObjetivo")->Get<Renderer>();
    // The top has passed 5 while the bottom is still at 0, so the pillar has to move up as it
    // stretches. Scaling about its middle alone would push it below the ground.
    EXPECT_NEAR(pillar.WorldBounds().min.y, 0, 1e-4);
    EXPECT_GT(pillar.WorldBounds().max.y, 5);
    // Fading is linear over 1.1 seconds: a frame of 0.55 would leave 1 - 0.55 / 1.1 = 0.5.
    EXPECT_NEAR(pillar.material->color.a, 1 - Time::Delta() / 1.1f, 1e-4);
}

TEST_F(EffectsTest, ABurstGrowsWithItsStrengthAndKeepsItsLightUntilItGoes) {
    struct Case {
        SceneObject& (*spawn)();
        float speed, size, intensity, range;
    };
    // Strength 3 has to give the values of strength 1 and strength -1 those of 0, so a hit's speed
    // runs from 4.2 to 8.1 and its size from 0.049 to 0.0945.
    const Case cases[] = {
        // Strength counts only from 0 to 1.
        {[]() -> SceneObject& { return VFXParticles::SpawnHit({}, VFX::Cinetico, 3); }, 8.1f,
         0.0945f, 1.15f, 4},
        {[]() -> SceneObject& { return VFXParticles::SpawnHit({}, VFX::Cinetico, -1); }, 4.2f,
         0.049f, 1.15f, 4},
        {[]() -> SceneObject& { return VFXParticles::SpawnHeal({}, 1); }, 2.1f, 0.162f, 0.8f, 4},
        {[]() -> SceneObject& { return VFXParticles::SpawnCast({}, VFX::Energia, 1.2f); }, 4.2f,
         0.12f, 1, 4.5f},
    };
    for (const Case& burst : cases) {
        const Handle<SceneObject> root = burst.spawn();
        const ParticleRecipe& recipe = root->Get<ParticleSystem>()->Recipe();
        EXPECT_NEAR(recipe.speed, burst.speed, 1e-5);
        EXPECT_NEAR(recipe.size, burst.size, 1e-6);
        EXPECT_EQ(recipe.streak, 0);  // camera-facing, not drawn along the path
        // The light is read only after this wait, so full intensity at 0.4 seconds shows that it
        // does not dim along the way.
        StepSeconds(0.4);
        const Light& light = *root->Get<Light>();
        EXPECT_TRUE(light.enabled);
        EXPECT_FLOAT_EQ(light.intensity, burst.intensity);
        EXPECT_FLOAT_EQ(light.range, burst.range);
        MatchTransientVisual::Clear();
    }
}

TEST_F(EffectsTest, EachSilhouetteHasItsOwnFlight) {
    // Positions after two of four frames on the way from x = 0 to x = 4, hence x = 2. The height
    // and the sideways offset are what tell the shapes apart.
    const std::pair<Silhueta, Vec3> midFlight[] = {{Silhueta::Bloco, {2, 1.4f, 0}},
                                                   {Silhueta::Forquilha, {2, 0, 0}},
                                                   {Silhueta::Esfera, {2, 1.4f, -0.45f}}};
    for (const auto& [forma, expected] : midFlight) {
        vfx::Projectile::Spawn({}, {4, 0, 0}, VFX::Cura, 4 * FrameSeconds, forma);
        const Handle<SceneObject> shot = Scene::Roots().back();
        Step(2);
        EXPECT_THAT(shot->Position(), IsNear(expected));
        EXPECT_THAT(shot->FindNamed("Nucleo")->Up(), IsNear(WorldRight));
        // Five frames in all, one more than the flight lasts.
        Step(3);
        EXPECT_FALSE(shot);
    }
}

TEST_F(EffectsTest, AShieldFadesWithItsPointsAndShattersOnce) {
    SceneObject& unit = Scene::Create("unit");
    EstadoVisual& status = EstadoVisual::Anexar(unit);
    status.AtualizarEstados(0, 0);
    EXPECT_EQ(Scene::ObjectCount(), 1u);

    // Opacity follows the points as a share of the most seen so far: 50 of 100 gives 0.39, and 150
    // counts as full again.
    for (const auto& [points, opacity] : {std::pair(100, 0.62f), {50, 0.39f}, {150, 0.62f}}) {
        status.AtualizarEstados(0, points);
        EXPECT_NEAR(unit.Find<Renderer>()->material->color.a, opacity, 1e-5);
    }
    // Shattering happens on the change from some points to none, so the second call must not add
    // another effect to the count of 1.
    status.AtualizarEstados(0, 0);
    status.AtualizarEstados(0, 0);
    EXPECT_THAT(ShownParts(unit), IsEmpty());
    EXPECT_EQ(MatchTransientVisual::Count(), 1u);

    // The remembered maximum starts afresh after a break. Measured against the earlier 150, these
    // 10 points would look almost spent instead of full.
    status.AtualizarEstados(0, 10);
    EXPECT_NEAR(unit.Find<Renderer>()->material->color.a, 0.62f, 1e-5);
}

TEST_F(EffectsTest, StatesShowAsRingsBarsAndOneControlSymbol) {
    using Bit = ReplayCondicao;
    SceneObject& unit = Scene::Create("unit");
    const auto show = [&](int bits) {
        // Attaching again must return the same component, or rings of an earlier call would stay
        // active beside the new ones.
        EstadoVisual::Anexar(unit).AtualizarEstados(static_cast<std::uint16_t>(bits), 0);
        return ShownParts(unit);
    };
    const auto symbolSize = [&] { return unit.FindNamed("SimboloControle")->LocalScale(); };

    EXPECT_THAT(show(Bit::AttackBuff | Bit::BlueBuff | Bit::RedBuff),
                ElementsAre("AnelBuff0", "AnelBuff1", "AnelBuff2"));
    // Rings are numbered by how many buffs are on, not by kind: RedBuff alone takes AnelBuff0.
    EXPECT_THAT(show(Bit::RedBuff | Bit::Blinded), ElementsAre("AnelBuff0", "MarcaDebuff"));
    EXPECT_THAT(show(Bit::Taunted), ElementsAre("SimboloControle", "TraveProvocado"));
    // One symbol serves all control states, so one has to win: Stunned over Taunted here, Rooted
    // over Silenced below. The symbol's scale tells which is showing.
    EXPECT_THAT(show(Bit::Taunted | Bit::Stunned), ElementsAre("SimboloControle"));
    EXPECT_THAT(symbolSize(), IsNear(Vec3(0.6f)));
    show(Bit::Rooted | Bit::Silenced);
    EXPECT_THAT(symbolSize(), IsNear({1.1f, 0.16f, 0.16f}));
    show(Bit::Silenced);
    EXPECT_THAT(symbolSize(), IsNear({0.16f, 0.9f, 0.16f}));
    EXPECT_THAT(show(0), IsEmpty());
}

}  // namespace
}  // namespace kvr::test
