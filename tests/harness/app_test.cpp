/*
 * Prepares the process for tests that run frames and steps the app on a virtual clock. The
 * constructor redirects data and settings before a frame can run, and a log listener gathers lines
 * during the test. The destructor turns the errors that nobody took into failures. The window
 * fixture builds on this and opens the app offscreen.
 */
#include "tests/harness/app_test.h"

#include <cstdlib>

#include <fmt/core.h>

#include "base/numbers.h"
#include "platform/app/app.h"
#include "platform/app/process.h"
#include "platform/app/screen.h"
#include "platform/app/time.h"
#include "platform/io/http.h"
#include "platform/io/preferences.h"

namespace kvr::test {

// The listener writes to both line lists through `this`. It is declared after them, so it is made
// last and destroyed first.
AppTest::AppTest()
    : listener([this](LogLevel level, std::string_view line) {
          logLines.emplace_back(line);
          if (level == LogLevel::Error) errors.emplace_back(line);
      }) {
    setenv("KVR_DATA_DIR", dataFolder.Path().c_str(), 1);
    setenv("KVR_SERVER_URL", "", 1);
    unsetenv("DBUS_SESSION_BUS_ADDRESS");  // keeps tests out of the developer's keyring
    Process::Facts().arguments = {"test"};
    Preferences::Reset();
    Time::UseVirtual(FrameSeconds);
    Http::SetVirtualTimePatience(Http::DefaultPatience);
}

AppTest::~AppTest() {
    // Comes before the loop, so that errors logged while the app shuts down are reported too.
    App::Reset();
    for (const std::string& line : errors) ADD_FAILURE() << "Error in the log: " << line;
}

void AppTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) App::Step();
}

void AppTest::StepSeconds(double seconds) {
    // The end is fixed before the first frame. Zero seconds run no frame, and one second takes
    // about 30.
    for (const double end = Time::Real() + seconds; Time::Real() < end;) App::Step();
}

bool AppTest::StepUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the clock and before each frame. One that already holds costs
    // no frame, and one that comes true in the last frame still counts.
    for (const double end = Time::Real() + seconds; !condition(); App::Step()) {
        if (Time::Real() >= end) return false;
    }
    return true;
}

void AppTest::Finish(Routine routine) {
    // The group is local, so the routine has to be stepped to its end before this returns.
    RoutineGroup group;
    const RoutineHandle running = group.Start(std::move(routine));
    EXPECT_TRUE(StepUntil([&] { return !running; })) << "The routine never ended.";
}

std::vector<std::string> AppTest::TakeErrors() {
    // Leaves the list empty, so the destructor reports only errors logged after this call.
    return std::exchange(errors, {});
}

// The base constructor has run by now, so the data folder and the clock are in place. The video
// driver has to be named before the app opens, as SDL reads it when video starts.
WindowTest::WindowTest() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Screen::SetResolution(1280, 720);
    Screen::OverrideSafeArea({});
    App::Open();
}

void WindowTest::Shot(std::string_view name) {
    if (const auto folder = Process::Environment("KVR_SHOTS")) {
        SavePng(Screen::ReadPixels(), fmt::format("{}/{}.png", *folder, name));
    }
}

}  // namespace kvr::test
