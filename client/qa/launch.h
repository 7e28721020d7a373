// The game's launch with the QA tools on board. Each tool decides for itself, from the command line
// and the kind of build, whether it runs.
#pragma once

namespace kvr {

void LaunchWithTools();

}  // namespace kvr
