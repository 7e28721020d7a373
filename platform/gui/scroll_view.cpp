// Scroll views: groups that the wheel and a drag move.
#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/gui/context.h"

namespace kvr::gui {
namespace {

Vec2 WheelPixels(const ControlId& id) {
    const Context& context = TheContext();
    if (CurrentEvent().kind != EventKind::Wheel) return Vec2(0);

    // Outer views are called first, but the wheel belongs to the innermost.
    const ControlRecord* target = LastFrame().ScrollViewAt(context.pointer);
    if (!target || target->id != id) return Vec2(0);
    UseEvent();
    const float screenHeight = context.pass.regions.front().clip.height;
    return {0, -CurrentEvent().wheel * WheelNotch * screenHeight};
}

// The press is left to the controls inside; the drag takes over from a button once it is long
// enough.
Vec2 DragPixels(const ControlId& id, const Rect& viewport, const ScrollOptions& options) {
    Context& context = TheContext();
    const Event& event = CurrentEvent();
    if (event.button != MouseButton::Left || (event.fromTouch && !options.followsFingers)) {
        return Vec2(0);
    }
    if (event.kind == EventKind::Press && Hovered(viewport)) {
        context.drag = ScrollDrag{.view = id, .last = context.pointer};
    }
    if (event.kind != EventKind::Drag || !context.drag || context.drag->view != id) return Vec2(0);
    if (context.active && context.active->kind != ControlKind::Button) return Vec2(0);

    ScrollDrag& drag = *context.drag;
    const Vec2 moved = drag.last - context.pointer;
    if (!drag.moving && glm::length(moved) < DragThresholdPixels) return Vec2(0);
    drag.moving = true;
    drag.last = context.pointer;
    ClearActiveControl();
    UseEvent();
    return moved;
}

}  // namespace

Vec2 BeginScrollView(const Rect& viewport, Vec2 position, const Rect& content,
                     const ScrollOptions& options) {
    const Vec2 range = glm::max(content.Size() - viewport.Size(), Vec2(0));
    const bool movable = Enabled() && range != Vec2(0);
    const ControlId id =
        Declare(ControlKind::ScrollView, viewport, {.name = options.name, .enabled = movable});
    if (movable) {
        position += (WheelPixels(id) + DragPixels(id, viewport, options)) / GetTransform().Scale();
    }
    // A position that is no number, from a layout gone wrong, goes back to the top.
    for (const int axis : {0, 1}) {
        if (!std::isfinite(position[axis])) position[axis] = 0;
    }
    position = glm::clamp(position, Vec2(0), range);

    Pass& pass = TheContext().pass;
    if (Painting()) {
        pass.record.controls.back().content = ToScreen(
            {viewport.x - position.x, viewport.y - position.y, content.width, content.height});
    }
    BeginGroup(viewport);
    pass.regions.back().origin -= position + content.Position();
    pass.regions.back().scrollView = static_cast<int>(pass.record.controls.size()) - 1;
    return position;
}

void EndScrollView() {
    EndGroup();
}

bool WheelScrollsView() {
    return LastFrame().ScrollViewAt(TheContext().pointer) != nullptr;
}

}  // namespace kvr::gui
