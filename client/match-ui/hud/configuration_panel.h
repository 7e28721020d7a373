// The doctrines, modules and phase that an operator was playing by, and the panel that explains
// them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "contract/replay_configuracao.h"
#include "platform/math/rect.h"

namespace kvr {

class ReplayEventIndex;

class ReplayConfiguracaoUI {
public:
    struct Leitura {
        ReplayConfiguracao Configuracao;
        int Tique = 0;  // when it was recorded
        int Tps = 1;
        std::string Operador;
        std::string ChaveRetrato;
    };

    // The newest readable configuration up to the tick. Asking about another match than before
    // closes the panel.
    static std::optional<Leitura> Consultar(const ReplayEventIndex& eventos, int ator, int tique,
                                            int tps, std::string_view nome,
                                            std::string_view chaveRetrato);

    static bool Aberta();
    static void Fechar();

    // A line at the foot of the rectangle; all of it is the button "hud-configuration".
    static void DesenharAcesso(const Rect& rect, const std::optional<Leitura>& leitura);

    // The panel, while it is open; its button is "configuration-close".
    static void Desenhar();
};

}  // namespace kvr
