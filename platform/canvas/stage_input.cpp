// Turns the GUI's events into the canvas's: hovering, clicks, the selection and scrolling.
#include <cmath>
#include <optional>
#include <utility>

#include "platform/app/screen.h"
#include "platform/canvas/controls.h"
#include "platform/canvas/stage.h"
#include "platform/gui/frame_record.h"
#include "platform/gui/gui.h"

namespace kvr::canvas {
namespace {

using Kind = PointerEvent::Kind;

// The scroll view that a left press might move, and how far that has gone.
struct ScrollDrag {
    Handle<ScrollView> view;
    float lastY = 0;  // where it was pressed, until it moves
    bool moving = false;
};

// Nodes are held by Handle because any handler may destroy them between two events.
struct PointerState {
    Handle<Node> hovered;
    Handle<Node> selected;
    Handle<Node> pressed;
    MouseButton pressedWith = MouseButton::Left;
    ScrollDrag drag;
    std::optional<Vec2> liftedAt;  // a finger that has left hovers over nothing
};

PointerState state;

void Send(const Handle<Node>& node, Kind kind, MouseButton button = MouseButton::Left) {
    if (node) Stage::Dispatch(*node, {.kind = kind, .button = button});
}

// The topmost pointer target, unless a dialog of the GUI shields it.
Node* NodeAt(Vec2 pixel) {
    if (gui::LastFrame().Blocked(0, pixel)) return nullptr;
    const std::vector<Hit> hits = Stage::HitTest(pixel);
    return hits.empty() ? nullptr : &hits.front().graphic->Owner();
}

// The innermost one that can move.
ScrollView* ScrollViewAround(const Node* node) {
    // A view with nothing to scroll is passed over, so an inner list that fits leaves the drag or
    // wheel to the outer one.
    for (; node; node = node->Parent()) {
        ScrollView* view = node->Get<ScrollView>();
        if (view && view->Enabled() && view->Range() > 0) return view;
    }
    return nullptr;
}

void ScrollByPixels(ScrollView& view, float pixels) {
    // Offsets are in canvas units: 30 pixels at 2 pixels for each unit scroll by 15.
    view.ScrollTo(view.Offset() + pixels / view.Owner().ScreenScale());
}

void LetGo() {
    // `pressed` is emptied before the event goes out, so a handler that leads back here cannot
    // cause a second Up.
    Send(std::exchange(state.pressed, nullptr), Kind::Up, state.pressedWith);
}

void Press(Node* under, MouseButton button, Vec2 pixel) {
    // A second button pressed during a press ends the first one, with the first one's button.
    LetGo();
    state.pressed = Stage::ListenerOf(under);
    state.pressedWith = button;
    state.drag = {};
    if (button == MouseButton::Left) {
        state.drag = {.view = ScrollViewAround(under), .lastY = pixel.y};
        // A left press where nothing listens clears the selection.
        Stage::Select(state.pressed.Get());
    }
    Send(state.pressed, Kind::Down, button);
}

// The press is left to the control; the drag takes over from it once it is long enough.
void Drag(Vec2 pixel) {
    ScrollDrag& drag = state.drag;
    // Positive when the pointer moves up, as y counts from the top. Pressed at 300 and now at 280
    // gives 20, which raises the offset. Below the threshold `lastY` stays put, so slow movement
    // adds up and the first scroll covers all of it.
    const float moved = drag.lastY - pixel.y;
    if (!drag.view || (!drag.moving && std::fabs(moved) < gui::DragThresholdPixels)) return;
    drag.moving = true;
    drag.lastY = pixel.y;
    // The control gets Up without Click, and `pressed` is null from here on, so the later release
    // cannot click it.
    LetGo();
    ScrollByPixels(*drag.view, moved);
}

void Release(Node* under, MouseButton button) {
    if (button != state.pressedWith) return;
    // Kept aside because LetGo empties the state, and Up must come before Click.
    const Handle<Node> pressed = state.pressed;
    state.drag = {};
    LetGo();
    // Listeners are compared, not graphics: pressing a button's label and releasing on its icon is
    // a click. If both are null, Send does nothing.
    if (pressed.Get() == Stage::ListenerOf(under)) Send(pressed, Kind::Click, button);
}

}  // namespace

Node* Stage::ListenerOf(Node* node) {
    for (; node; node = node->Parent()) {
        bool listens = false;
        node->ForEachRunning(
            [&](Component& component) { listens |= component.ListensToPointer(); });
        if (listens) return node;
    }
    return nullptr;
}

void Stage::Dispatch(Node& node, const PointerEvent& event) {
    // An inactive node gets nothing, even if an ancestor listens.
    const Node* listener = node.Active() ? ListenerOf(&node) : nullptr;
    if (!listener) return;
    listener->ForEachRunning([&](Component& component) {
        if (component.ListensToPointer()) component.OnPointer(event);
    });
}

void Stage::Select(Node* node) {
    if (state.selected.Get() == node) return;
    // The new selection is in place before Deselect goes out, so a handler may call Select itself;
    // the next line then reads whatever is selected by that time.
    Send(std::exchange(state.selected, node), Kind::Deselect);
    Send(state.selected, Kind::Select);
}

void Stage::FollowHover() {
    const Vec2 pixel = gui::Pointer();
    // After a finger lifts, hovering stays off until the pointer is elsewhere or a new press
    // clears `liftedAt`.
    Node* listener = state.liftedAt == pixel ? nullptr : ListenerOf(NodeAt(pixel));
    if (state.hovered.Get() == listener) return;
    Send(std::exchange(state.hovered, listener), Kind::Exit);
    Send(state.hovered, Kind::Enter);
}

void Stage::TakeInput() {
    if (RootList().empty()) return;
    // A copy: the fields below may use the event, and the stage answers it as it came in.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const gui::Event event = gui::CurrentEvent();
    const Vec2 pixel = gui::Pointer();
    const bool takenByGui = event.kind == gui::EventKind::Used;
    Node* under = takenByGui ? nullptr : NodeAt(pixel);

    for (InputField* field : FindAll<InputField>()) {
        // Every active field is called in each pass, and told whether the pointer is over it.
        if (field->ActiveAndEnabled()) field->Edit(ListenerOf(under) == &field->Owner());
    }
    // Presses and releases go by the raw kind, so one that the GUI used still ends the old press
    // and clears the selection, with `under` null. Drags and wheel turns that it used are ignored.
    if (event.rawKind == gui::EventKind::Press) {
        state.liftedAt.reset();
        Press(under, event.button, pixel);
    } else if (event.rawKind == gui::EventKind::Release) {
        if (event.fromTouch) state.liftedAt = pixel;
        Release(under, event.button);
    } else if (event.kind == gui::EventKind::Drag) {
        Drag(pixel);
    } else if (event.kind == gui::EventKind::Wheel) {
        if (ScrollView* view = ScrollViewAround(under)) {
            // The wheel counts positive away from the user, which must lower the offset, hence the
            // minus.
            ScrollByPixels(*view, -event.wheel * gui::WheelNotch * Screen::Height());
        }
    }
}

void Stage::ResetPointer() {
    // Forgets the nodes without sending them Exit, Up or Deselect.
    state = {};
}

}  // namespace kvr::canvas
