// An icon for every item, ability, module, protocol and lane, from the recipes in data/art/.
#pragma once

#include "tools/assets/frame/job.h"

namespace kvr::assets {

// Throws for anything in the simulation's tables that has no recipe.
Jobs IconJobs(const Workshop& workshop);

}  // namespace kvr::assets
