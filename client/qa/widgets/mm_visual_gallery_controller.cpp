/*
 * Keeps one gallery screen active and, when an output path is given, saves a picture of it and
 * ends the program. Start chooses the screen before it starts Capture, which photographs whatever
 * is on show. Both Start and the gallery's tabs go through Show, which keeps VisibleScreen within
 * Screens.
 */
#include "client/qa/widgets/mm_visual_gallery_controller.h"

#include "base/numbers.h"
#include "base/text.h"
#include "client/qa/photograph.h"
#include "platform/app/app.h"
#include "platform/app/log.h"
#include "platform/app/process.h"
#include "platform/io/files.h"

namespace kvr {
namespace {

constexpr std::string_view ScreenSwitch = "-visual-ui-screen=";
constexpr std::string_view OutputSwitch = "-visual-ui-output=";
constexpr int NoPictureExitCode = 2;

std::string ReadArgument(std::string_view prefix) {
    std::string value = Process::ArgumentValue(prefix).value_or("");
    // Strips quotes from both ends. For a value of nothing but quotes the search finds no
    // position, which plus 1 wraps to 0, and the text is emptied.
    value.erase(value.find_last_not_of('"') + 1);
    return value.erase(0, value.find_first_not_of('"'));
}

// Owns its path, because the string in Start is gone while this still waits for frames.
Routine Capture(std::string output) {
    try {
        RemoveFile(output);  // an old picture must not pass for this one
        co_await NextFrame();
        Image picture;
        co_await Photograph(picture);
        SavePng(picture, output);
        App::Quit();
    } catch (const std::exception& error) {
        Log::Exception("visual-ui", error);
        App::Quit(NoPictureExitCode);
    }
}

}  // namespace

bool MMVisualGalleryController::Requested() {
    return Process::ArgumentValue(ScreenSwitch) || Process::ArgumentValue(OutputSwitch);
}

void MMVisualGalleryController::Show(int index) {
    // With no screens the clamp below would have an upper bound of -1. With three, index 7 shows
    // screen 2 and -1 shows screen 0.
    if (Screens.empty()) return;
    const int count = static_cast<int>(Screens.size());
    VisibleScreen = Clamp(index, 0, count - 1);
    for (int i = 0; i < count; ++i) {
        if (Screens[i]) Screens[i]->SetActive(i == VisibleScreen);
    }
}

void MMVisualGalleryController::Start() {
    const std::string screen = ReadArgument(ScreenSwitch);
    Show(IsBlank(screen) ? VisibleScreen : IndexOf(screen));
    const std::string output = ReadArgument(OutputSwitch);
    if (!IsBlank(output)) routines.Start(Capture(output));
}

// The screen on show, for an id that none has.
int MMVisualGalleryController::IndexOf(std::string_view screenId) const {
    for (std::size_t i = 0; i < Screens.size(); ++i) {
        const auto* screen = Screens[i] ? Screens[i]->Get<MMVisualScreen>() : nullptr;
        if (screen && EqualsIgnoreCase(screen->ScreenId, screenId)) return static_cast<int>(i);
    }
    return VisibleScreen;
}

}  // namespace kvr
