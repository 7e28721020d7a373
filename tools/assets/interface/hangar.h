// The dim hangar that stands behind every menu.
#pragma once

#include "tools/assets/frame/workshop.h"

namespace kvr::assets {

Bitmap HangarBackdrop();

}  // namespace kvr::assets
