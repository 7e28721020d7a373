// What one pass of the immediate-mode GUI is about.
#pragma once

#include <string>

#include "platform/app/input.h"

namespace kvr::gui {

enum class EventKind { Paint, Press, Release, Drag, Wheel, Key, Text, Used };

// The pointer's position is gui::Pointer().
struct Event {
    EventKind kind = EventKind::Used;
    EventKind rawKind = EventKind::Used;  // survives being used
    MouseButton button = MouseButton::Left;
    bool fromTouch = false;
    float wheel = 0;  // notches, positive away from the user
    Key key = Key::None;
    bool shift = false;
    bool control = false;
    std::string text;
};

}  // namespace kvr::gui
