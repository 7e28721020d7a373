// How an operator's action looks and sounds: its gesture, its shot and its sound's slot.
#pragma once

#include <string_view>

#include "client/presentation/effects/projectile.h"
#include "client/presentation/units/unit_animator.h"
#include "sim/engine/enums.h"

namespace kvr {

class Unit;
struct Ability;
struct ReplayUnidade;

AttackGesture ResolveCastGesture(const Ability& ability, HeroRole role);

// Of the unit's last cast.
AttackGesture ResolveCastGesture(const Unit& unit);

AttackGesture ResolveReplayCastGesture(const ReplayUnidade& actor, std::string_view castLabel);
AttackGesture ResolveReplayAutoAttackGesture(const ReplayUnidade& actor);

// By the operator's corporation.
vfx::Projectile::Silhueta SilhuetaDe(std::string_view nomeOperador);

// The ability's place in the kit, from 1. Anything else gives 0, the attack's slot, and a warning
// the first time.
int SlotDeHabilidade(std::string_view nomeOperador, std::string_view nomeHabilidade);

}  // namespace kvr
