// The kit of shapes that every model is put together from.
#pragma once

#include "tools/assets/models/recipe.h"
#include "tools/assets/models/surface.h"

namespace kvr::assets {

enum class Detail {
    Coarse,  // for the battlefield: few faces, hard edges
    Fine,    // for portraits: smooth curves, rounded edges
};

// The shape that the statement describes, in its own space. Throws for an unknown verb.
TriangleMesh MakeShape(const Statement& shape, Detail detail);

}  // namespace kvr::assets
