// The squad screen: the five lanes of a profile, the selected lane's operator, the team doctrine.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "client/ui-toolkit/text/vocabulary.h"
#include "contract/perfil.h"

namespace kvr {

class EquipeUI {
public:
    static constexpr const auto& Rotas = kvr::Rotas;

    // A null profile shows an empty squad. Only the store's own profile is ever saved, so a
    // training squad changes in memory alone. The selected lane stays as it was.
    void Abrir(std::shared_ptr<PerfilDto> perfilAtual);
    void Fechar() { Aberto = false; }

    // True when the player goes back.
    bool Desenhar();

    // False, and nothing changes, unless the name is exactly a lane's.
    bool SelecionarRota(std::string_view rota);
    bool SelecionarRotaParaCaptura(std::string_view rota) { return SelecionarRota(rota); }
    std::string_view RotaSelecionada() const { return Rotas[selectedRoute]; }

    // Null until the screen is first opened.
    const std::shared_ptr<PerfilDto>& Perfil() const { return perfil; }

    bool Aberto = false;

    // The player's requests, which last until the next Desenhar or Abrir.
    std::string RotaParaEditar;
    bool PediuPartida = false;

private:
    std::shared_ptr<PerfilDto> perfil;
    int selectedRoute = 0;
};

}  // namespace kvr
