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
    float textPixels = 0;

    // The toolkit's own minimum: the smaller of the smallest types of the match overlays and of
    // the command deck, each in its own units at the smallest window the game supports, times the
    // factor of the interface size, which the player chooses for smaller or larger text.
    static LayoutFloors OfToolkit(float interfaceFactor = 1);
};

// The window is the screen in pixels, from the top left.
std::vector<LayoutFault> CheckLayout(const gui::FrameRecord& frame, const Rect& window,
                                     const LayoutFloors& floors = LayoutFloors::OfToolkit());

}  // namespace kvr
