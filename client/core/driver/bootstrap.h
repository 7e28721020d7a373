// Starts the game.
#pragma once

#include <functional>

#include "platform/app/process.h"

namespace kvr {

class MatchDriver;
class SceneObject;

// Puts the capture component on the root object. The QA tools sit above the driver, so their
// program hands this down.
using CaptureInstaller = std::function<void(SceneObject& root)>;

class Bootstrap {
public:
    // Loads what the device keeps and makes the root object. The driver starts in the next frame.
    static MatchDriver& Launch(CaptureInstaller addCapture = {});

    // All of a program's `main`: guards its output, opens the window, calls `launch`, runs frames
    // until a quit is asked for, and returns the exit code.
    static int Run(ProcessFacts facts, const std::function<void()>& launch);
};

}  // namespace kvr
