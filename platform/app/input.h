// Keys, text, mouse and touches. Everything passes through one queue, which tests fill too.
#pragma once

#include <span>
#include <string>

#include "platform/math/vec2.h"

namespace kvr {

enum class MouseButton { Left, Right, Middle };

// Escape is the back key. The letters are those of the editing short-cuts.
enum class Key {
    None,
    Escape,
    Return,
    Tab,
    Backspace,
    Delete,
    Space,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    PageUp,
    PageDown,
    A,
    C,
    V,
    X,
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct InputEvent {
    enum class Kind { Move, Press, Release, Wheel, KeyDown, Text, Touch };

    Kind kind = Kind::Move;
    Vec2 position{};  // pixels from the top left; the queue fills it in for wheel, key and text
    MouseButton button = MouseButton::Left;
    float wheel = 0;  // notches, positive away from the user
    Key key = Key::None;
    bool shift = false;
    bool control = false;
    bool repeat = false;  // a held key
    std::string text;
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    bool fromTouch = false;  // a move, press or release that the queue made for the first finger
};

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{};  // pixels from the bottom left
    Vec2 delta{};     // since the last frame
};

class Input {
public:
    // The event takes effect when the next frame begins.
    static void Push(InputEvent event);

    // This frame's events in order, for the GUI and the canvas. Touches are not among them, but
    // the first finger appears as the pointer with the left button.
    static std::span<const InputEvent> Events();

    // The mouse or the first finger after this frame's events, in pixels from the top left.
    static Vec2 PointerFromTop();

    // The same point from the bottom left.
    static Vec2 MousePosition();
    static bool MouseHeld(MouseButton button);
    static bool MousePressed(MouseButton button);  // in this frame
    static bool MouseReleased(MouseButton button);
    static float Wheel();  // this frame's notches
    static bool KeyPressed(Key key);

    // In the order in which the fingers came down; one that lifted stays for that frame.
    static std::span<const Touch> Touches();

    // For the frame loop.
    static void BeginFrame();
    static void Reset();
};

}  // namespace kvr
