// The heads-up display of a match that the client itself simulates.
#pragma once

#include <optional>

#include "platform/math/vec2.h"
#include "sim/engine/enums.h"

namespace kvr {

class Match;
class ReplayRecorder;
class Unit;

class MatchHudUI {
public:
    // Returns the operator selected after this pass, or -1.
    [[nodiscard]] static int Desenhar(const Match* match, TeamSide lado, int selecionado,
                                      const ReplayRecorder* replay);

    // The selection while it lives, else the first living ally, else the first ally, else -1.
    static int GarantirSelecao(const Match* match, TeamSide lado, int selecionado);

    // Null unless the id is that of a hero of the side.
    static const Unit* EncontrarOperador(const Match* match, TeamSide lado, int id);

    // The operator whose card was tapped, once.
    static std::optional<int> ConsumirPedidoSeguir();

    // A panel covers the battle.
    static bool BloqueiaMapa();

    // In overlay units from the top left.
    static bool ContemInterface(Vec2 point);

    static void AbrirPlacarParaCaptura();

    // When a match is torn down: a scoreboard or an enlarged map left open would block the next.
    static void FecharPaineis();

    static void Reset();
};

}  // namespace kvr
