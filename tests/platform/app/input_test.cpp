/*
 * Checks how queued input events turn into the state that a frame sees, and that a capture has the
 * size of the window. Events are pushed before a step and the polled state is read after it. Event
 * positions count from the top, while polled ones count from the bottom.
 */
#include "platform/app/input.h"

#include "platform/app/screen.h"
#include "platform/io/files.h"
#include "tests/harness/app_test.h"

namespace kvr {
namespace {

using Kind = InputEvent::Kind;
using InputTest = test::WindowTest;

void PushTouch(int finger, TouchPhase phase, Vec2 position) {
    Input::Push({.kind = Kind::Touch, .position = position, .fingerId = finger, .phase = phase});
}

TEST_F(InputTest, AClickWithinOneFrameIsSeenAndPolledFromTheBottom) {
    Input::Push({.kind = Kind::Press, .position = {10, 20}});
    // Both events land in one frame, so the button counts as pressed in it though it is no longer
    // held.
    Input::Push({.kind = Kind::Release, .position = {10, 20}});
    Step();
    EXPECT_TRUE(Input::MousePressed(MouseButton::Left));
    EXPECT_FALSE(Input::MouseHeld(MouseButton::Left));
    // The window is 720 high, so 20 from the top is 700 from the bottom.
    EXPECT_EQ(Input::MousePosition(), Vec2(10, 700));
    EXPECT_TRUE(Input::Touches().empty());
    Step();
    EXPECT_FALSE(Input::MousePressed(MouseButton::Left));
}

TEST_F(InputTest, NoTouchPhaseIsLostAndOnlyTheFirstFingerPoints) {
    PushTouch(7, TouchPhase::Began, {100, 100});
    PushTouch(8, TouchPhase::Began, {500, 500});
    // Finger 7 already began in this frame, so its end waits for the next one. Otherwise a quick
    // tap would never show its Began phase.
    PushTouch(7, TouchPhase::Ended, {100, 130});
    Step();
    ASSERT_EQ(Input::Touches().size(), 2u);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Began);
    // Only the first finger makes a pointer event; the second shows up as a touch alone.
    EXPECT_EQ(Input::Events().size(), 1u);
    EXPECT_EQ(Input::PointerFromTop(), Vec2(100, 100));

    Step();
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
    // Moving from 100 to 130 from the top is 30 downwards, which is negative when counted from the
    // bottom.
    EXPECT_EQ(Input::Touches()[0].delta, Vec2(0, -30));
    // The first finger also acts as the left button, so lifting it releases that button.
    EXPECT_TRUE(Input::MouseReleased(MouseButton::Left));

    Step();
    // Finger 7 is gone a frame after its end. Finger 8 had no new event and is therefore
    // Stationary.
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Stationary);
}

using ScreenTest = test::WindowTest;

TEST_F(ScreenTest, ACaptureIsAnOpaquePngOfTheResizedWindow) {
    Screen::SetResolution(2400, 1080);
    // Must be asked for before the step, as it is the next frame that gets saved.
    Screen::CaptureNextFrame(dataFolder / "shots/frame.png");
    Step();
    const Image shot = DecodeImage(ReadFile(dataFolder / "shots/frame.png").value()).value();
    EXPECT_EQ(shot.width, 2400);
    EXPECT_EQ(shot.height, 1080);
    // The last pixel of the far corner, so the image is filled up to its edges.
    EXPECT_EQ(shot.At(2399, 1079).a, 255);
}

}  // namespace
}  // namespace kvr
