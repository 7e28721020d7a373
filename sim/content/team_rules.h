// Checks a team build that did not come through the tolerant team-text reader.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sim/content/team_build.h"

namespace kvr {

class TeamRules {
public:
    // One Portuguese sentence for each problem; empty when the team is valid.
    static std::vector<std::string> Problemas(const TeamBuild& team);

    // The label with which an operator's sentences begin.
    static std::string_view Nome(HeroRole role);
};

}  // namespace kvr
