// The mode chooser: the last screen before a search.
#pragma once

#include <array>

#include "contract/modo_partida.h"

namespace kvr {

enum class AcaoModoPartida { Nenhuma, Voltar, EditarTreino, Confirmar };

class ModoPartidaUI {
public:
    // The modes that a player can start alone, in the order of their rows.
    static constexpr std::array<ModoPartida, 3> Modos = {ModoPartida::Treino, ModoPartida::Casual,
                                                         ModoPartida::Ranqueada};

    // Any other mode preselects Casual.
    void Abrir(ModoPartida selecionado);
    void Fechar() { Aberto = false; }
    AcaoModoPartida Desenhar();

    bool Aberto = false;
    ModoPartida Selecionado = ModoPartida::Casual;
};

}  // namespace kvr
