// Plain shapes, of which the markers and the stand-ins for missing models are built.
#pragma once

#include "platform/render/renderer.h"

namespace kvr {

SceneObject& AddPrimitive(SceneObject& parent, Shape shape, MaterialRef material,
                          const Placement& placement);

// In the matte material that all primitives of that colour share.
SceneObject& AddPrimitive(SceneObject& parent, Shape shape, Color color,
                          const Placement& placement);

}  // namespace kvr
