// What a match shows besides its heads-up display: the title tag, the camera button, the menu, the
// question before leaving, and the banner that greets the start.
#pragma once

#include "platform/math/rect.h"

namespace kvr {

enum class MatchMenuChoice { None, ToggleHud, Leave };
enum class LeaveAnswer { None, Stay, Leave };

class MatchChromeUI {
public:
    // In real time, which also passes while the match is not on screen.
    static void ShowReleaseFor(float seconds);
    static bool ReleaseVisible();

    static Rect MenuArea();
    // The button alone, at least a fingertip high.
    static Rect MenuButton();
    static Rect CameraArea();

    static void Brand();

    // The control "match-camera".
    static bool CameraButton(bool following);

    // "match-menu", and while it is open "match-menu-hud" and "match-menu-leave".
    static MatchMenuChoice Menu(bool& open, bool hidden);

    // "leave-stay" and "leave-confirm".
    static LeaveAnswer ConfirmLeave();

    // Whether or not ReleaseVisible holds.
    static void ReleaseBanner();
};

}  // namespace kvr
