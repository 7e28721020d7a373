/*
 * Moves a unit's object between the last two positions pushed, and keeps its animator, bars and
 * markers in step with the state it is given. Speed and facing come from the step between those
 * positions, not from the frame's own movement, so they hold from one push to the next. BeginDeath
 * ends this: rendering then returns at once, and Update alone runs the settling time, the
 * shrinking and the removal.
 */
#include "client/presentation/units/unit_view.h"

#include "client/presentation/units/procedural_animators.h"
#include "platform/app/time.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"

namespace kvr {
namespace {

constexpr Color EmptyHealth{0.9f, 0.2f, 0.15f};
constexpr Color FullHealth{0.3f, 0.9f, 0.3f};

// Speeds in world units a second.
constexpr float StandingSpeed = 0.6f;
constexpr float StartsMovingAbove = 0.45f;
constexpr float StopsMovingBelow = 0.2f;
constexpr float Acceleration = 12;
constexpr float Deceleration = 6;

constexpr float ShrinkSeconds = 0.4f;

// Keeps the left end where it is.
void SetFill(SceneObject& fill, float frac) {
    // A block grows from its middle, so it also has to move. At half health the width is 1.5 and x
    // is -0.75, which puts the left end at -1.5, just where it is at full width.
    Placement placement = fill.Local();
    placement.scale.x = frac * UnitView::BarWidth;
    placement.position.x = (placement.scale.x - UnitView::BarWidth) / 2;
    fill.SetLocal(placement);
}

}  // namespace

UnitView::UnitView(int unitId, UnitType type, TeamSide team, UnitViewParts parts)
    : unitId(unitId), type(type), team(team), parts(std::move(parts)) {}

void UnitView::PushSimPos(Vec3 world, float seconds) {
    prevPos = std::exchange(curPos, world);
    stepSeconds = seconds;
}

void UnitView::Teleport(Vec3 world) {
    // With both positions equal the next render neither glides across the map nor sees a step to
    // turn towards.
    prevPos = curPos = world;
    velocidadeSuave = 0;
    Object().SetPosition(world);
}

void UnitView::Render(float alpha) {
    RenderStep(alpha, Time::Delta());
}

void UnitView::RenderStep(float alpha, float deltaTime) {
    if (dying) return;
    const Vec3 position = Lerp(prevPos, curPos, alpha);
    // Moving an object unsettles all below it, and most units stand still.
    if (position != Object().Position()) Object().SetPosition(position);

    const Vec3 step = Flat(curPos - prevPos);
    const float speed = stepSeconds > 0 ? glm::length(step) / stepSeconds : 0;
    const bool moved = speed > StandingSpeed;
    // A unit that stands keeps its last facing, and a step of length zero never reaches
    // LookRotation.
    if (moved) Object().SetRotation(LookRotation(step));

    const float target = moved ? speed : 0;
    const float rate = target > velocidadeSuave ? Acceleration : Deceleration;
    velocidadeSuave = MoveTowards(velocidadeSuave, target, rate * deltaTime);
    if (!parts.anim) return;
    parts.anim->Speed = velocidadeSuave;
    // Two thresholds keep the walk from flickering: between 0.2 and 0.45 the flag stays as it was.
    // From rest, at 12 units per second squared, it is set after about 0.04 s.
    if (velocidadeSuave > StartsMovingAbove) parts.anim->Moving = true;
    if (velocidadeSuave < StopsMovingBelow) parts.anim->Moving = false;
}

void UnitView::SetHp(float frac) {
    frac = Clamp01(frac);
    // shownHp starts at -1, which no clamped value equals, so the first call gets through.
    if (!parts.barFill || std::exchange(shownHp, frac) == frac) return;
    SetFill(*parts.barFill, frac);
    if (auto* renderer = parts.barFill->Get<Renderer>()) {
        renderer->tint = Lerp(EmptyHealth, FullHealth, frac);
    }
}

void UnitView::SetMana(float frac) {
    if (parts.manaFill) SetFill(*parts.manaFill, Clamp01(frac));
}

void UnitView::SetShielded(bool on) {
    if (parts.shield) parts.shield->SetActive(on);
}

void UnitView::SetVisible(bool on) {
    // Renderers are switched rather than objects, so a shield or selection marker keeps its own
    // active state while the unit is hidden.
    if (std::exchange(visible, on) == on) return;
    for (Renderer* renderer : Object().FindAll<Renderer>(Search::All)) renderer->enabled = on;
}

void UnitView::SetSelected(bool on) {
    if (parts.selectionMarker) parts.selectionMarker->SetActive(on);
}

// Has an effect only on a unit whose animator is a TowerAim; for others the cast gives null.
void UnitView::SetAim(std::optional<Vec3> target) {
    if (auto* tower = dynamic_cast<TowerAim*>(parts.anim.Get())) tower->AimTarget = target;
}

void UnitView::OnAttack(AttackGesture gesture) {
    if (parts.anim) parts.anim->PlayAttackGesture(gesture);
}

void UnitView::BeginDeath() {
    // A second call must not restart the death or take an already shrunken scale as the base.
    if (std::exchange(dying, true)) return;
    baseScale = Object().LocalScale();
    if (!parts.anim) return;
    parts.anim->PlayDeath();
    deathSettle = parts.anim->DeathSettleTime();
}

void UnitView::Update() {
    if (!dying) return;
    deathT += Time::Delta();
    // Negative while the animator's death still plays. With a settling time of 1 s, the unit has
    // half its size at 1.2 s and is destroyed at 1.4 s.
    const float shrunk = (deathT - deathSettle) / ShrinkSeconds;
    if (shrunk >= 1) {
        Object().Destroy();
    } else if (shrunk >= 0) {
        Object().SetLocalScale(baseScale * (1 - shrunk));
        Object().Rotate(Euler(0, 360 * Time::Delta(), 0));
    }
}

void Billboard::LateUpdate() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    // Takes the camera's rotation instead of pointing at its position, so bars lie parallel to the
    // picture wherever they stand, however the unit below them is turned.
    Object().SetRotation(camera->Object().Rotation());
    // A flipped picture would make the bars drain towards the right.
    Object().SetLocalScale({camera->mirrored ? -1 : 1, 1, 1});
}

}  // namespace kvr
