// Writes team text, the form in which a team reaches the simulation and the server.
#pragma once

#include <string>
#include <vector>

#include "contract/time_dto.h"

namespace kvr {

// Nothing is checked or escaped here: the reader, TeamBuildCodec, drops what it cannot use.
class TimeCodec {
public:
    static std::string Gravar(const TimeDto& time);
    static std::string GravarFases(const std::vector<FasePersonalidadeDto>& fases);
};

}  // namespace kvr
