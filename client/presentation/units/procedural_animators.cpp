/*
 * Moves the parts of unit models by code, from sines of game time and short timers. Where Start
 * stores a part's rest placement, Update writes that rest plus an offset, so offsets do not build
 * up over frames. In the types that answer gestures, PlayAttackGesture sets a timer, CountDown
 * drains it and what is left sizes the recoil. Parts are handles that may be empty, and those are
 * passed over.
 */
#include "client/presentation/units/procedural_animators.h"

#include <algorithm>

#include "platform/app/time.h"
#include "platform/render/renderer.h"

namespace kvr {
namespace {

// How long a gesture shows, in seconds.
struct GestureTimes {
    float melee, cast, dash, support, other;

    // Gestures without a time of their own, Basic among them, share the last one, which is also
    // the divisor that turns a timer into a strength.
    float Of(AttackGesture gesture) const {
        switch (gesture) {
            case AttackGesture::Melee: return melee;
            case AttackGesture::Cast: return cast;
            case AttackGesture::Dash: return dash;
            case AttackGesture::Support: return support;
            default: return other;
        }
    }
};

constexpr GestureTimes ArmSwing{
    .melee = 0.22f, .cast = 0.16f, .dash = 0.18f, .support = 0.14f, .other = 0.2f};
constexpr GestureTimes DroneRecoil{
    .melee = 0.16f, .cast = 0.1f, .dash = 0.2f, .support = 0.08f, .other = 0.16f};
constexpr GestureTimes ContainerRecoil{
    .melee = 0.26f, .cast = 0.1f, .dash = 0.2f, .support = 0.07f, .other = 0.22f};
constexpr GestureTimes TowerRecoil{
    .melee = 0.15f, .cast = 0.08f, .dash = 0.16f, .support = 0.07f, .other = 0.15f};

// In double precision, so that both stay smooth after hours of play.
float Wave(double radiansPerSecond, double phase = 0) {
    return static_cast<float>(std::sin(radiansPerSecond * Time::Game() + phase));
}

Quat Spin(double degreesPerSecond) {
    return Euler(0, static_cast<float>(std::fmod(degreesPerSecond * Time::Game(), 360)), 0);
}

// Advances the timer as well as reading it, so call it once per frame for each timer.
float CountDown(float& timer) {
    return timer = std::max(timer - Time::Delta(), 0.0f);
}

Placement RestOf(const Handle<SceneObject>& part) {
    return part ? part->Local() : Placement();
}

void Turn(const Handle<SceneObject>& part, Quat rotation) {
    if (part) part->SetLocalRotation(rotation);
}

void Move(const Handle<SceneObject>& part, Vec3 position) {
    if (part) part->SetLocalPosition(position);
}

}  // namespace

void WalkCycle::PlayAttackGesture(AttackGesture gesture) {
    attackT = ArmSwing.Of(gesture);
}

void WalkCycle::Start() {
    bodyBase = RestOf(Body).position;
}

void WalkCycle::Update() {
    // Depends on Speed alone, while the phase below advances only when Moving. At speed 1.25 the
    // legs swing up to 19 degrees; at 0 they return to rest.
    const float amplitude = Clamp01(Speed / 2.5f);
    if (Moving) fase += Time::Delta() * 8 * Clamp(Speed / 3, 0.35f, 1.5f);
    const float swing = amplitude * 38 * std::sin(fase);
    // A melee timer of 0.22 over 0.2 is held at 1, so the arm stays fully raised for a moment; a
    // cast starts near 0.8, or 56 degrees.
    const float lift = 70 * Clamp01(CountDown(attackT) / ArmSwing.other);
    Turn(LegL, Euler(swing, 0, 0));
    Turn(LegR, Euler(-swing, 0, 0));
    Turn(ArmL, Euler(-0.6f * swing, 0, 0));
    Turn(ArmR, Euler(0.6f * swing - lift, 0, 0));

    const float bounce = 0.15f * std::abs(std::sin(fase));
    const float breath = 0.05f * Wave(2);
    // Standing shows only the breathing, full speed only the bounce, which peaks twice per cycle,
    // once for each step.
    Move(Body, bodyBase + WorldUp * Lerp(breath, bounce, amplitude));
}

void SupplyDroneMotion::PlayAttackGesture(AttackGesture gesture) {
    recoil = DroneRecoil.Of(gesture);
}

void SupplyDroneMotion::Start() {
    visualBase = RestOf(Visual).position;
    turretBase = RestOf(Turret).rotation;
}

void SupplyDroneMotion::Update() {
    // Hovers between 0.07 and 0.27 above the rest position.
    Move(Visual, visualBase + WorldUp * (0.17f + 0.1f * Wave(2.4)));
    float turn = 920 * Time::Delta();
    for (const Handle<SceneObject>& rotor : Rotors) {
        if (rotor) rotor->Rotate(Euler(0, turn, 0));
        // Flips for empty slots too, so a rotor's direction depends only on its index.
        turn = -turn;
    }
    const float kick = Clamp01(CountDown(recoil) / DroneRecoil.other);
    Turn(Turret, turretBase * Euler(8 * kick, 24 * Wave(0.72), 0));
}

void ExtractorContainerDefense::PlayAttackGesture(AttackGesture gesture) {
    recoil = ContainerRecoil.Of(gesture);
}

void ExtractorContainerDefense::Start() {
    // Rests are matched to parts by index, so the lists must be filled before Start; Update does
    // not move parts added later.
    for (const auto& turret : Turrets) turretBase.push_back(RestOf(turret).rotation);
    for (const auto& launcher : Launchers) launcherBase.push_back(RestOf(launcher).position);
}

void ExtractorContainerDefense::Update() {
    for (std::size_t i = 0; i < std::min(Turrets.size(), turretBase.size()); ++i) {
        // The phase grows by 1.7 radians per index, so the turrets do not sweep in step.
        Turn(Turrets[i],
             turretBase[i] * Euler(0, 38 * Wave(0.48, 1.7 * static_cast<double>(i)), 0));
    }
    const float jolt = 0.16f * Clamp01(CountDown(recoil) / ContainerRecoil.other);
    for (std::size_t i = 0; i < std::min(Launchers.size(), launcherBase.size()); ++i) {
        Move(Launchers[i], launcherBase[i] - WorldForward * jolt);
    }
}

void IdlePulse::Start() {
    crystalBase = RestOf(Crystal).position;
}

void IdlePulse::Update() {
    Turn(Crystal, Spin(40));
    Move(Crystal, crystalBase + WorldUp * (0.3f * Wave(2)));
    Turn(Ring, Spin(-60));
    // Pulses between 0.4 and 1 times the base emission.
    if (Glow) Glow->OwnMaterial().emission = BaseEmission * Lerp(0.4f, 1, 0.5f + 0.5f * Wave(3));
}

void TowerAim::PlayAttackGesture(AttackGesture gesture) {
    recoil = TowerRecoil.Of(gesture);
}

void TowerAim::Start() {
    crownBaseScale = RestOf(Crown).scale;
}

void TowerAim::Update() {
    if (!Crown) return;
    // Without a target the crown turns slowly. With one too close to give a direction, it keeps
    // its rotation.
    if (!AimTarget) {
        Crown->SetLocalRotation(Spin(20));
    } else if (const Vec3 toward = Flat(*AimTarget - Crown->Position());
               LengthSq(toward) > 0.0001f) {
        // Covers a share of the remaining angle, about 0.13 at 60 frames a second, so the turn
        // slows as it closes in.
        Crown->SetRotation(Slerp(Crown->Rotation(), LookRotation(toward), 8 * Time::Delta()));
    }
    // The timer is in seconds: 0.15 left makes the crown 45 percent larger, shrinking back as it
    // runs out.
    Crown->SetLocalScale(crownBaseScale * (1 + 3 * CountDown(recoil)));
}

}  // namespace kvr
