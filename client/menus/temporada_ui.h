// The season screen: the player's rank and reward, the leaderboard and past seasons.
#pragma once

#include <optional>
#include <string>

#include "client/core/api/season_records.h"
#include "client/ui-toolkit/command-deck/deck_controls.h"

namespace kvr {

class TemporadaUI {
public:
    // Shows the loading page until Receber or Falhar.
    void Abrir();
    void Fechar() { Aberto = false; }
    void Receber(api::SeasonOverview dados);
    void Falhar(std::string erro);

    // True when the player goes back.
    bool Desenhar();

    bool Aberto = false;
    bool Carregando = false;
    std::optional<api::SeasonOverview> Dados;
    std::string Erro;

private:
    friend struct QaAccess;

    bool DrawStandingPage(const Rect& safe);
    bool DesenharEstadoAprovado(const DeckFrame& frame) const;
    void DrawTabs(const Rect& bar);
    void SeasonLeaderboard(const Rect& list);
    void SeasonHistoryRecords(const Rect& list);
    std::string Encerramento() const;

    DeckControls seasonDeck;
    bool mostrarHistorico = false;
    Vec2 scroll{};
};

}  // namespace kvr
