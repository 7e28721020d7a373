// One unit on the battlefield: where it stands, its bars and markers, and its death.
#pragma once

#include <optional>

#include "client/presentation/units/unit_animator.h"
#include "platform/math/color.h"
#include "platform/scene/scene_object.h"
#include "sim/engine/enums.h"

namespace kvr {

// Any of them may be missing.
struct UnitViewParts {
    Handle<UnitAnimator> anim;
    Handle<SceneObject> barFill;
    Handle<SceneObject> manaFill;
    Handle<SceneObject> shield;
    Handle<SceneObject> selectionMarker;
};

// The setters cost nothing when nothing changes, so they may be called every frame.
class UnitView final : public Component {
public:
    static constexpr float BarWidth = 3;
    static constexpr int TicksPorSegundo = 30;

    UnitView(int unitId, UnitType type, TeamSide team, UnitViewParts parts);

    int UnitId() const { return unitId; }
    UnitType Type() const { return type; }
    TeamSide Team() const { return team; }  // as shown: in a replay the player is always Team1
    const UnitViewParts& Parts() const { return parts; }
    bool Visible() const { return visible; }

    // The latest position pushed, not the one on screen.
    Vec3 CurrentWorld() const { return curPos; }

    // `seconds` is the time since the position before. Nothing moves until the next Render.
    void PushSimPos(Vec3 world, float seconds = 1.0f / TicksPorSegundo);
    void Teleport(Vec3 world);

    // `alpha` runs from the previous position to the latest.
    void Render(float alpha);
    void RenderStep(float alpha, float deltaTime);

    void SetHp(float frac);
    void SetMana(float frac);
    void SetShielded(bool on);
    void SetVisible(bool on);
    void SetSelected(bool on);
    void SetAim(std::optional<Vec3> target);
    void OnAttack(AttackGesture gesture);

    // Plays the animator's death, then shrinks and destroys the whole object.
    void BeginDeath();

    void Update() override;

private:
    int unitId;
    UnitType type;
    TeamSide team;
    UnitViewParts parts;

    Vec3 prevPos{0};
    Vec3 curPos{0};
    float stepSeconds = 1.0f / TicksPorSegundo;
    float velocidadeSuave = 0;
    float shownHp = -1;
    bool visible = true;

    bool dying = false;
    float deathT = 0;
    float deathSettle = 0;
    Vec3 baseScale{1};
};

// Keeps its object square to the main camera.
class Billboard final : public Component {
public:
    void LateUpdate() override;
};

}  // namespace kvr
