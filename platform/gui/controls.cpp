// Buttons, sliders, and what all controls share: identity, the pointer and the focus.
#include "platform/gui/context.h"

namespace kvr::gui {
namespace {

// Puts the thumb's centre under the pointer. On a track from 10, 110 long, with a thumb of 10,
// `start` is 15 and `travel` 100, so a pointer at 65 gives the middle of the range. Passes other
// than a press or drag return the value as it came.
float Slider(const Rect& rect, int axis, float value, const SliderRange& range,
             const ControlOptions& options) {
    const EventKind held = TrackPointer(Declare(ControlKind::Slider, rect, options), rect, options);
    if (held != EventKind::Press && held != EventKind::Drag) return value;

    const float start = rect.Position()[axis] + range.thumb / 2;
    const float travel = rect.Size()[axis] - range.thumb;
    // A thumb as long as its track leaves no travel to divide by.
    if (travel <= 0) return value;
    return Lerp(range.min, range.max, (Pointer()[axis] - start) / travel);
}

}  // namespace

ControlId Declare(ControlKind kind, const Rect& rect, const ControlOptions& options) {
    Pass& pass = TheContext().pass;
    ControlId id{.kind = kind, .name = std::string(options.name)};
    // Controls of the same kind and name are told apart by their order in the pass: two buttons of
    // one name get 0 and 1. The count runs in every pass, painting or not, so the calls must come
    // in the same order each time or a press passes to another control.
    id.occurrence = pass.occurrences[id.name + static_cast<char>(kind)]++;
    if (Painting()) {
        pass.record.controls.push_back({.id = id,
                                        .rect = ToScreen(rect),
                                        .clip = Clip(),
                                        .enabled = options.enabled && Enabled(),
                                        .tooltip = std::string(options.tooltip),
                                        .layer = pass.layer,
                                        .scrollView = pass.regions.back().scrollView,
                                        .order = NextOrder()});
        Tooltip(rect, options.tooltip);
    }
    return id;
}

EventKind TrackPointer(const ControlId& id, const Rect& rect, const ControlOptions& options) {
    Context& context = TheContext();
    const EventKind kind = CurrentEvent().kind;
    if (!options.enabled || !Enabled() || CurrentEvent().button != MouseButton::Left) {
        return EventKind::Used;
    }
    // Only a press inside claims the control; its drags and release then count wherever the
    // pointer is. `active` stays set after the release, until ClearActiveControl.
    if (kind == EventKind::Press && Hovered(rect)) {
        context.active = id;
    } else if (context.active != id || (kind != EventKind::Drag && kind != EventKind::Release)) {
        return EventKind::Used;
    }
    // `kind` was read beforehand because using the event changes it.
    UseEvent();
    return kind;
}

bool Button(const Rect& rect, const ControlOptions& options) {
    const ControlId id = Declare(ControlKind::Button, rect, options);
    // Releasing outside uses the event but does not count as a click.
    return TrackPointer(id, rect, options) == EventKind::Release && Hovered(rect);
}

float HorizontalSlider(const Rect& rect, float value, const SliderRange& range,
                       const ControlOptions& options) {
    return Slider(rect, 0, value, range, options);
}

float VerticalSlider(const Rect& rect, float value, const SliderRange& range,
                     const ControlOptions& options) {
    return Slider(rect, 1, value, range, options);
}

bool HasActiveControl() {
    return TheContext().active.has_value();
}

void ClearActiveControl() {
    TheContext().active.reset();
}

std::string_view FocusedName() {
    const auto& focus = TheContext().focus;
    // The view points into the focus state, so it must not be kept past a change of focus.
    return focus ? std::string_view(focus->field.name) : std::string_view();
}

void Focus(std::string_view textFieldName) {
    // Starts a new edit even if that field already had the focus, so its caret, selection and
    // scroll are lost.
    TheContext().focus = TextEdit{.field = {ControlKind::TextField, std::string(textFieldName)}};
    TheContext().pass.focusDrawn = true;  // the field may have been drawn already
}

void ClearFocus() {
    TheContext().focus.reset();
}

}  // namespace kvr::gui
