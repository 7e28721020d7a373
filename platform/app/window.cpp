/*
 * Owns the SDL window, its OpenGL ES context and the surface that the game draws to. Open creates
 * them once; after that the frame loop calls BeginFrame, Clear and Present, while the game uses
 * the Screen methods. All of them share one WindowState. With a display the size is read back from
 * the window every frame; headless, the size in the state is the authority and an offscreen
 * framebuffer follows it. That state starts out headless, so Screen can be asked and sized before
 * Open.
 */
#include "platform/app/window.h"

#include <algorithm>
#include <array>
#include <utility>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/core.h>

#include "base/error.h"
#include "base/text.h"
#include "platform/app/least_window.h"
#include "platform/app/log.h"
#include "platform/app/process.h"
#include "platform/app/screen.h"

namespace kvr {
namespace {

constexpr int HeadlessDisplayWidth = 3840;
constexpr int HeadlessDisplayHeight = 2160;

// The window and its context last as long as the process, because cached textures and meshes do.
struct WindowState {
    SDL_Window* window = nullptr;
    int width = 1280;
    int height = 720;
    float density = 1;
    float renderScale = 1;
    Rect safeArea;
    WindowSize least;       // pixels
    // Starts at 0, which no real density equals, so the first BeginFrame with a display always
    // applies the least size.
    float heldDensity = 0;  // the density at which the desktop's window was held to it
    bool headless = true;
    bool software = false;
    std::vector<std::string> captures;

