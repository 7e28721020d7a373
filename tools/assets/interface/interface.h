// The screens' own pictures: the command deck's set, the plates' paints, emblems and frames.
#pragma once

#include "tools/assets/frame/job.h"

namespace kvr::assets {

Jobs InterfaceJobs(const Workshop& workshop);

}  // namespace kvr::assets
