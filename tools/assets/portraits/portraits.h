// The operators' busts and cut-out figures, rendered from the recipes of their battle models.
#pragma once

#include "tools/assets/frame/job.h"

namespace kvr::assets {

Jobs PortraitJobs(const Workshop& workshop);

}  // namespace kvr::assets
