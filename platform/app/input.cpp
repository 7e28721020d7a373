/*
 * Turns a queue of raw events into the input of one frame. Push only appends; BeginFrame drops the
 * last frame's events, ages the touches, and applies the queue in order until it is empty or a
 * touch has to wait. Mouse, wheel, key and text events go straight to Deliver, which keeps the
 * pointer and the held buttons, while a touch updates the touch list first and reaches Deliver
 * only if its finger drives the pointer. The queries just read this shared state.
 */
#include "platform/app/input.h"

#include <algorithm>
#include <array>
#include <deque>
#include <optional>
#include <vector>

#include "platform/app/screen.h"

namespace kvr {
namespace {

using Kind = InputEvent::Kind;

constexpr Vec2 OffScreen{-1, -1};

struct InputState {
    std::deque<InputEvent> queue;
    std::vector<InputEvent> events;
    std::vector<Touch> touches;
    // Empty when no finger drives the pointer, which can be so while fingers are down.
    std::optional<int> pointerFinger;
    Vec2 pointer = OffScreen;
    std::array<bool, 3> held{};
};

InputState& State() {
    static InputState state;
    return state;
}

// The flip is its own inverse, so it serves both directions: on a screen 1080 high, 100 from the
// top is 980 from the bottom.
Vec2 FromBottom(Vec2 fromTop) {
    return {fromTop.x, static_cast<float>(Screen::Height()) - fromTop.y};
}

bool Lifts(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

void Deliver(InputEvent event) {
    InputState& state = State();
    const bool isButton = event.kind == Kind::Press || event.kind == Kind::Release;
    if (isButton || event.kind == Kind::Move) state.pointer = event.position;
    if (isButton) state.held[static_cast<int>(event.button)] = event.kind == Kind::Press;
    // For a wheel, key or text event this puts the pointer's place over whatever position it came
    // with.
    event.position = state.pointer;

    // Each event costs a GUI pass, and a fast mouse sends many moves in a frame.
    if (event.kind == Kind::Move && !state.events.empty() &&
        state.events.back().kind == Kind::Move) {
        // Only direct neighbours merge: Move, Move, Press, Move becomes Move, Press, Move, so that
        // no move jumps over a press.
        state.events.pop_back();
    }
    state.events.push_back(std::move(event));
}

void DeliverAsPointer(const InputEvent& touch) {
    InputState& state = State();
    const bool begins = touch.phase == TouchPhase::Began;
    // The touch is already in the list, so a size of 1 means that no other finger is there. If the
    // first of two fingers lifts, the second does not take over; the pointer stays free until a
    // finger comes down alone.
    if (begins && state.touches.size() == 1) state.pointerFinger = touch.fingerId;
    // An empty pointerFinger differs from every id, so this also drops the touches made while no
    // finger drives the pointer.
    if (state.pointerFinger != touch.fingerId) return;
    if (Lifts(touch.phase)) state.pointerFinger.reset();
    const Kind kind = begins ? Kind::Press : Lifts(touch.phase) ? Kind::Release : Kind::Move;
    // A cancelled touch lets go where no control is, so that it clicks nothing.
    const Vec2 position = touch.phase == TouchPhase::Canceled ? OffScreen : touch.position;
    Deliver({.kind = kind, .position = position, .fromTouch = true});
}

// False when the event must wait for the next frame: every beginning and ending of a touch is seen
// by a frame of its own.
bool ApplyTouch(const InputEvent& event) {
    std::vector<Touch>& touches = State().touches;
    const Vec2 position = FromBottom(event.position);
    const auto touch = std::ranges::find(touches, event.fingerId, &Touch::fingerId);
    if (touch == touches.end()) {
        // A finger whose beginning was not seen is ignored; true lets its event leave the queue.
        if (event.phase != TouchPhase::Began) return true;
        touches.push_back({.fingerId = event.fingerId, .position = position});
    } else {
        // A move right after a beginning waits too, as it would overwrite the phase. Began, Moved
        // and Ended pushed together show as Began in one frame, and in the next as Ended with the
        // whole delta.
        if (touch->phase == TouchPhase::Began || Lifts(touch->phase)) return false;
        touch->delta += position - touch->position;
        touch->position = position;
        touch->phase = event.phase;
    }
    DeliverAsPointer(event);
    return true;
}

// Looks at the events, not at the held state: a click that goes down and up within one frame
// counts as both pressed and released, though the button is no longer held.
bool HasButtonEvent(Kind kind, MouseButton button) {
    return std::ranges::any_of(State().events, [&](const InputEvent& event) {
        return event.kind == kind && event.button == button;
    });
}

}  // namespace

void Input::Push(InputEvent event) {
    State().queue.push_back(std::move(event));
}

std::span<const InputEvent> Input::Events() {
    return State().events;
}

Vec2 Input::PointerFromTop() {
    return State().pointer;
}

Vec2 Input::MousePosition() {
    return FromBottom(State().pointer);
}

bool Input::MouseHeld(MouseButton button) {
    return State().held[static_cast<int>(button)];
}

bool Input::MousePressed(MouseButton button) {
    return HasButtonEvent(Kind::Press, button);
}

bool Input::MouseReleased(MouseButton button) {
    return HasButtonEvent(Kind::Release, button);
}

float Input::Wheel() {
    float notches = 0;
    for (const InputEvent& event : State().events) notches += event.wheel;
    return notches;
}

bool Input::KeyPressed(Key key) {
    return std::ranges::any_of(State().events, [&](const InputEvent& event) {
        return event.kind == Kind::KeyDown && event.key == key && !event.repeat;
    });
}

std::span<const Touch> Input::Touches() {
    return State().touches;
}

void Input::BeginFrame() {
    InputState& state = State();
    state.events.clear();
    // Must come before the loop below, which overwrites the phase that marks a lifted finger.
    std::erase_if(state.touches, [](const Touch& touch) { return Lifts(touch.phase); });
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }

    // On a break the front event is not popped, so it and all behind it stay in order for the next
    // frame.
    for (; !state.queue.empty(); state.queue.pop_front()) {
        InputEvent& event = state.queue.front();
        if (event.kind != Kind::Touch) {
            Deliver(std::move(event));
        } else if (!ApplyTouch(event)) {
            break;
        }
    }
}

void Input::Reset() {
    State() = {};
}

}  // namespace kvr
