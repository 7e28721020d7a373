// Photographs a model under a warm key light, a cool fill and a rim light from behind.
#pragma once

#include "tools/assets/portraits/raster.h"

namespace kvr::assets {

struct Shot {
    glm::vec3 target;
    float heading = 0;    // degrees round the subject from its front, towards its left
    float elevation = 0;  // degrees above the target
    float span = 100;     // what the picture shows across
    int side = 512;       // pixels
    Rgb rim{1};
};

Lens LensFor(const Shot& shot);

// Display colours, multiplied by the coverage in their fourth channel.
Grid<glm::vec4> Photograph(const Subject& subject, const Shot& shot);

}  // namespace kvr::assets
