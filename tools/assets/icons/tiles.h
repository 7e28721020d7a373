// The mounts that pictograms go on. Each kind of thing has its own outline, so that an item, an
// ability, a module and a protocol are told apart before the pictogram is read.
#pragma once

#include "tools/assets/frame/workshop.h"
#include "tools/assets/paint/palette.h"
#include "tools/assets/paint/shape.h"

namespace kvr::assets {

struct Tile {
    Shape pictogram;
    Rgb colour;
    int seed = 0;  // of its wear
};

// A square plate. The higher the tier, the more of it is painted.
Bitmap ItemTile(const Tile& tile, const Shape& badge, int tier);
// An octagon; an ultimate is painted all over.
Bitmap AbilityTile(const Tile& tile, bool ultimate);
// A hexagonal cartridge.
Bitmap ModuleTile(const Tile& tile);
// A round push button in a bolted collar.
Bitmap ProtocolTile(const Tile& tile);
// White on transparent, for the screens to tint.
Bitmap Stencil(const Shape& pictogram);

}  // namespace kvr::assets
