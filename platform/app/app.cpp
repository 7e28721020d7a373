/*
 * Drives the game one frame at a time: Run repeats Step until an exit code is set, sleeping out
 * the rest of each frame, and then takes down the scene, the canvas and the sound. A step settles
 * time and input first, then runs updates, routines, animation and late updates, and draws last,
 * so that the picture shows where all of these ended. What was destroyed meanwhile is freed after
 * the drawing.
 */
#include "platform/app/app.h"

#include <chrono>
#include <thread>

#include "platform/app/input.h"
#include "platform/app/log.h"
#include "platform/app/routine.h"
#include "platform/app/screen.h"
#include "platform/app/time.h"
#include "platform/app/window.h"
#include "platform/audio/audio_mixer.h"
#include "platform/canvas/stage.h"
#include "platform/gui/gui.h"
#include "platform/gui/painter.h"
#include "platform/gui/passes.h"
#include "platform/io/http.h"
#include "platform/render/light.h"
#include "platform/render/scene_renderer.h"
#include "platform/scene/scene.h"

namespace kvr {
namespace {

struct AppState {
    // Empty while the game goes on; it is the one thing that ends the loop in Run.
    std::optional<int> exitCode;
    int frameRate = 60;
    bool sceneDrawing = true;
    bool pictureDrawing = true;
};

AppState state;

void HandleWindowEvents() {
    const window::Requests requests = window::PumpEvents();
    if (requests.pause) Scene::NotifyPause(true);
    if (requests.resume) Scene::NotifyPause(false);
    if (requests.quit) App::Quit();
}

// The canvas lies beneath the GUI: it is painted first, and hears of an event last.
void RunGuiComponents() {
    if (gui::Painting()) canvas::Stage::Paint();
    for (Component* component : Scene::GuiComponents()) {
        const gui::StateScope scope;
        Scene::RunGui(*component);
    }
    if (!gui::Painting()) canvas::Stage::TakeInput();
}

void Draw() {
    // Only the clearing and the 3D scene hang on this switch. The GUI passes and the end-of-frame
    // routines below run either way, since input and waiting routines depend on them.
    if (state.pictureDrawing) {
        window::Clear();
        if (state.sceneDrawing) LogExceptions("cena", SceneRenderer::DrawFrame);
    }
    gui::RunPasses(Input::Events(), RunGuiComponents);
    ResumeRoutinesAtEndOfFrame();
    window::Present();
}

void SleepOutFrame(const Stopwatch& frame) {
    // At 60 frames a second a frame has about 16.7 ms: one that took 10 ms sleeps 6.7, one that
    // took 20 not at all. A rate of 0 or less, or a virtual clock, turns the pacing off.
    if (Time::IsVirtual() || state.frameRate <= 0) return;
    const double left = 1.0 / state.frameRate - frame.Seconds();
    if (left > 0) std::this_thread::sleep_for(std::chrono::duration<double>(left));
}

}  // namespace

void App::Open() {
    window::Open();
    if (!Screen::IsHeadless()) AudioMixer::OpenDevice();
}

int App::Run() {
    while (!state.exitCode) {
        const Stopwatch frame;
        Step();
        SleepOutFrame(frame);
    }
    // Told before the reset, while the components that may want to react still exist.
    Scene::NotifyQuit();
    Scene::Reset();
    canvas::Stage::Reset();
    AudioMixer::CloseDevice();
    return *state.exitCode;
}

void App::Step() {
    Time::BeginFrame();
    if (window::IsOpen()) {
        HandleWindowEvents();
        window::BeginFrame();
    }
    Input::BeginFrame();
    Http::Pump();
    AudioMixer::Advance(Time::UnscaledDelta());

    Scene::Update();
    ResumeRoutinesAfterUpdate();
    Scene::Animate();
    Scene::LateUpdate();

    if (window::IsOpen()) {
        Draw();
    } else {
        // Draw resumes these itself; without a window they must be resumed here, or a routine
        // waiting for the end of a frame would wait for ever.
        ResumeRoutinesAtEndOfFrame();
    }
    Scene::FreeDestroyed();
    canvas::Stage::FreeDestroyed();
}

void App::Quit(int exitCode) {
    // No code yet counts as 0, so a failure replaces a plain quit but not the reverse: 0 then 3
    // gives 3, and 3 then 0 stays 3.
    if (state.exitCode.value_or(0) == 0) state.exitCode = exitCode;
}

std::optional<int> App::RequestedExitCode() {
    return state.exitCode;
}

int App::TargetFrameRate() {
    return state.frameRate;
}

void App::SetTargetFrameRate(int framesPerSecond) {
    state.frameRate = framesPerSecond;
}

void App::SetSceneDrawing(bool enabled) {
    state.sceneDrawing = enabled;
}

void App::SetPictureDrawing(bool enabled) {
    state.pictureDrawing = enabled;
    gui::Painter::SetEnabled(enabled);
}

void App::Reset() {
    Scene::Reset();
    canvas::Stage::Reset();
    Atmosphere::Current() = {};
    state = {};
    Input::Reset();
    gui::Reset();
}

}  // namespace kvr
