// The resources that nobody generates: hand-made files and the system's fonts.
#pragma once

#include "tools/assets/frame/job.h"

namespace kvr::assets {

Jobs PackagedJobs(const Workshop& workshop);

}  // namespace kvr::assets
