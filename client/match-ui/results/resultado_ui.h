// The result screen of a local match.
#pragma once

#include "client/core/stores/progression_system.h"
#include "client/match-ui/results/result_choice.h"

namespace kvr {

class Match;

class ResultadoUI {
public:
    static EscolhaDeResultado Desenhar(const Match& match, int lado, MatchRewards recompensa,
                                       bool temRecompensa, int ticksPorSegundo);

    // Whether the result screens offer the catalogue in place of the lobby.
    static bool ContratoDisponivel();

    static void Reset();
};

}  // namespace kvr
