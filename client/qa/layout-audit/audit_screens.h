// The screens that the layout audit walks, and how each is brought on without a server.
#pragma once

#include <span>
#include <string_view>

#include "platform/app/routine.h"

namespace kvr {

class MatchDriver;

struct AuditScreen {
    enum class Stage { Menus, Match, Replay };

    std::string_view name;
    std::string_view surface;  // what the driver must report having drawn
    Stage stage = Stage::Menus;
    void (*open)(MatchDriver&) = nullptr;
    Routine (*then)(MatchDriver* driver) = nullptr;  // for what takes frames, such as canvas clicks
    double settleSeconds = 0.5;                      // for the screen's own animation to end
    // Opened and led on again at every shape and size, for a place that another interface size
    // does not keep, such as a scroll view's page.
    bool againAtEverySize = false;
};

// In the order of the walk: the menus first, then what lies over a local match, and last what lies
// over a match that the server played, which needs one.
std::span<const AuditScreen> AuditScreens();

// Leaves the menus as the lobby with nothing open.
void CloseAuditedScreens(MatchDriver& driver);

// The match that the match's screens lie over, run to a moment with events in its feed, with the
// card open of an operator that pushes its lane towards an allied wave.
void StartAuditedMatch(MatchDriver& driver);

// A training match from the server, whole and held halfway through; raises StateError when none
// comes within a few minutes.
Routine StartAuditedReplay(MatchDriver* driver);

}  // namespace kvr
