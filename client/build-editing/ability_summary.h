// An ability in the simulation's own terms, for the laboratory.
#pragma once

#include <string>

namespace kvr {

struct Ability;

// As in "Damage 80 / Control Stun 0 / can miss".
std::string EffectSummary(const Ability& ability);

}  // namespace kvr
