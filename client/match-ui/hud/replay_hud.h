// The heads-up display of a streamed match.
#pragma once

#include <optional>

#include "platform/math/rect.h"
#include "sim/engine/enums.h"

namespace kvr {

class Match;
class ReplayPlayback;

class ReplayHudUI {
public:
    // Returns the operator selected after this pass, or -1. `match` is the one built from the
    // replay's seed, and `preservarSujeito` holds during a review.
    [[nodiscard]] static int Desenhar(const Match* match, const ReplayPlayback* playback,
                                      TeamSide lado, int selecionado, bool preservarSujeito);

    // The selection while it lives, else the first living ally, else the first ally, else -1. A
    // review keeps its subject even while that is down.
    static int GarantirSelecao(const ReplayPlayback& p, TeamSide side, int selected,
                               bool preservarSujeito);

    // The operator whose card was tapped, once.
    static std::optional<int> ConsumirPedidoSeguir();

    // A panel covers the battle.
    static bool BloqueiaMapa();

    // In overlay units from the top left.
    static Rect AreaMinimapa();
    static bool ContemInterface(Vec2 point);

    // Tells whether the detailed scoreboard was open.
    static bool FecharPlacar();
    static void AbrirPlacarParaCaptura();
    static void FecharPlacarParaCaptura() { FecharPlacar(); }

    static void Reset();
};

}  // namespace kvr
