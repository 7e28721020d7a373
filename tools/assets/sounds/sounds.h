// Everything under "Audio/", from the scores and scripts in data/audio/.
#pragma once

#include "tools/assets/frame/job.h"

namespace kvr::assets {

Jobs SoundJobs(const Workshop& workshop);

}  // namespace kvr::assets
