/*
 * Holds the stage of a match entry and picks the panel that shows it. Iniciar comes first, since
 * it sets the profile and mode that the later stages draw; the other setters change only the stage
 * and its details. Desenhar alters nothing and hands the player's choice back to the caller, who
 * has to act on it.
 */
#include "client/menus/entrada_partida_ui.h"

#include "base/numbers.h"
#include "client/menus/entry_panels.h"
#include "client/ui-toolkit/command-deck/deck_art.h"

namespace kvr {
namespace {

constexpr float ProgressOnceConfirmed = 0.58f;

}  // namespace

// The reset clears the progress and failure of an earlier attempt. The profile comes by value, so
// it holds its own reference through the reset.
void EntradaPartidaUI::Iniciar(std::shared_ptr<const PerfilDto> atual, ModoPartida selecionado) {
    *this = {};
    perfil = std::move(atual);
    modo = selecionado;
    etapa = EtapaEntradaPartida::Buscando;
}

void EntradaPartidaUI::Confirmar() {
    progresso = ProgressOnceConfirmed;
    etapa = EtapaEntradaPartida::Confirmada;
}

// Values outside the range are clamped, so 1.4 becomes 1. The new value replaces the 0.58 of
// Confirmar even when it is smaller.
void EntradaPartidaUI::Preparar(float valor) {
    progresso = Clamp01(valor);
    etapa = EtapaEntradaPartida::Preparando;
}

// The profile stays, because the failure panels still draw the squad.
void EntradaPartidaUI::Falhar(FalhaDeEntradaPartida motivo, bool podeTentar) {
    progresso = 0;
    falha = motivo;
    podeTentarNovamente = podeTentar;
    etapa = EtapaEntradaPartida::Falha;
}

// The mode and the failure reason keep their last values until the next Iniciar.
void EntradaPartidaUI::Encerrar() {
    perfil.reset();
    progresso = 0;
    podeTentarNovamente = false;
    etapa = EtapaEntradaPartida::Inativa;
}

std::string_view EntradaPartidaUI::ChaveDaFalha() const {
    switch (falha) {
        case FalhaDeEntradaPartida::Configuracao: return "fila.falhaConfiguracao";
        case FalhaDeEntradaPartida::Perfil: return "fila.falhaPerfil";
        case FalhaDeEntradaPartida::Fila: return "fila.falhaFila";
        case FalhaDeEntradaPartida::Replay: return "fila.falhaReplay";
        case FalhaDeEntradaPartida::Integridade: return "fila.falhaIntegridade";
        case FalhaDeEntradaPartida::Capacidade: return "fila.falhaCapacidade";
        default: return "fila.falhaConexao";
    }
}

AcaoDeEntradaPartida EntradaPartidaUI::Desenhar() const {
    if (!Ativa() || !DeckArt::Ready()) return AcaoDeEntradaPartida::Nenhuma;
    // The contest holds a reference to the profile, so this stand-by must live until the panel is
    // drawn.
    const PerfilDto nobody;
    const entry::Contest contest{.perfil = perfil ? *perfil : nobody, .modo = modo};

    if (etapa == EtapaEntradaPartida::Buscando) return entry::DesenharBuscaAprovada(contest);
    if (etapa != EtapaEntradaPartida::Falha) {
        const bool preparing = etapa == EtapaEntradaPartida::Preparando;
        entry::DesenharConfirmacaoAprovada(
            contest, preparing ? "fila.preparando" : "fila.confirmada", progresso);
        return AcaoDeEntradaPartida::Nenhuma;
    }
    // Tested before podeTentarNovamente: a profile conflict offers its own choices, whether or not
    // a retry is allowed.
    if (falha == FalhaDeEntradaPartida::Perfil) return entry::DesenharConflitoAprovado(contest);
    return podeTentarNovamente ? entry::DesenharFalhaRetentavelAprovada(contest, ChaveDaFalha())
                               : entry::DesenharFalhaFinalAprovada(contest, ChaveDaFalha());
}

}  // namespace kvr
