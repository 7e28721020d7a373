// The game's mark and name, and the two pictures of the season screen.
#pragma once

#include "tools/assets/frame/workshop.h"

namespace kvr::assets {

Bitmap PaintedLogo();
Bitmap LogoMask();
Bitmap WordmarkMask();

// Its pieces stand apart, so that it still reads when only its alpha is drawn.
Bitmap RankInsignia();
Bitmap RewardCrate();

}  // namespace kvr::assets
