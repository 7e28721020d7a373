/*
 * Works the interface through the input queue and checks it through the record of the last frame.
 * Each action pushes events and runs frames, which replaces that record. Controls are found by
 * name in it, and their rectangles give the points to click. A drawing function is shown by a
 * scene component that calls whatever function is current.
 */
#include "tests/harness/gui_test.h"

#include <algorithm>

#include "base/text.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"

namespace kvr::test {
namespace {

using Kind = InputEvent::Kind;

// Shares the pointer to the function with the fixture, so a new screen can be put in place without
// a new scene object.
class Shown : public Component {
public:
    explicit Shown(std::shared_ptr<std::function<void()>> draw) : draw(std::move(draw)) {}
    void OnGui() override { (*draw)(); }

private:
    std::shared_ptr<std::function<void()>> draw;
};

// Runs a frame for the event, so that the record read next already shows its effect.
void Send(InputEvent event) {
    Input::Push(std::move(event));
    AppTest::Step();
}

// A missing control fails the test but does not stop it, so callers must handle null. The pointer
// belongs to the last frame's record and should be used before another frame runs.
const gui::ControlRecord* Require(std::string_view name) {
    const gui::ControlRecord* control = gui::LastFrame().Find(name);
    if (!control) ADD_FAILURE() << "No control is named \"" << name << "\".";
    return control;
}

// Turns the wheel over the control's scroll view until its middle shows, or the view stops.
void ScrollTo(std::string_view name) {
    std::optional<Rect> before;
    while (const gui::ControlRecord* control = gui::LastFrame().Find(name)) {
        const Vec2 middle = control->rect.Center();
        // Stops when the middle is inside the clip, or when a negative index says that the control
        // is in no scroll view.
        if (control->clip.Contains(middle) || control->scrollView < 0) return;
        // If the last turn of the wheel did not move the control, the view is at its end. Without
        // this check the loop would never finish.
        if (std::exchange(before, control->rect) == control->rect) return;

        const Rect view = gui::LastFrame().controls[control->scrollView].Visible();
        // Counts 100 pixels as one notch. A control whose middle lies 250 pixels below the view's
        // gives -2.5 notches.
        GuiTest::Wheel(view.Center(), (view.Center().y - middle.y) / 100);
    }
}

}  // namespace

void GuiTest::Show(std::function<void()> draw) {
    // The scene object is made on the first call only; later calls just replace the function it
    // runs.
    if (!shown) {
        shown = std::make_shared<std::function<void()>>();
        Scene::Create("Shown").Add<Shown>(shown);
    }
    *shown = std::move(draw);
    Step();
}

void GuiTest::Click(std::string_view name) {
    ScrollTo(name);
    // Looked up afresh, because scrolling ran frames that moved the control.
    const gui::ControlRecord* control = Require(name);
    if (!control) return;
    ASSERT_FALSE(control->Visible().Empty()) << '"' << name << "\" is out of sight.";
    // Aims at the middle of the part in sight, since the control's own middle may still be
    // clipped.
    ClickAt(control->Visible().Center());
}

void GuiTest::ClickLabel(std::string_view text) {
    for (const gui::LabelRecord& label : gui::LastFrame().labels) {
        const Rect visible = label.rect.Intersection(label.clip);
        // The whole text must match, and the first such label in sight wins. Labels that are
        // clipped away are passed over.
        if (label.text == text && !visible.Empty()) return ClickAt(visible.Center());
    }
    ADD_FAILURE() << "No label in sight reads \"" << text << "\".";
}

// Press and release fall in separate frames, so the interface is drawn once with the button held.
void GuiTest::ClickAt(Vec2 point) {
    PressAt(point);
    ReleaseAt(point);
}

void GuiTest::Drag(Vec2 from, Vec2 to) {
    PressAt(from);
    MoveTo(to);
    ReleaseAt(to);
}

void GuiTest::MoveTo(Vec2 point) {
    Send({.kind = Kind::Move, .position = point});
}

void GuiTest::PressAt(Vec2 point) {
    Send({.kind = Kind::Press, .position = point});
}

void GuiTest::ReleaseAt(Vec2 point) {
    Send({.kind = Kind::Release, .position = point});
}

void GuiTest::Wheel(Vec2 point, float notches) {
    // Only queued, with no frame of its own: the wheel event carries no position, so the pointer
    // has to be moved first in the same frame.
    Input::Push({.kind = Kind::Move, .position = point});
    Send({.kind = Kind::Wheel, .wheel = notches});
}

void GuiTest::TouchAt(Vec2 point, TouchPhase phase, int finger) {
    Send({.kind = Kind::Touch, .position = point, .fingerId = finger, .phase = phase});
}

void GuiTest::Type(std::string_view text) {
    Send({.kind = Kind::Text, .text = std::string(text)});
}

void GuiTest::PressKey(Key key, Modifiers modifiers) {
    Send({.kind = Kind::KeyDown,
          .key = key,
          .shift = modifiers.shift,
          .control = modifiers.control});
}

// Just asks: unlike the two lookups below, a missing control does not fail the test.
bool GuiTest::Has(std::string_view control) {
    return gui::LastFrame().Find(control) != nullptr;
}

bool GuiTest::IsEnabled(std::string_view name) {
    const gui::ControlRecord* control = Require(name);
    // A missing control counts as disabled, besides failing the test.
    return control && control->enabled;
}

Rect GuiTest::RectOf(std::string_view name) {
    const gui::ControlRecord* control = Require(name);
    return control ? control->rect : Rect();
}

bool GuiTest::Shows(std::string_view partOfALabel) {
    return std::ranges::any_of(gui::LastFrame().labels, [&](const gui::LabelRecord& label) {
        return Contains(label.text, partOfALabel);
    });
}

std::vector<std::string> GuiTest::Labels() {
    std::vector<std::string> texts;
    for (const gui::LabelRecord& label : gui::LastFrame().labels) texts.push_back(label.text);
    return texts;
}

std::vector<std::string> GuiTest::CutLabels() {
    std::vector<std::string> texts;
    for (const gui::LabelRecord& label : gui::LastFrame().labels) {
        if (label.cut) texts.push_back(label.text);
    }
    return texts;
}

}  // namespace kvr::test
