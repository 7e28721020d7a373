// A fixture that shows a screen and works it as a player would, through the input queue.
#pragma once

#include <memory>

#include "platform/app/input.h"
#include "platform/gui/frame_record.h"
#include "tests/harness/app_test.h"

namespace kvr::test {

// Each action runs the frames that it needs, so its effect can be checked at once. Points are in
// pixels from the top left. An action on a control that is not there fails the test.
class GuiTest : public WindowTest {
public:
    // Scrolls to the control first if need be. A disabled or covered one is clicked in vain.
    static void Click(std::string_view control);
    static void ClickLabel(std::string_view text);
    static void ClickAt(Vec2 point);
    static void Drag(Vec2 from, Vec2 to);

    static void MoveTo(Vec2 point);
    static void PressAt(Vec2 point);
    static void ReleaseAt(Vec2 point);
    static void Wheel(Vec2 point, float notches);
    static void TouchAt(Vec2 point, TouchPhase phase, int finger = 0);

    static void Type(std::string_view text);

    struct Modifiers {
        bool shift;
        bool control;
    };
    static void PressKey(Key key, Modifiers modifiers = {});

    // These look at the last frame.
    static bool Has(std::string_view control);
    static bool IsEnabled(std::string_view control);
    static Rect RectOf(std::string_view control);
    static bool Shows(std::string_view partOfALabel);
    static std::vector<std::string> Labels();

    // The texts that did not fit their rectangles.
    static std::vector<std::string> CutLabels();

protected:
    // Draws this in every GUI pass from now on, in place of what was shown, and runs a frame.
    void Show(std::function<void()> draw);

    // As Show, for a screen that returns the player's choice: lists each that is not the default.
    template <class Draw>
    auto& ShowChoices(Draw draw) {
        using Choice = decltype(draw());
        const auto choices = std::make_shared<std::vector<Choice>>();
        choiceLists.push_back(choices);
        Show([=] {
            if (Choice choice = draw(); choice != Choice{}) choices->push_back(choice);
        });
        return *choices;
    }

private:
    std::shared_ptr<std::function<void()>> shown;
    std::vector<std::shared_ptr<void>> choiceLists;
};

}  // namespace kvr::test
