// What a unit's view asks of whatever moves its model.
#pragma once

#include <array>
#include <string_view>

#include "platform/scene/scene_object.h"

namespace kvr {

enum class AttackGesture {
    Basic,
    Melee,
    Cast,
    Dash,
    Support,
    Golpe,
    Estocada,
    Investida,
    Apontar,
    Arremesso,
    Erguer,
    Estender,
    Plantar,
    Empurrar,
    Acionar,
};

inline constexpr std::array<std::string_view, 15> AttackGestureNames = {
    "Basic",   "Melee",     "Cast",   "Dash",     "Support", "Golpe",    "Estocada", "Investida",
    "Apontar", "Arremesso", "Erguer", "Estender", "Plantar", "Empurrar", "Acionar"};

constexpr std::string_view ToString(AttackGesture gesture) {
    return AttackGestureNames.at(static_cast<std::size_t>(gesture));
}

class UnitAnimator : public Component {
public:
    // Set by the view in every frame.
    bool Moving = false;
    float Speed = 0;  // world units per second

    virtual void OnAttack() { PlayAttackGesture(AttackGesture::Basic); }
    virtual void PlayAttackGesture(AttackGesture) {}
    virtual void PlayDeath() {}

    // How long the view waits, in seconds, before it shrinks the dead unit away.
    virtual float DeathSettleTime() const { return 0; }
};

}  // namespace kvr
