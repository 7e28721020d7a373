// Converts team builds to and from team text, the form in which a team is stored and sent.
#pragma once

#include <string>
#include <string_view>

#include "sim/content/team_build.h"

namespace kvr {

struct TimeDto;

class TeamBuildCodec {
public:
    static std::string Gravar(const TeamBuild& team);
    static TimeDto ParaDto(const TeamBuild& team);

    // Never refuses: what it cannot use is dropped or clamped, so any text gives a playable team.
    // Only the hero ids are kept unchecked.
    static TeamBuild Ler(std::string_view text);
};

}  // namespace kvr
