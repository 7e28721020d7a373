// The names of the narrator's lines for a replay's events.
#pragma once

#include <string>
#include <string_view>

#include "contract/replay.h"

namespace kvr {

// Empty when the milestone has no line of its own. `aliado` says whose deed it is.
std::string ChaveNarracao(const ReplayEvento& e, bool aliado);

// `aliado` says whose hero fell.
std::string ChaveDeMorte(std::string_view heroName, bool aliado);

}  // namespace kvr
