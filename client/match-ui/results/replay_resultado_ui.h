// The result screen of a streamed match.
#pragma once

#include <functional>
#include <string_view>

#include "client/core/stores/progression_system.h"
#include "client/match-ui/results/result_choice.h"

namespace kvr {

class ReplayPlayback;

class ReplayResultadoUI {
public:
    // While there is no reward, `erroResultado` says why, beside a button for `tentarResultado`.
    static EscolhaDeResultado Desenhar(const ReplayPlayback& playback, int side,
                                       MatchRewards reward, bool hasReward,
                                       std::string_view erroResultado,
                                       const std::function<void()>& tentarResultado);

    static void Reset();
};

}  // namespace kvr
