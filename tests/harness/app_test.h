// Fixtures for tests that run frames: a fresh data folder, no server, virtual time.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/app/log.h"
#include "platform/app/routine.h"
#include "tests/support/temporary_folder.h"

namespace kvr::test {

// Runs without a window. An error line in the log fails the test unless `TakeErrors` claims it.
class AppTest : public ::testing::Test {
public:
    static constexpr double FrameSeconds = 1.0 / 30;

    static void Step(int frames = 1);
    static void StepSeconds(double seconds);

    // False when the condition still does not hold after that much game-clock time.
    [[nodiscard]] static bool StepUntil(const std::function<bool()>& condition,
                                        double seconds = 60);

protected:
    AppTest();
    ~AppTest() override;

    // Steps until the routine ends.
    static void Finish(Routine routine);

    std::vector<std::string> TakeErrors();
    bool LoggedAnError() const { return !errors.empty(); }

    TemporaryFolder dataFolder;
    std::vector<std::string> logLines;  // of every level

private:
    std::vector<std::string> errors;
    LogListener listener;
};

// Also opens an offscreen window of 1280 x 720.
class WindowTest : public AppTest {
protected:
    WindowTest();

    // Saves the last frame as "<name>.png" in the folder that KVR_SHOTS names, if it names one.
    static void Shot(std::string_view name);
};

}  // namespace kvr::test
