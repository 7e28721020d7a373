// What the player picks on the result screen of a finished match.
#pragma once

#include <string>

namespace kvr {

enum class AcaoDeResultado { Nenhuma, AjustarEquipe, NovaPartida, Catalogo, Lobby, ReverPartida };

struct EscolhaDeResultado {
    AcaoDeResultado Acao = AcaoDeResultado::Nenhuma;
    std::string Rota;  // with AjustarEquipe: the lane whose build to edit, if any

    bool operator==(const EscolhaDeResultado&) const = default;
};

}  // namespace kvr
