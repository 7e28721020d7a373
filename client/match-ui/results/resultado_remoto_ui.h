// The result of a match that the server finished while the player was away: there is no replay.
#pragma once

#include "client/core/api/match_records.h"

namespace kvr {

class ResultadoRemotoUI {
public:
    // True when the player goes on.
    static bool Desenhar(const api::Result& result);

    static void Reset();
};

}  // namespace kvr
