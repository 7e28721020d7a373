// Taking the screen's picture from inside a routine.
#pragma once

#include "platform/app/routine.h"
#include "platform/io/image.h"

namespace kvr {

bool ScreenMeasures(ImageSize size);

// Reads the frame that is about to be drawn. On the virtual clock no other frame gets pixels.
Routine Photograph(Image& picture);

// Goes on when the next frame has been painted.
Routine RenderBoundary();

}  // namespace kvr
