// The screen on which the player prepares one lane: its operator, and the build that the operator
// takes into the match. It edits in place the profile that it was opened on.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "client/ui-toolkit/command-deck/deck_controls.h"
#include "contract/perfil.h"

namespace kvr {

class BuildEditorUI {
public:
    enum class Aba { Operador, Modulos, Equipamentos, Personalidade, Fases, Estrategia, Protocolo };
    static constexpr int TabCount = 7;

    // Neither applies nor saves. Without `persistirAlteracoes` no change is ever saved.
    void Abrir(std::shared_ptr<PerfilDto> perfilAlvo, std::string rotaAlvo,
               bool persistirAlteracoes);
    void Fechar() { Aberto = false; }

    // True when the player leaves by the back or the return button.
    bool Desenhar();

    // Writes the operator and the open build into the lane's choice.
    void Confirmar() { Aplicar(); }

    bool ConsumirPedidoBiblioteca();

    // Follows the lane's choice after the library has changed the profile.
    void RecarregarSelecao();

    // Ignores an index that is no tab.
    void TrocarAba(int indice);

    void PrepararFaseParaCaptura();
    void RolarGatilhosParaCaptura(bool fim);
    void MostrarModuloParaCaptura();
    void MostrarItemParaCaptura();

    const std::shared_ptr<PerfilDto>& PerfilAtual() const { return perfil; }
    const std::string& RotaAtual() const { return rota; }
    bool PersistirAlteracoes() const { return persistir; }

    bool Aberto = false;
    std::shared_ptr<PerfilDto> perfil;
    std::string rota;
    bool persistir = true;

private:
    friend struct QaAccess;

    void Aplicar();
};

}  // namespace kvr
