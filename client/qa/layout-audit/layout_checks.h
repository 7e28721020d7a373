// What the layout audit judges in one painted frame, from what the GUI recorded and not from
// pixels. Each fault is one that a person would see in the picture.
#pragma once

#include <string>
#include <vector>

#include "platform/gui/frame_record.h"

namespace kvr {

struct LayoutFault {
    std::string what;
    std::string where;

    bool operator==(const LayoutFault&) const = default;
};

struct LayoutFloors {
    // The overlay kit's smallest type, six units, at the smallest window of 960 x 540: nothing is
    // read below it at arm's length.
    float textPixels = 9;
};

// The window is the screen in pixels, from the top left.
std::vector<LayoutFault> CheckLayout(const gui::FrameRecord& frame, const Rect& window,
                                     const LayoutFloors& floors = {});

}  // namespace kvr
