// Runs the QA tools inside the test's process, as karvu-qa does under scripts/qa.sh --fast.
#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "client/qa/json_report.h"
#include "platform/app/process.h"
#include "tests/client/harness/fresh_stores.h"
#include "tests/harness/app_test.h"

namespace kvr::test {

class ToolTest : public WindowTest {
protected:
    using Switches = std::vector<std::string>;

    ToolTest();
    ~ToolTest() override;

    // Ends the game that was running, and launches it with the terms accepted.
    void Launch(const Switches& switches);
    // As on a device that never ran it: an empty data folder, nothing accepted.
    void LaunchFirstTime(const Switches& switches);

    // The exit code, or -1 when none comes.
    static int AwaitExit();
    int Run(const Switches& switches);

    // Draws one frame with pixels and saves it, when KVR_SHOTS asks for pictures.
    static void ShotOfNextFrame(std::string_view name);

    // A missing file fails the test.
    static std::string TextOf(const std::string& path);
    static std::vector<std::string> LinesOf(const std::string& path);
    static JsonReport JsonOf(const std::string& path);

    const std::string output = dataFolder / "output";  // also the capture folder

private:
    void Restart(const Switches& switches);

    FreshStores stores;
    const ProcessFacts originalFacts = Process::Facts();
};

}  // namespace kvr::test
