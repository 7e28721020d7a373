/*
 * Waits for the end of a frame to read its pixels, with drawing switched on for it and left on
 * afterwards unless the clock is virtual.
 */
#include "client/qa/photograph.h"

#include "platform/app/app.h"
#include "platform/app/screen.h"
#include "platform/app/time.h"

namespace kvr {

bool ScreenMeasures(ImageSize size) {
    return Screen::Width() == size.width && Screen::Height() == size.height;
}

Routine Photograph(Image& picture) {
    App::SetPictureDrawing(true);
    co_await EndOfFrame();
    picture = Screen::ReadPixels();
    App::SetPictureDrawing(!Time::IsVirtual());
}

Routine RenderBoundary() {
    co_await NextFrame();
    co_await EndOfFrame();
}

}  // namespace kvr
