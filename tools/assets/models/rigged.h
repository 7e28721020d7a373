// The skinned models of the operators and the minion, with their clips and rig profiles.
#pragma once

#include "tools/assets/frame/job.h"

namespace kvr::assets {

Jobs RiggedJobs(const Workshop& workshop);

}  // namespace kvr::assets
