// The overlay that covers the screen from a confirmed search until the match shows, or fails to.
#pragma once

#include <memory>
#include <string_view>

#include "contract/modo_partida.h"
#include "contract/perfil.h"

namespace kvr {

enum class EtapaEntradaPartida { Inativa, Buscando, Confirmada, Preparando, Falha };

enum class FalhaDeEntradaPartida {
    Conexao,
    Configuracao,
    Perfil,
    Fila,
    Replay,
    Integridade,
    Capacidade,
};

enum class AcaoDeEntradaPartida {
    Nenhuma,
    Cancelar,
    TentarNovamente,
    Voltar,
    UsarPerfilDaConta,
    UsarPerfilDesteAparelho,
};

// It knows nothing of the network: the entry flows move it from stage to stage.
class EntradaPartidaUI {
public:
    // A null profile shows an empty squad.
    void Iniciar(std::shared_ptr<const PerfilDto> atual, ModoPartida selecionado);
    void Confirmar();
    void Preparar(float valor);  // from 0 to 1
    void Falhar(FalhaDeEntradaPartida motivo, bool podeTentar);
    void Encerrar();

    AcaoDeEntradaPartida Desenhar() const;

    EtapaEntradaPartida Etapa() const { return etapa; }
    bool Ativa() const { return etapa != EtapaEntradaPartida::Inativa; }
    ModoPartida Modo() const { return modo; }
    float Progresso() const { return progresso; }
    FalhaDeEntradaPartida Falha() const { return falha; }
    bool PodeTentarNovamente() const { return podeTentarNovamente; }

    // Of the text that explains the failure.
    std::string_view ChaveDaFalha() const;

private:
    std::shared_ptr<const PerfilDto> perfil;
    float progresso = 0;
    FalhaDeEntradaPartida falha = FalhaDeEntradaPartida::Conexao;
    bool podeTentarNovamente = false;
    ModoPartida modo = ModoPartida::Casual;
    EtapaEntradaPartida etapa = EtapaEntradaPartida::Inativa;
};

}  // namespace kvr
