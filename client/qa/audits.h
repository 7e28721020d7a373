// Starts the audits and the one-off captures that the command line asks for.
#pragma once

namespace kvr {

// The scripted players, whose switches are checked before the game is launched. False when one
// refused them, and the process is quitting.
bool StartRequestedPlayers();

// Call it once the game is launched, before the first frame.
void StartRequestedAudits();

}  // namespace kvr
