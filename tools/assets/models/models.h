// Everything that the battle shows in three dimensions.
#pragma once

#include "tools/assets/frame/job.h"

namespace kvr::assets {

Jobs ModelJobs(const Workshop& workshop);

}  // namespace kvr::assets
