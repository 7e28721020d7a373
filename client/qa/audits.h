// Starts the audits and the one-off captures that the command line asks for.
#pragma once

namespace kvr {

// Call it once the game is launched, before the first frame.
void StartRequestedAudits();

}  // namespace kvr
