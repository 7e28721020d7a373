// The five full-screen panels of the match-entry overlay. They keep no state.
#pragma once

#include <string_view>

#include "client/menus/entrada_partida_ui.h"
#include "client/menus/entry_columns.h"

namespace kvr::entry {

AcaoDeEntradaPartida DesenharBuscaAprovada(const Contest& contest);

// The subtitle's key is the title's followed by "Sub".
void DesenharConfirmacaoAprovada(const Contest& contest, std::string_view titleKey, float progress);

AcaoDeEntradaPartida DesenharConflitoAprovado(const Contest& contest);
AcaoDeEntradaPartida DesenharFalhaFinalAprovada(const Contest& contest, std::string_view reasonKey);
AcaoDeEntradaPartida DesenharFalhaRetentavelAprovada(const Contest& contest,
                                                     std::string_view reasonKey);

}  // namespace kvr::entry
