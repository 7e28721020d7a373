// The bodies of heroes and minions. Each is built under a unit view's root.
#pragma once

#include <string>

#include "client/presentation/units/unit_animator.h"
#include "platform/math/color.h"
#include "sim/engine/enums.h"

namespace kvr {

// Null, with an error in the log, for an operator without a model. Broken rig data throws.
UnitAnimator* BuildRiggedHero(SceneObject& root, const std::string& heroName);

// Rigged when the minion's model is packaged, otherwise made of primitives.
UnitAnimator& BuildMinion(SceneObject& root, MinionKind kind, Color color);
UnitAnimator& BuildPrimitiveMinion(SceneObject& root, MinionKind kind, Color color);

}  // namespace kvr
