/*
 * Builds four timed effects from cubes and flat rings. A Spawn call makes a tracked root and adds
 * one component to it, whose Awake creates the parts. From then on the shared Update runs one
 * clock, lets the effect move its parts, fades their common material and destroys the root at the
 * end. Awake has to come before the first Update, because the Move methods follow the part
 * pointers that it sets.
 */
#include "client/presentation/effects/one_shot_effects.h"

#include <vector>

#include "client/presentation/effects/match_transient_visual.h"
#include "client/presentation/effects/vfx.h"
#include "platform/app/time.h"
#include "platform/math/random.h"
#include "platform/render/renderer.h"

namespace kvr {
namespace {

constexpr float RingHeight = 0.6f;
constexpr Color Cinza{0.72f, 0.74f, 0.8f};

// Starts fast and slows to a stop: a progress of 0.5 already gives 0.75.
float EaseOut(float progress) {
    return 1 - (1 - progress) * (1 - progress);
}

struct Look {
    Color color;
    // Multiplies the colour to give the emission at full strength.
    float glow;
    float duration;  // seconds
};

// A group of parts that share one material, fade together and then go. The parts are children of
// the effect's object and live as long as it does.
class OneShot : public Component {
public:
    explicit OneShot(const Look& look)
        : look(look), material(VfxMateriais::Translucido(look.color)) {
        // Replaces the emission that Translucido sets with this look's own glow before a frame is
        // drawn.
        Fade(1);
    }

    // Subclasses supply only Move. The clamp lets a late frame end exactly at 1: with 0.47 s on
    // the clock of a 0.45 s effect, the parts reach their last pose, fade to nothing and go in the
    // same call.
    void Update() final {
        t += Time::Delta();
        const float progress = Clamp01(t / look.duration);
        Move(progress);
        Fade(1 - progress);
        if (progress >= 1) Object().Destroy();
    }

protected:
    // Called once a frame with progress from 0 to 1, before the fade. An effect that moves its
    // parts step by step takes the frame time itself.
    virtual void Move(float progress) = 0;

    // The parent must be the effect's object or lie below it, since nothing else removes the part.
    // The pointer returned does not own it.
    SceneObject* AddCube(std::string name, SceneObject& parent, const Placement& placement) {
        return &CreateMeshObject(std::move(name), &parent, ShapeMesh(Shape::Cube), material,
                                 placement);
    }

    SceneObject* AddRing(std::string name, float radius) {
        return &CreateMeshObject(
            std::move(name), &Object(), VfxMateriais::Anel(), material,
            {.position = WorldUp * RingHeight, .scale = VfxMateriais::RingScale(radius)});
    }

private:
    void Fade(float strength) {
        // Alpha and emission drop together, or a part would go on glowing while it turns
        // transparent. Halfway through, a glow of 2.4 is down to 1.2.
        material->color = look.color.WithAlpha(strength);
        material->emission = look.color * (strength * look.glow);
    }

    Look look;
    MaterialRef material;
    float t = 0;
};

class ShieldBreak final : public OneShot {
public:
    ShieldBreak() : OneShot({.color = VFX::Escudo, .glow = 2.4f, .duration = 0.45f}) {}

    void Awake() override {
        for (int i = 0; i < 10; ++i) {
            // Ten shards at 36 degree steps close the circle; the constant only turns the whole
            // set.
            const float degrees = 36.0f * static_cast<float>(i) + Degrees(0.3f);
            AddCube("CacoEscudo", Object(),
                    {.position = OnCircle(degrees, 0.6f, RandomBetween(-0.4f, 0.6f)),
                     .rotation = RandomRotation(),
                     .scale = {0.24f, 0.05f, 0.16f}});
        }
    }

private:
    void Move(float progress) override {
        const float seconds = Time::Delta();
        // This treats each child as a shard, so a ring added to this effect would fly off too.
        for (SceneObject* shard : Object().Children()) {
            const Vec3 at = shard->LocalPosition();
            // The direction comes from where the shard is now, so no velocity is stored; it needs
            // the shard to be off the centre axis, and they start 0.6 away. The outward speed
            // stays at 5.4 while the fall grows from 0 to 2.2.
            const Vec3 velocity = Normalized(Flat(at)) * 5.4f - WorldUp * 2.2f * progress;
            shard->SetLocalPosition(at + velocity * seconds);
            shard->Rotate(Euler(360 * seconds, 240 * seconds, 0));
        }
    }
};

class HeroDeath final : public OneShot {
public:
    HeroDeath() : OneShot({.color = Cinza, .glow = 1.8f, .duration = 0.8f}) {}

