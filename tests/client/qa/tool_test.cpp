/*
 * Launches the game with QA switches in the test's process and steps it until it asks to exit.
 * Every launch goes through Restart, which ends the running game and resets stores, window and
 * arguments. Process facts and the environment outlive a test, so the destructor restores the
 * facts and removes the capture variable that the constructor set.
 */
#include "tests/client/qa/tool_test.h"

#include <cstdlib>
#include <filesystem>

#include "base/text.h"
#include "client/core/stores/privacy_store.h"
#include "client/qa/launch.h"
#include "client/qa/qa_switches.h"
#include "platform/app/app.h"
#include "platform/app/screen.h"
#include "platform/io/files.h"

namespace kvr::test {

ToolTest::ToolTest() {
    setenv("KVR_CAPTURE_DIR", output.c_str(), 1);
    Process::Facts().productName = QaProductName;
    Process::Facts().development = true;
}

ToolTest::~ToolTest() {
    App::Reset();
    unsetenv("KVR_CAPTURE_DIR");
    Process::Facts() = originalFacts;
}

void ToolTest::Launch(const Switches& switches) {
    Restart(switches);
    // Comes after Restart, which renews the stores, and before the game starts and looks for the
    // consent.
    PrivacyStore::Accept(PrivacyStore::AdultBand);
    LaunchWithTools();
}

void ToolTest::LaunchFirstTime(const Switches& switches) {
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder.Path()))
        std::filesystem::remove_all(entry);
    Restart(switches);
    LaunchWithTools();
}

void ToolTest::Restart(const Switches& switches) {
    App::Reset();
    RestartStores();
    Screen::SetResolution(1280, 720);
    Switches& arguments = Process::Facts().arguments;
    // Replaces the old arguments, so no switch of an earlier launch stays in force.
    arguments = {"karvu-qa", "-qa-virtual-clock"};
    arguments.insert(arguments.end(), switches.begin(), switches.end());
}

int ToolTest::AwaitExit() {
    constexpr double LongestRunSeconds = 600;
    const bool quit =
        StepUntil([] { return App::RequestedExitCode().has_value(); }, LongestRunSeconds);
    return quit ? *App::RequestedExitCode() : -1;
}

int ToolTest::Run(const Switches& switches) {
    Launch(switches);
    return AwaitExit();
}

void ToolTest::ShotOfNextFrame(std::string_view name) {
    // Drawing is switched on for this one step and off again after it.
    App::SetPictureDrawing(Process::Environment("KVR_SHOTS").has_value());
    Step();
    Shot(name);
    App::SetPictureDrawing(false);
}

std::string ToolTest::TextOf(const std::string& path) {
    const std::optional<Bytes> bytes = ReadFile(path);
    EXPECT_TRUE(bytes) << path << " is missing.";
    // The failure is noted without ending the test, so the caller goes on with an empty text.
    return bytes ? std::string(AsText(*bytes)) : "";
}

std::vector<std::string> ToolTest::LinesOf(const std::string& path) {
    return Split(TrimEnd(TextOf(path)), '\n');
}

JsonReport ToolTest::JsonOf(const std::string& path) {
    return JsonReport::parse(TextOf(path));
}

}  // namespace kvr::test
