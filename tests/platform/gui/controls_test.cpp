/*
 * Drives immediate-mode controls with simulated input. Show sets a callback that is run afresh for
 * every event that gets a pass and once more to paint, so what a control returns is handled inside
 * that callback. Buttons report through a helper that collects the names of those clicked, and
 * sliders, scroll views and fields hand back a new value that the caller must keep for the next
 * pass. The derived fixtures keep such values as members.
 */
#include <limits>

#include <gmock/gmock.h>

#include "base/error.h"
#include "platform/app/process.h"
#include "platform/gui/gui.h"
#include "tests/harness/gui_test.h"

namespace kvr::gui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Controls : public test::GuiTest {
protected:
    void Note(const Rect& rect, const ControlOptions& options) {
        // True only in the pass whose event completes the click, so each click adds one name.
        if (Button(rect, options)) clicks.emplace_back(options.name);
    }

    std::vector<std::string> clicks;
};

TEST_F(Controls, EveryEventHasAFreshPassAndThePaintComesLast) {
    std::vector<EventKind> passes;
    Show([&] {
        passes.push_back(CurrentEvent().kind);
        EXPECT_EQ(GetTransform(), Transform());
        EXPECT_EQ(Tint(), Color::White());
        EXPECT_TRUE(Enabled());
        EXPECT_EQ(Clip(), Rect(0, 0, 1280, 720));
        // Left changed on purpose, with a group still open: the checks above fail if a pass
        // inherits something from the one before.
        SetTransform(Transform::Scaling(2));
        SetTint(Color::Black());
        SetEnabled(false);
        BeginGroup({10, 10, 10, 10});
        if (CurrentEvent().kind == EventKind::Drag) throw StateError("broken screen");
    });
    // Show has run passes of its own, which do not belong to the list checked below.
    passes.clear();
    using Kind = InputEvent::Kind;
    for (const Kind kind : {Kind::Move, Kind::Press, Kind::Move, Kind::Release, Kind::Wheel}) {
        Input::Push({.kind = kind});
    }
    Step();
    // The first move has no button down and gets no pass; the second, after the press, becomes a
    // drag. Its pass throws, which costs one logged error but not the passes after it.
    EXPECT_THAT(passes, ElementsAre(EventKind::Press, EventKind::Drag, EventKind::Release,
                                    EventKind::Wheel, EventKind::Paint));
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(Controls, AButtonNeedsBothPressAndReleaseInsideAndTheFirstEnabledOneWins) {
    Show([&] {
        Note({0, 0, 100, 100}, {.name = "disabled", .enabled = false});
        Note({0, 0, 100, 100}, {.name = "first"});
        Note({0, 0, 200, 100}, {.name = "second"});
    });
    // Pressed on one button and released on another, then pressed outside and released inside:
    // neither is a click.
    Drag({50, 50}, {150, 50});
    Drag({500, 50}, {50, 50});
    Input::Push(
        {.kind = InputEvent::Kind::Press, .position = {9, 9}, .button = MouseButton::Right});
    ReleaseAt({9, 9});
    TouchAt({9, 9}, TouchPhase::Began);
    TouchAt({9, 9}, TouchPhase::Canceled);
    EXPECT_THAT(clicks, IsEmpty());
    EXPECT_FALSE(HasActiveControl());

    // The rectangle of the disabled button is also that of the first, which is next in call order
    // and takes the click.
    Click("disabled");
    ClickAt({150, 50});
    EXPECT_THAT(clicks, ElementsAre("first", "second"));
}

TEST_F(Controls, AReleaseFindsTheActiveControlUnlessItWasClearedOrReplaced) {
    std::string name = "old";
    bool heardRelease = false;
    Show([&] {
        // The raw kind tells of a release even where the event's kind has been changed for this
        // pass.
        heardRelease |= CurrentEvent().rawKind == EventKind::Release && HasActiveControl();
        Note({0, 0, 100, 100}, {.name = name});
    });
    PressAt({5, 5});
    ClearActiveControl();
    ReleaseAt({5, 5});
    EXPECT_FALSE(heardRelease);

    PressAt({5, 5});
    // A control is known by its name. Renamed between press and release, it is no longer the one
    // pressed, so no click follows, and the release still clears the active control.
    name = "new";
    ReleaseAt({5, 5});
    EXPECT_TRUE(heardRelease);
    EXPECT_FALSE(HasActiveControl());
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(Controls, GroupsMoveAndClipInputUnderTheTransform) {
    Vec2 pointer;
    Show([&] {
        // Scaled first, then moved: the group's corner (5, 5) lands on (20, 30), and the group
        // spans x from 20 to 220 on screen.
        SetTransform(Transform::Translation({10, 20}) * Transform::Scaling(2));
        const Group group({5, 5, 100, 50});
        pointer = Pointer();
        Note({0, 0, 500, 10}, {.name = "wide"});
    });
    EXPECT_EQ(RectOf("wide"), Rect(20, 30, 1000, 20));
    // Inside the button's full rectangle but beyond the group's right edge at 220.
    ClickAt({400, 40});
    EXPECT_THAT(clicks, IsEmpty());
    ClickAt({40, 40});
    EXPECT_THAT(clicks, ElementsAre("wide"));
    // Back through the transform and the group: (40 - 20) / 2 = 10 and (40 - 30) / 2 = 5.
    EXPECT_EQ(pointer, Vec2(10, 5));
}

TEST_F(Controls, ALaterLayerShieldsWhatWasCalledBeforeIt) {
    bool modal = false;
    Show([&] {
        Note({0, 0, 400, 100}, {.name = "hud"});
        BlockBeneath({0, 0, 100, 100});
        Note({0, 0, 50, 100}, {.name = "panel"});
        if (modal) BlockBeneath();
        if (modal) Note({300, 0, 100, 100}, {.name = "dialog"});
    });
    // The press at 75 lies on the shield but beside the panel, so it reaches nothing.
    for (const float x : {25, 75, 350}) ClickAt({x, 50});
    modal = true;
    // The hud is called before the dialog's shield, so a pass with the shield in place has to run
    // before the clicks.
    Step();
    for (const float x : {25, 200, 350}) ClickAt({x, 50});
    EXPECT_THAT(clicks, ElementsAre("panel", "hud", "dialog"));
}

TEST_F(Controls, ASliderJumpsToThePressAndFollowsTheDragBeyondItsEnds) {
    Vec2 value(7, 7);
    Show([&] {
        value.x = HorizontalSlider({100, 0, 220, 20}, value.x, {.thumb = 20});
        value.y = VerticalSlider({0, 100, 20, 120}, value.y, {.min = 10, .max = 20, .thumb = 20});
    });
    PressAt({160, 10});
    // The thumb's centre travels 220 - 20 = 200 pixels from x = 110, so 160 is a quarter of the
    // way. The vertical value stays at 7, below its minimum, as long as that slider is untouched.
    EXPECT_EQ(value, Vec2(25, 7));
    MoveTo({900, 500});
    ReleaseAt({900, 500});
    ClickAt({10, 160});
    // Past the end the value stops at 100. The vertical thumb travels 100 pixels from y = 110, so
    // 160 is halfway from 10 to 20.
    EXPECT_EQ(value, Vec2(100, 15));
}

class Scrolling : public Controls {
protected:
    Scrolling() {
        Show([&] {
            outer = BeginScrollView({0, 100, 300, 200}, outer, {0, 0, 280, 900});
            Note({0, 0, 100, 200}, {.name = "top"});
            inner = BeginScrollView({200, 0, 80, 100}, inner, {0, 0, 80, 400});
            EndScrollView();
            Note({0, 850, 100, 50}, {.name = "bottom"});
            EndScrollView();
        });
    }

    Vec2 outer{0};
    Vec2 inner{0};
};

TEST_F(Scrolling, TheWheelMovesTheInnermostViewWithinItsContent) {
    Wheel({240, 150}, -100);
    // The inner content is 400 tall in a view of 100, so it stops at 300, and what is left of the
    // turn does not pass to the outer view.
    EXPECT_EQ(inner, Vec2(0, 300));
    EXPECT_EQ(outer, Vec2(0, 0));
    EXPECT_TRUE(WheelScrollsView());

    Wheel({600, 150}, -1);
    EXPECT_EQ(outer, Vec2(0, 0));
    EXPECT_FALSE(WheelScrollsView());

    // The button starts at 850 in a view 200 tall that is still at its top, so Click has to bring
    // it into view first.
    Click("bottom");
    EXPECT_THAT(clicks, ElementsAre("bottom"));
}

// As a screen may keep one from a layout gone wrong.
TEST_F(Scrolling, APositionThatIsNoNumberGoesBackToTheTop) {
    outer = {0, std::numeric_limits<float>::quiet_NaN()};
    inner = {0, std::numeric_limits<float>::infinity()};
    Step();
    EXPECT_EQ(outer, Vec2(0, 0));
    EXPECT_EQ(inner, Vec2(0, 0));
    // The wheel shows that the view works again and is not merely drawn at its top.
    Wheel({240, 150}, -1);
    EXPECT_GT(inner.y, 0);
}

TEST_F(Scrolling, ALongDragScrollsInsteadOfClicking) {
    // The press begins on the button named top, but 50 pixels of movement turn it into scrolling.
    // The four pixels of the next drag still count as a click.
    Drag({50, 250}, {50, 200});
    EXPECT_EQ(outer, Vec2(0, 50));
    EXPECT_THAT(clicks, IsEmpty());

    Drag({50, 200}, {50, 196});
    EXPECT_EQ(outer, Vec2(0, 50));
    EXPECT_THAT(clicks, ElementsAre("top"));
}

class Typing : public Controls {
protected:
    Typing() {
        Show([&] {
            if (visible)
                text = TextField({0, 0, 300, 40}, text, 8, {.size = 20}, {.name = "field"});
        });
    }

    std::string text = "ab";
    bool visible = true;
};

TEST_F(Typing, OnlyAFocusedFieldTakesTextAndOnlyUpToItsLength) {
    Type("x");
    Click("field");
    EXPECT_EQ(FocusedName(), "field");
    Type("ç\n1234😀5");
    // The line feed is dropped. The limit of 8 does not count whole characters: seven are kept,
    // yet the emoji is refused, and so is the digit after it.
    EXPECT_EQ(text, "abç1234");

    ClickAt({600, 600});
    Type("y");
    EXPECT_EQ(text, "abç1234");

    Click("field");
    visible = false;
    Step();
    EXPECT_EQ(FocusedName(), "");
}

TEST_F(Typing, TheCaretSelectsCutsAndPastesWholeCharacters) {
    text = "abe\u0301";
    Click("field");
    PressKey(Key::Backspace);
    // The e and its combining accent are two code points but one character, so one key press
    // removes both.
    EXPECT_EQ(text, "ab");

    PressKey(Key::Left, {.shift = true});
    PressKey(Key::X, {.control = true});
    PressKey(Key::Home);
    PressKey(Key::V, {.control = true});
    EXPECT_EQ(text, "ba");

    Drag({1, 20}, {290, 20});
    Type("new");
    EXPECT_EQ(text, "new");

    // The caller replaces the text while the caret still stands after three letters; typing must
    // cope with a caret beyond the new end.
    text = "";
    Type("z");
    EXPECT_EQ(text, "z");
}

TEST_F(Controls, ATooltipWaitsForThePointerToRestAndNeverJustRepeatsItsLabel) {
    Show([&] {
        Note({0, 0, 100, 100}, {.tooltip = "help"});
        Label({200, 0, 100, 100}, "fits", {}, "fits");
        Label({400, 0, 20, 100}, "does not fit", {}, "does not fit");
    });
    // The second label fits, so its tooltip would only repeat it. The third is too narrow for its
    // text, and the same words are then of use.
    for (const auto& [x, shown] : {std::pair(10, "help"), {210, ""}, {410, "does not fit"}}) {
        MoveTo({x, 10});
        EXPECT_EQ(LastFrame().tooltip, "");
        StepSeconds(0.7);
        EXPECT_EQ(LastFrame().tooltip, shown);
    }
}

}  // namespace
}  // namespace kvr::gui