    void Awake() override {
        anel = AddRing("AnelMorte", 0.4f);
        for (int i = 0; i < 6; ++i) {
            const float height = RandomBetween(1.2f, 1.8f);
            fragments.push_back(
                AddCube("FragmentoMorte", Object(),
                        {.position = OnCircle(60.0f * static_cast<float>(i), 0.5f, height),
                         .rotation = RandomRotation(),
                         .scale = Vec3(0.14f)}));
        }
    }

private:
    void Move(float progress) override {
        anel->SetLocalScale(VfxMateriais::RingScale(Lerp(0.4f, 4, progress)));
        // The speed falls evenly from 1.6 to 0, so over 0.8 s a fragment climbs about 0.64.
        const Vec3 rise = WorldUp * (1.6f * (1 - progress) * Time::Delta());
        // The fragments have their own list because the ring is a child of the same object and
        // must not rise with them.
        for (SceneObject* fragment : fragments) {
            fragment->SetLocalPosition(fragment->LocalPosition() + rise);
        }
    }

    SceneObject* anel = nullptr;
    std::vector<SceneObject*> fragments;
};

class StructureFall final : public OneShot {
public:
    StructureFall(Color color, float height)
        : OneShot({.color = color, .glow = 2.6f, .duration = 0.9f}), height(height) {}

    void Awake() override {
        anel = AddRing("OndaChoque", 0.6f);
        // The crown scales with the structure: at a height of 8 its centre is 3.6 up and its
        // radius 2.4. Its splinters stay in place and only fade.
        SceneObject& crown = Object().AddChild("Coroa", {.position = WorldUp * 0.45f * height});
        for (int i = 0; i < 12; ++i) {
            const float degrees = 30.0f * static_cast<float>(i);
            AddCube("EstilhacoEstrutura", crown,
                    {.position = OnCircle(degrees, 0.3f * height),
                     .rotation = Euler(0, -degrees, 0),
                     .scale = Vec3(0.12f, 0.03f, 0.04f) * height});
        }
    }

private:
    void Move(float progress) override {
        // Grows from 0.6 to 11.6, most of it early: at half progress the radius is already 8.85.
        anel->SetLocalScale(VfxMateriais::RingScale(0.6f + 11 * EaseOut(progress)));
    }

    float height;
    SceneObject* anel = nullptr;
};

class ObjectiveTaken final : public OneShot {
public:
    explicit ObjectiveTaken(Color color)
        : OneShot({.color = color, .glow = 2.4f, .duration = 1.1f}) {}

    void Awake() override {
        pilar = AddCube("PilarObjetivo", Object(), {});
        anel = AddRing("AnelObjetivo", 0.5f);
        // Gives the pillar its starting size at once, since it was created with a default
        // placement. Both pointers must be set by now.
        Move(0);
    }

private:
    void Move(float progress) override {
        const float width = 0.34f * (1 - 0.4f * progress);
        const float height = 0.1f + 10 * EaseOut(progress);
        // Raising the centre by half the height keeps the foot in place while the pillar grows. At
        // half progress it is 7.6 tall, centred at 3.8 and 0.272 wide.
        pilar->SetLocal({.position = WorldUp * (height / 2), .scale = {width, height, width}});
        anel->SetLocalScale(VfxMateriais::RingScale(0.5f + 7 * EaseOut(progress)));
    }

    SceneObject* pilar = nullptr;
    SceneObject* anel = nullptr;
};

}  // namespace

void VfxQuebraEscudo::Spawn(Vec3 pos) {
    MatchTransientVisual::Create("VfxQuebraEscudo", pos).Add<ShieldBreak>();
}

void VfxMorte::Spawn(Vec3 pos) {
    MatchTransientVisual::Create("VfxMorte", pos).Add<HeroDeath>();
}

void VfxQuedaEstrutura::Spawn(Vec3 pos, Color corTime, float altura) {
    MatchTransientVisual::Create("VfxQuedaEstrutura", pos).Add<StructureFall>(corTime, altura);
}

void VfxObjetivo::Spawn(Vec3 pos, Color corTime) {
    MatchTransientVisual::Create("VfxObjetivo", pos).Add<ObjectiveTaken>(corTime);
}

}  // namespace kvr
