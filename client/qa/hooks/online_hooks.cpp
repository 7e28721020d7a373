// The driver's capture hooks that work the online flows, fake their failures and watch them.

#include "client/core/driver/match_driver.h"
#include "client/core/stores/perfil_store.h"
#include "client/match-ui/results/resultado_ui.h"

namespace kvr {

// Confirms a search with the mode already chosen, so no mode chooser has to be worked first.
void MatchDriver::IniciarBuscaParaCaptura() {
    ConfirmarBusca(ModoPartida::Casual);
}

void MatchDriver::IniciarTreinoParaCaptura() {
    ConfirmarBusca(ModoPartida::Treino);
}

bool MatchDriver::TemPartidaAtivaParaCaptura() const {
    return reciboDaPartida.has_value();
}

void MatchDriver::RetomarPartidaAtivaParaCaptura() {
    RetornarAPartidaAtiva();
}

EtapaEntradaPartida MatchDriver::EtapaEntradaParaCaptura() const {
    return entradaPartida.Etapa();
}

// Raises a flag and stops nothing itself. Outside the searching stage the flag is left alone.
void MatchDriver::CancelarBuscaParaCaptura() {
    if (entradaPartida.Etapa() == EtapaEntradaPartida::Buscando) cancelarEntrada = true;
}

// Without a receipt to return to, a retry asks for the mode again.
bool MatchDriver::TentarFalhaNovamenteParaCaptura() {
    TentarEntradaNovamente();
    // Searching counts only with a routine behind it, since the stage alone could be shown with
    // nothing running.
    const bool searching =
        entradaPartida.Etapa() == EtapaEntradaPartida::Buscando && rotinaDeEntrada;
    return searching || seletorDeModo.Aberto;
}

// The menu showing isn't enough: no entry, no entry routine and no match may be left either.
bool MatchDriver::LobbyLimpoParaCaptura() const {
    return emMenu && !entradaPartida.Ativa() && !rotinaDeEntrada && !match;
}

// While the routine runs, both this and the failure test below are false, so a caller that polls
// them can tell waiting from an answer.
bool MatchDriver::PerfilInicialProntoParaCaptura() const {
    return !rotinaDePerfilInicial && perfilInicialPronto;
}

bool MatchDriver::PerfilInicialFalhouParaCaptura() const {
    return !rotinaDePerfilInicial && !perfilInicialPronto && !falhaDoPerfilInicial.empty();
}

// The entry is begun before it is failed, so that the failure belongs to a casual entry of the
// current profile, and it is marked as one that can be tried again.
void MatchDriver::FailEntryForCapture(FalhaDeEntradaPartida reason) {
    entradaPartida.Iniciar(PerfilStore::Atual(), ModoPartida::Casual);
    entradaPartida.Falhar(reason, /*podeTentar=*/true);
    emMenu = true;
}

void MatchDriver::MostrarFalhaDeConexaoParaCaptura() {
    FailEntryForCapture(FalhaDeEntradaPartida::Conexao);
}

void MatchDriver::MostrarConflitoDePerfilParaCaptura() {
    FailEntryForCapture(FalhaDeEntradaPartida::Perfil);
}

void MatchDriver::MostrarFalhaDeCredencialParaCaptura() {
    onboardingAberto = false;
    conta.Fechar();
    catalogo.Fechar();
    CloseSquadForCapture();
    entradaPartida.Encerrar();

    // Forgotten, not stopped.
    rotinaDeEntrada = {};
    rotinaDePerfilInicial = {};

    // An empty handle, a profile that isn't ready and a text that isn't empty are together what
    // PerfilInicialFalhouParaCaptura tests; without the text it would answer false.
    perfilInicialPronto = false;
    falhaDoPerfilInicial = "Cofre seguro indisponível.";
    falhaSeguraDoPerfilInicial = true;
    forcarPerfilIndisponivelParaCaptura = true;
    emMenu = true;
}

// No contract on offer counts as success, as there is nothing to open.
bool MatchDriver::AbrirContratoAposResultadoParaCaptura() {
    if (!ResultadoUI::ContratoDisponivel()) return true;
    VoltarAoLobby();
    catalogo.Abrir();
    return emMenu && catalogo.Aberto;
}

bool MatchDriver::ReplayTransmitidoParaCaptura() const {
    return replayPlayback && replayPlayback->StreamComplete();
}

// Jumps to the newest tick received so far, so it has to be called again as more arrives. Once the
// stream is complete it leaves the position alone.
void MatchDriver::AcelerarTransmissaoParaCaptura() {
    if (!replayPlayback || replayPlayback->StreamComplete()) return;
    replayPlayback->SeekForQa(replayPlayback->AvailableUntilTick());
}

// Returns -1 without a playback, which no real position gives. The cast comes before the division,
// so tick 45 at 30 ticks a second is 1.5 and not 1.
float MatchDriver::SegundosReplayParaCaptura() const {
    if (!replayPlayback) return -1;
    return static_cast<float>(replayPlayback->Tick()) / replayPlayback->TicksPerSecond();
}

// A stream holds nothing beyond what the server has released, so these two have nowhere to skip to.
bool MatchDriver::AvancarReplayAteCombateParaCaptura() {
    return false;
}

void MatchDriver::AvancarReplayAteResultadoParaCaptura() {}

}  // namespace kvr
