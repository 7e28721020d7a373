#include "client/qa/launch.h"

#include "client/core/driver/bootstrap.h"
#include "client/qa/audits.h"
#include "client/qa/tours/auto_captura.h"
#include "client/qa/widgets/gallery_scene.h"
#include "client/qa/widgets/mm_visual_gallery_controller.h"
#include "platform/app/app.h"
#include "platform/app/time.h"

namespace kvr {
namespace {

constexpr double VirtualFrameSeconds = 1.0 / 30;

}  // namespace

void LaunchWithTools() {
    if (Process::Facts().development && Process::HasArgument("-qa-virtual-clock")) {
        Time::UseVirtual(VirtualFrameSeconds);
        App::SetPictureDrawing(false);
    }
    if (MMVisualGalleryController::Requested()) return OpenGalleryScene();
    // The launch writes the account and the settings: a refused run must not get that far.
    if (!StartRequestedPlayers()) return;
    Bootstrap::Launch(AutoCaptura::Install);
    StartRequestedAudits();
}

}  // namespace kvr
