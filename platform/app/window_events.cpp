/*
 * Drains SDL's event queue and translates it for the game. Keys, text, mouse and touch become
 * InputEvents pushed in the order they arrive, with positions turned into pixels. Quitting,
 * minimising and restoring do not enter that queue: PumpEvents gathers them into the Requests it
 * returns, for the frame loop to act on.
 */
#include <algorithm>
#include <utility>

#include <SDL.h>

#include "platform/app/input.h"
#include "platform/app/screen.h"
#include "platform/app/window.h"

namespace kvr::window {
namespace {

using Kind = InputEvent::Kind;

// Keys missing here produce no KeyDown; typed characters arrive separately as Text. Several codes
// may share one Key, as both Enter keys do, and the first match wins.
constexpr std::pair<SDL_Keycode, Key> Keys[] = {
    {SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape},
    {SDLK_RETURN, Key::Return}, {SDLK_KP_ENTER, Key::Return},
    {SDLK_TAB, Key::Tab},       {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete}, {SDLK_SPACE, Key::Space},
    {SDLK_LEFT, Key::Left},     {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},         {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},     {SDLK_END, Key::End},
    {SDLK_PAGEUP, Key::PageUp}, {SDLK_PAGEDOWN, Key::PageDown},
    {SDLK_a, Key::A},           {SDLK_c, Key::C},
    {SDLK_v, Key::V},           {SDLK_x, Key::X},
};

// SDL gives mouse positions in desktop units: (100, 50) at a density of 2 becomes (200, 100).
Vec2 InPixels(int x, int y) {
    return Vec2(x, y) * PixelDensity();
}

void PushKey(const SDL_KeyboardEvent& event) {
    const auto* const known =
        std::ranges::find(Keys, event.keysym.sym, &std::pair<SDL_Keycode, Key>::first);
    // An unlisted key ends the search at the end of the table, where there is no entry to read.
    if (known == std::end(Keys)) return;
    Input::Push({.kind = Kind::KeyDown,
                 .key = known->second,
                 .shift = (event.keysym.mod & KMOD_SHIFT) != 0,
                 .control = (event.keysym.mod & KMOD_CTRL) != 0,
                 .repeat = event.repeat != 0});
}

void PushButton(const SDL_MouseButtonEvent& event) {
    // SDL numbers left, middle and right as 1, 2 and 3, so this drops the extra side buttons,
    // which would otherwise pass for Middle below.
    if (event.button > SDL_BUTTON_RIGHT) return;
    Input::Push({.kind = event.state == SDL_PRESSED ? Kind::Press : Kind::Release,
                 .position = InPixels(event.x, event.y),
                 .button = event.button == SDL_BUTTON_LEFT    ? MouseButton::Left
                           : event.button == SDL_BUTTON_RIGHT ? MouseButton::Right
                                                              : MouseButton::Middle});
}

// SDL gives touches as shares of the window, not in desktop units, so they are multiplied by the
// pixel size and not the density: 0.5 across a width of 1280 is 640.
void PushTouch(const SDL_TouchFingerEvent& event, TouchPhase phase) {
    Input::Push({.kind = Kind::Touch,
                 .position = Vec2(event.x, event.y) * Vec2(Screen::Width(), Screen::Height()),
                 .fingerId = static_cast<int>(event.fingerId),
                 .phase = phase});
}

}  // namespace

Requests PumpEvents() {
    Requests requests;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: requests.quit = true; break;
            case SDL_WINDOWEVENT:
                // Gathered with `|=`, so a later window event in the same pump does not clear an
                // earlier request.
                requests.pause |= event.window.event == SDL_WINDOWEVENT_MINIMIZED;
                requests.resume |= event.window.event == SDL_WINDOWEVENT_RESTORED;
                break;
            case SDL_KEYDOWN: PushKey(event.key); break;
            case SDL_TEXTINPUT: Input::Push({.kind = Kind::Text, .text = event.text.text}); break;
            case SDL_MOUSEMOTION:
                Input::Push(
                    {.kind = Kind::Move, .position = InPixels(event.motion.x, event.motion.y)});
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: PushButton(event.button); break;
            case SDL_MOUSEWHEEL:
                Input::Push({.kind = Kind::Wheel, .wheel = event.wheel.preciseY});
                break;
            case SDL_FINGERDOWN: PushTouch(event.tfinger, TouchPhase::Began); break;
            case SDL_FINGERMOTION: PushTouch(event.tfinger, TouchPhase::Moved); break;
            case SDL_FINGERUP: PushTouch(event.tfinger, TouchPhase::Ended); break;
            default: break;
        }
    }
    return requests;
}

}  // namespace kvr::window
