// Animators that turn, move or scale a few parts of a model. Any part may be absent. Each takes
// its parts' resting placement from its first active frame.
#pragma once

#include <optional>
#include <vector>

#include "client/presentation/units/unit_animator.h"
#include "platform/math/color.h"

namespace kvr {

class Renderer;

// Primitive minions and jungle camps.
class WalkCycle final : public UnitAnimator {
public:
    Handle<SceneObject> Body, LegL, LegR, ArmL, ArmR;

    void PlayAttackGesture(AttackGesture gesture) override;
    void Start() override;
    void Update() override;

private:
    Vec3 bodyBase{0};
    float attackT = 0;
    float fase = 0;
};

class SupplyDroneMotion final : public UnitAnimator {
public:
    Handle<SceneObject> Visual, Turret;
    std::vector<Handle<SceneObject>> Rotors;

    void PlayAttackGesture(AttackGesture gesture) override;
    void Start() override;
    void Update() override;

private:
    Vec3 visualBase{0};
    Quat turretBase = NoRotation;
    float recoil = 0;
};

class ExtractorContainerDefense final : public UnitAnimator {
public:
    std::vector<Handle<SceneObject>> Turrets, Launchers;

    void PlayAttackGesture(AttackGesture gesture) override;
    void Start() override;
    void Update() override;

private:
    std::vector<Quat> turretBase;
    std::vector<Vec3> launcherBase;
    float recoil = 0;
};

// A floating crystal, a turning ring and a breathing glow.
class IdlePulse final : public UnitAnimator {
public:
    Handle<SceneObject> Crystal, Ring;
    Handle<Renderer> Glow;
    Color BaseEmission = Color::White();

    void Start() override;
    void Update() override;

private:
    Vec3 crystalBase{0};
};

class TowerAim final : public UnitAnimator {
public:
    Handle<SceneObject> Crown;
    std::optional<Vec3> AimTarget;

    void PlayAttackGesture(AttackGesture gesture) override;
    void Start() override;
    void Update() override;

private:
    Vec3 crownBaseScale{1};
    float recoil = 0;
};

}  // namespace kvr
