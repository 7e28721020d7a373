// The textures without which no screen draws: the command deck's set and the plates' paints.
#pragma once

#include "tools/assets/frame/job.h"

namespace kvr::assets {

Jobs InterfaceJobs(const Workshop& workshop);

}  // namespace kvr::assets
