// The mining site's kerbs, pads, drains and paint. They lie flat, and carry no team's colour, since
// a replay shows either side as the allied one.
#pragma once

#include "client/presentation/world/site_layout.h"

namespace kvr {

// `concrete` and `metal` lend their textures, so that wear shows through the paint.
void MarkSite(const SiteLayout& site, const Match& match, SceneObject& root,
              const Material& concrete, const Material& metal);

}  // namespace kvr
