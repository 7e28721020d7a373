/*
 * Puts a body under a unit's root and returns the animator that drives it. Heroes and minions with
 * a packaged model both go through Rig, which instantiates the model, applies its rig profile and
 * then configures the animation and the foot contact. A minion without a model gets a body of
 * primitives with a WalkCycle instead, while a hero has no such substitute and yields null.
 */
#include "client/presentation/units/character_models.h"

#include <fmt/core.h>

#include "base/error.h"
#include "client/presentation/units/operator_foot_contact.h"
#include "client/presentation/units/primitives.h"
#include "client/presentation/units/procedural_animators.h"
#include "client/presentation/units/team_colors.h"
#include "client/presentation/units/unit_view_factory.h"
#include "platform/app/log.h"
#include "platform/render/model.h"
#include "sim/content/hero_roster.h"

namespace kvr {
namespace {

constexpr float HeroHeight = 5.2f;
constexpr float MinionHeight = 3.2f;
constexpr std::string_view MinionResource = "Models/Minions/minion-operario";

std::string ResourceOf(const HeroDef& hero) {
    if (hero.Id == "brecha") return "Models/Heroes/brecha-animado";
    // The id names both the folder and the model in it: an id of "abc" gives
    // "Models/Heroes/Operators/abc/abc".
    return fmt::format("Models/Heroes/Operators/{0}/{0}", hero.Id);
}

const std::vector<ClipRef>& LoadContactClips(const Model& model, std::string_view path) {
    // The folder follows the model's own name, not its path; the path only serves the error
    // message. Renaming a model therefore means renaming its clip folder.
    const auto& clips = AnimationClip::LoadFolder("Animations/Operators/ContactV1/" + model.name);
    if (clips.size() < 3) throw StateError(fmt::format("Missing reviewed contact clips: {}", path));
    return clips;
}

// The order matters: the profile that Apply returns and the configured animation are both inputs
// of the foot contact. The animation sits on the root, the foot contact on the visual below it.
OperadorAnimacao& Rig(SceneObject& root, const Model& model, std::string_view path,
                      std::string name, float height) {
    SceneObject& visual = model.Instantiate(&root);
    visual.name = std::move(name);
    const OperatorRigProfile& profile = OperatorRigContract::Apply(visual, path, height);

    auto& animation = root.Add<OperadorAnimacao>();
    animation.Configure(visual, AnimationClip::LoadFolder("Animations/Operators/NormalizedV1"),
                        LoadContactClips(model, path));
    // The foot contact takes the height in world units, so the root's scale is multiplied in: 5.2
    // under a root scaled by 1.5 becomes 7.8.
    visual.Add<OperatorFootContact>().Configure(root, visual.GetOrAdd<SkeletonAnimator>(),
                                                animation, profile, root.WorldScale().y * height);
    return animation;
}

// Turning the pivot swings the limb.
SceneObject& AddLimb(SceneObject& root, Vec3 joint, float length, float thickness, Color color) {
    SceneObject& pivot = root.AddChild("Limb", {.position = joint});
    // The cube hangs half its length below the pivot, so its upper end stays at the joint. A leg
    // of 0.9 on a joint at 0.9 just reaches the ground.
    AddPrimitive(pivot, Shape::Cube, color,
                 {.position = {0, -length / 2, 0}, .scale = {thickness, length, thickness}});
    return pivot;
}

// What hangs from an arm swings with it, so both arms must be set before this call. The cannon's
// barrel goes on the root and stays clear of the walk's limbs.
void AddWeapon(WalkCycle& minion, SceneObject& head, MinionKind kind, Color color) {
    switch (kind) {
        case MinionKind::Melee:
            AddPrimitive(*minion.ArmR, Shape::Cube, Color(0.8f, 0.8f, 0.85f),
                         {.position = {0, -0.8f, 0.15f}, .scale = {0.12f, 0.9f, 0.12f}});
            AddPrimitive(*minion.ArmL, Shape::Cylinder, color.Shaded(0.65f),
                         {.position = {0, -0.8f, 0.1f}, .scale = {0.7f, 0.08f, 0.7f}});
            break;
        case MinionKind::Caster: {
            SceneObject& staff =
                AddPrimitive(*minion.ArmR, Shape::Cylinder, Color(0.5f, 0.35f, 0.2f),
                             {.position = {0, -0.9f, 0.15f}, .scale = {0.08f, 1.1f, 0.08f}});
            SceneObject& orb = AddPrimitive(staff, Shape::Sphere, Lighten(color),
                                            {.position = WorldUp, .scale = Vec3(0.5f)});
            orb.Get<Renderer>()->OwnMaterial().emission = Lighten(color) * 1.5f;
            break;
        }
        case MinionKind::Cannon:
            // At 80 degrees from upright the barrel lies almost level.
            AddPrimitive(minion.Object(), Shape::Cylinder, Darken(UnitViewFactory::Stone),
                         {.position = {0, 1.6f, 0.7f},
                          .rotation = Euler(80, 0, 0),
                          .scale = {0.4f, 0.7f, 0.4f}});
            break;
        case MinionKind::Super:
            AddPrimitive(head, Shape::Cube, Color(1, 0.85f, 0.2f),
                         {.position = {0, 0.55f, 0}, .scale = {0.7f, 0.25f, 0.7f}});
            break;
    }
}

}  // namespace

UnitAnimator* BuildRiggedHero(SceneObject& root, const std::string& heroName) {
    // The lookup is by name, but the path is built from the id of the hero found. An unknown name
    // and a missing model both end in null, which the caller has to handle.
    const HeroDef* hero = HeroRoster::FindByName(heroName);
    if (!hero) {
        Log::Error("[KVR] Operador sem modelo rigado em OperatorResources: " +
                   (heroName.empty() ? "<sem nome>" : heroName));
        return nullptr;
    }
    const std::string path = ResourceOf(*hero);
    const Model* model = Model::Load(path);
    if (!model) {
        Log::Error("[KVR] Modelo do operador ausente em Resources: " + path);
        return nullptr;
    }
    return &Rig(root, *model, path, heroName + " (animado)", HeroHeight);
}

UnitAnimator& BuildMinion(SceneObject& root, MinionKind kind, Color color) {
    const Model* model = Model::Load(MinionResource);
    // The kind matters only to the primitive body; the packaged model is the same for each kind.
    if (!model) return BuildPrimitiveMinion(root, kind, color);

    UnitAnimator& animator = Rig(root, *model, MinionResource, "Minion", MinionHeight);
    // Has to follow Rig, since the renderers come with the instantiated model. The colour goes on
    // the renderers and leaves their materials alone.
    for (Renderer* renderer : root.FindAll<Renderer>(Search::All)) renderer->tint = Lighten(color);
    return animator;
}

UnitAnimator& BuildPrimitiveMinion(SceneObject& root, MinionKind kind, Color color) {
    SceneObject& body =
        AddPrimitive(root, Shape::Capsule, color, {.position = {0, 1.3f, 0}, .scale = Vec3(0.9f)});
    // The head is a child of the body and moves with it, as do the eyes on the head. The limbs
    // hang from the root, so moving the body does not drag them along.
    SceneObject& head = AddPrimitive(body, Shape::Sphere, Lighten(color),
                                     {.position = {0, 0.9f, 0}, .scale = Vec3(0.9f)});
    for (const float x : {-0.22f, 0.22f}) {
        AddPrimitive(head, Shape::Sphere, Color::Black(),
                     {.position = {x, 0.1f, 0.42f}, .scale = Vec3(0.14f)});
    }

    auto& walk = root.Add<WalkCycle>();
    walk.Body = body;
    walk.LegL = AddLimb(root, {-0.28f, 0.9f, 0}, 0.9f, 0.28f, Darken(color));
    walk.LegR = AddLimb(root, {0.28f, 0.9f, 0}, 0.9f, 0.28f, Darken(color));
    walk.ArmL = AddLimb(root, {-0.62f, 1.7f, 0}, 0.8f, 0.24f, color);
    walk.ArmR = AddLimb(root, {0.62f, 1.7f, 0}, 0.8f, 0.24f, color);
    // Comes last because it follows the arm handles set just above.
    AddWeapon(walk, head, kind, color);
    return walk;
}

}  // namespace kvr
