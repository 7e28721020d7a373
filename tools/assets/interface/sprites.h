// The pieces from which authored screens assemble frames, strips and scroll bars.
#pragma once

#include "tools/assets/frame/workshop.h"

namespace kvr::assets {

void WriteFrameSprites(const Workshop& out);

}  // namespace kvr::assets
