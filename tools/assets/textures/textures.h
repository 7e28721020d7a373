// The battlefield's surfaces and its sky.
#pragma once

#include "tools/assets/frame/job.h"

namespace kvr::assets {

Jobs TextureJobs(const Workshop& workshop);

}  // namespace kvr::assets
