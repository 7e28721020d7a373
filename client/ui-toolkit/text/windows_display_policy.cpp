/*
 * Stores only the window's height and derives the width from it, so the two cannot disagree.
 * Select has to store the height before it calls Apply, which reads it back from the preferences.
 */
#include "client/ui-toolkit/text/windows_display_policy.h"

#include "base/numbers.h"
#include "platform/app/screen.h"
#include "platform/io/preferences.h"

namespace kvr {
namespace {

constexpr const char* HeightKey = "kvr.window.height";
constexpr int DefaultHeight = 720;

}  // namespace

int WindowsDisplayPolicy::PreferredHeight() {
    return Preferences::GetInt(HeightKey, DefaultHeight);
}

int WindowsDisplayPolicy::PreferredWidth() {
    // A height of 720 gives 1280; the floating-point factors leave the rounding to RoundToInt.
    return RoundToInt(PreferredHeight() * 16.0 / 9.0);
}

void WindowsDisplayPolicy::Select(int height) {
    Preferences::SetInt(HeightKey, height);
    Preferences::Save();
    Apply();
}

void WindowsDisplayPolicy::Apply() {
    Screen::SetLeastSize(LeastWidth, LeastHeight);
    Screen::SetResolution(PreferredWidth(), PreferredHeight());
}

}  // namespace kvr
