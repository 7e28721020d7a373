/*
 * Searches the lists of one recorded frame: forwards for a control's name, backwards for a scroll
 * view, so that the record added last wins.
 */
#include "platform/gui/frame_record.h"

#include <algorithm>

namespace kvr::gui {

const ControlRecord* FrameRecord::Find(std::string_view name) const {
    const auto found = std::find_if(controls.begin(), controls.end(),
                                    [&](const ControlRecord& c) { return c.id.name == name; });
    return found == controls.end() ? nullptr : &*found;
}

bool FrameRecord::Blocked(int layer, Vec2 pixel) const {
    // Entry i was added as layer i + 1 began, so a control on layer 1 skips entry 0 and is tested
    // from entry 1 on.
    for (std::size_t i = layer; i < blockers.size(); ++i) {
        if (blockers[i].Contains(pixel)) return true;
    }
    return false;
}

const ControlRecord* FrameRecord::ScrollViewAt(Vec2 pixel) const {
    const auto found = std::find_if(controls.rbegin(), controls.rend(), [&](const auto& control) {
        return control.id.kind == ControlKind::ScrollView && control.enabled &&
               control.Visible().Contains(pixel) && !Blocked(control.layer, pixel);
    });
    return found == controls.rend() ? nullptr : &*found;
}

}  // namespace kvr::gui