    // Without a display the window cannot be resized, so the game draws into buffers of its own.
    GLuint framebuffer = 0;
    // The colour buffer, then the depth buffer.
    std::array<GLuint, 2> buffers{};
};

WindowState& State() {
    static WindowState state;
    return state;
}

[[noreturn]] void FailToOpen() {
    throw IoError(
        fmt::format("Karvu Vellomar needs a display with OpenGL ES 3.0 ({}).", SDL_GetError()));
}

// Works on the framebuffer that is bound, so the caller binds the headless one first.
void AttachBuffer(GLuint buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorage(GL_RENDERBUFFER, format, State().width, State().height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

// The names are generated once; a later call only gives the same buffers new storage at the new
// size, and what was drawn in them is lost.
void SizeHeadlessSurface() {
    WindowState& state = State();
    if (state.framebuffer == 0) {
        glGenFramebuffers(1, &state.framebuffer);
        glGenRenderbuffers(2, state.buffers.data());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, state.framebuffer);
    AttachBuffer(state.buffers[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
    AttachBuffer(state.buffers[1], GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

// Density is drawable pixels over desktop units: a window 1280 units wide with a drawable of 2560
// has a density of 2. The sizes are kept at 1 or more, so neither this division nor a later one by
// the density meets a zero.
void ReadWindowSize() {
    WindowState& state = State();
    int desktopWidth = 0;
    SDL_GetWindowSize(state.window, &desktopWidth, nullptr);
    SDL_GL_GetDrawableSize(state.window, &state.width, &state.height);
    state.width = std::max(state.width, 1);
    state.height = std::max(state.height, 1);
    state.density = static_cast<float>(state.width) / static_cast<float>(std::max(desktopWidth, 1));
}

// Needs a current context, since glGetString returns null without one.
void DescribeGraphics() {
    ProcessFacts& facts = Process::Facts();
    facts.graphicsDevice = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    facts.graphicsApi = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    for (const char* name : {"llvmpipe", "softpipe", "software"}) {
        State().software |= ContainsIgnoreCase(facts.graphicsDevice, name);
    }
}

// The desktop's window takes its least size in its own units, which a change of display may change.
void HoldToLeastSize() {
    WindowState& state = State();
    if (!state.window || state.headless) return;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(state.window), &usable) != 0) {
        usable = {};
    }
    const WindowSize units =
        LeastWindowUnits(state.least, state.density, {.width = usable.w, .height = usable.h});
    // Noted before the early return below, so that a least size that gives no usable units is not
    // tried again in every frame.
    state.heldDensity = state.density;
    if (units.width < 1 || units.height < 1) return;
    SDL_SetWindowMinimumSize(state.window, units.width, units.height);
}

SDL_DisplayMode DisplayMode() {
    SDL_DisplayMode mode{.w = HeadlessDisplayWidth, .h = HeadlessDisplayHeight};
    // `headless` also holds before the window opens, so SDL is never asked about a null window
    // here.
    if (!State().headless)
        SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(State().window), &mode);
    return mode;
}

}  // namespace

void window::Open() {
    if (IsOpen()) return;
    WindowState& state = State();
    // SDL would otherwise turn touches into mouse events and the reverse, and one tap would reach
    // the input queue twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) FailToOpen();

    // With no display SDL falls back to drawing offscreen, and a player would see nothing at all.
    const bool headless = std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
    // SDL_GetHint sees the environment variable too, so a run that names its video driver may go
    // on offscreen.
    if (headless && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // FailToOpen quotes SDL's last error, so the reason is put there first.
        SDL_SetError("no display was found");
        FailToOpen();
    }

    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* const created =
        SDL_CreateWindow(Process::Facts().productName.c_str(), SDL_WINDOWPOS_CENTERED,
                         SDL_WINDOWPOS_CENTERED, state.width, state.height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!created || !SDL_GL_CreateContext(created)) FailToOpen();
    SDL_GL_SetSwapInterval(0);  // the frame cap sets the pace

    // Set only once the context exists, so IsOpen stays false after a failure. `headless` must be
    // set before BeginFrame, which chooses its path by it.
    state.window = created;
    state.headless = headless;
    DescribeGraphics();
    if (headless) SizeHeadlessSurface();
    BeginFrame();  // which holds it to its least size
}

bool window::IsOpen() {
    return State().window != nullptr;
}

void window::BeginFrame() {
    WindowState& state = State();
    if (!state.headless) {
        ReadWindowSize();
        // An ordinary resize leaves the density alone; a move to a display with another scale
        // changes it, and the least size must then be converted anew.
        if (state.density != state.heldDensity) HoldToLeastSize();
    }
    Screen::BindAsTarget();
}

void window::Clear() {
    Screen::BindAsTarget();
    // glClear obeys the scissor box and the depth mask, so a leftover setting from the last frame
    // would leave part of the surface uncleared.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void window::Present() {
    WindowState& state = State();
    // The captures are read before the swap, after which the back buffer's contents are undefined.
    // The list is emptied as it is taken, so each request is served once.
    for (const std::string& path : std::exchange(state.captures, {})) {
        LogExceptions("captura", [&] { SavePng(Screen::ReadPixels(), path); });
    }
    if (state.headless) {
        glFinish();  // as a swap would, so that frames do not pile up in the driver
    } else {
        SDL_GL_SwapWindow(state.window);
    }
}

float window::PixelDensity() {
    return State().density;
}

int Screen::Width() {
    return State().width;
}

int Screen::Height() {
    return State().height;
}

Rect Screen::SafeArea() {
    const Rect whole(0, 0, static_cast<float>(Width()), static_cast<float>(Height()));
    // An override is cut to the surface, so it never reaches outside a window that has become
    // smaller.
    return State().safeArea.Empty() ? whole : State().safeArea.Intersection(whole);
}

void Screen::OverrideSafeArea(Rect area) {
    State().safeArea = area;
}

int Screen::DisplayWidth() {
    // The display mode is in desktop units: 1920 units at a density of 2 make 3840 pixels.
    // Headless, the density stays 1.
    return RoundToInt(static_cast<float>(DisplayMode().w) * State().density);
}

int Screen::DisplayHeight() {
    return RoundToInt(static_cast<float>(DisplayMode().h) * State().density);
}

// With a display this only asks: Width and Height change when a later BeginFrame reads the window.
// Headless, they change at once, and before Open they become the size it creates the window with.
void Screen::SetResolution(int width, int height) {
    WindowState& state = State();
    width = Clamp(width, 1, HeadlessDisplayWidth);
    height = Clamp(height, 1, HeadlessDisplayHeight);
    if (!state.headless) {
        SDL_RestoreWindow(state.window);
        // SDL takes desktop units, so 1920 pixels at a density of 1.5 are requested as 1280.
        SDL_SetWindowSize(state.window, RoundToInt(static_cast<float>(width) / state.density),
                          RoundToInt(static_cast<float>(height) / state.density));
        return;
    }
    // Giving the buffers new storage would throw away the picture, so an unchanged size leaves
    // them alone.
    if (width == state.width && height == state.height) return;
    state.width = width;
    state.height = height;
    if (window::IsOpen()) SizeHeadlessSurface();
}

void Screen::SetLeastSize(int width, int height) {
    State().least = {.width = width, .height = height};
    HoldToLeastSize();
}

WindowSize Screen::LeastSize() {
    return State().least;
}

float Screen::RenderScale() {
    return State().renderScale;
}

void Screen::SetRenderScale(float scale) {
    State().renderScale = scale;
}

bool Screen::IsHeadless() {
    return State().headless;
}

bool Screen::IsSoftwareRendered() {
    return State().software;
}

void Screen::BindAsTarget() {
    // Framebuffer 0 is the window's own surface in OpenGL, and the state keeps 0 unless the
    // headless buffers were made, so one call serves both cases.
    glBindFramebuffer(GL_FRAMEBUFFER, State().framebuffer);
    glViewport(0, 0, Width(), Height());
}

Image Screen::ReadPixels() {
    Image image(Width(), Height());
    BindAsTarget();
    // Four bytes a pixel keep every row on OpenGL's default alignment of 4, so rows have no
    // padding at any width.
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // The surface's alpha is whatever blending left there, and would show as holes in a saved
    // picture.
    image.MakeOpaque();
    return image;
}

void Screen::CaptureNextFrame(std::string path) {
    State().captures.push_back(std::move(path));
}

}  // namespace kvr
