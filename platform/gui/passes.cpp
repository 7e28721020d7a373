/*
 * Runs the draw function once for each input event that needs it and then once to paint. Each run
 * gets a fresh Pass, while the Context carries the pointer, the active control, the focus and the
 * last frame from one run to the next.
 */
#include "platform/gui/passes.h"

#include "platform/app/log.h"
#include "platform/app/screen.h"
#include "platform/gui/context.h"
#include "platform/gui/painter.h"

namespace kvr::gui {
namespace {

// A move without the button held needs no pass: hovering shows when painting.
std::optional<EventKind> KindOf(const InputEvent& input, bool held) {
    switch (input.kind) {
        case InputEvent::Kind::Move: return held ? std::optional(EventKind::Drag) : std::nullopt;
        case InputEvent::Kind::Press: return EventKind::Press;
        case InputEvent::Kind::Release: return EventKind::Release;
        case InputEvent::Kind::Wheel: return EventKind::Wheel;
        case InputEvent::Kind::KeyDown: return EventKind::Key;
        case InputEvent::Kind::Text: return EventKind::Text;
        default: return std::nullopt;
    }
}

void RunPass(Event event, const std::function<void()>& draw) {
    Pass& pass = TheContext().pass;
    pass = {.event = std::move(event)};
    pass.regions.front().clip = Rect(0, 0, Screen::Width(), Screen::Height());
    // Restores the state after draw, even if it threw halfway, so PaintTooltip starts with the
    // whole screen as its clip.
    const StateScope scope;
    LogExceptions("interface", draw);
}

void RunInputPass(const InputEvent& input, const std::function<void()>& draw) {
    Context& context = TheContext();
    // Stored before the early return, because a move without a pass must still reach the hover
    // tests of the paint pass.
    context.pointer = input.position;
    context.pointerIsFinger = input.fromTouch;
    const std::optional<EventKind> kind = KindOf(input, context.held);
    if (!kind) return;

    const bool left = input.button == MouseButton::Left;
    const bool grabs = left && kind == EventKind::Press;
    const bool letsGo = left && kind == EventKind::Release;
    // Cleared before the pass, so that a control can claim the press during it.
    if (grabs) context.active.reset();

    RunPass({.kind = *kind,
             .rawKind = *kind,
             .button = input.button,
             .fromTouch = input.fromTouch,
             .wheel = input.wheel,
             .key = input.key,
             .shift = input.shift,
             .control = input.control,
             .text = input.text},
            draw);

    if (grabs) context.held = true;
    // A press that did not land on the focused field takes the focus away.
    if (grabs && context.focus && context.active != context.focus->field) context.focus.reset();
    // Cleared only after the pass, so controls can still see on release which of them was active.
    if (letsGo) {
        context.held = false;
        context.active.reset();
        context.drag.reset();
    }
}

void RunPaintPass(const std::function<void()>& draw) {
    Context& context = TheContext();
    Painter::Begin();
    RunPass({.kind = EventKind::Paint, .rawKind = EventKind::Paint}, draw);
    LogExceptions("interface", PaintTooltip);
    Painter::End();

    // A focused field that was not drawn in this frame loses the focus.
    if (!context.pass.focusDrawn) context.focus.reset();
    // Replaced only now, since Hovered reads the previous frame's blockers while this one is
    // painted.
    context.lastFrame = std::move(context.pass.record);
}

}  // namespace

void RunPasses(std::span<const InputEvent> events, const std::function<void()>& draw) {
    for (const InputEvent& input : events) RunInputPass(input, draw);
    RunPaintPass(draw);
    TheContext().pass = {};
}

void Reset() {
    Painter::SetEnabled(true);
    // All else starts afresh, including focus and last frame; the font is read before the
    // assignment overwrites it.
    TheContext() = {.tooltipFont = TheContext().tooltipFont};
}

}  // namespace kvr::gui
