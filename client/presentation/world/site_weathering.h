// What makes the mining site a place: uneven soil, stones, weeds and the cliffs around it. All of
// it follows from the layout, and whatever stands inside the map is low enough to walk through.
#pragma once

#include "client/presentation/world/site_layout.h"

namespace kvr {

// `earth` is the material of the bare ground, which the soil is laid over.
void WeatherSite(const SiteLayout& site, SceneObject& root, const Material& earth);

}  // namespace kvr
