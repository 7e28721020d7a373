// From the choice of a mode to a place in the queue.

#include "client/core/driver/flow_steps.h"
#include "client/core/driver/match_driver.h"
#include "client/core/stores/perfil_store.h"
#include "platform/app/log.h"
#include "sim/content/team_build_codec.h"

namespace kvr {
namespace {

// Training may field any operator.
void BenchLockedOperators(ModoPartida modo) {
    // Modes other than training accept only unlocked operators, so the stored squad is put right
    // before it is shown or sent.
    if (modo != ModoPartida::Treino) PerfilStore::GarantirElencoDesbloqueado();
}

}  // namespace

// False while an entry routine runs, its overlay is active or the first profile sync is still
// under way, so two flows never work on the same entry.
bool MatchDriver::MayStartSearch() const {
    return !rotinaDeEntrada && !entradaPartida.Ativa() && !rotinaDePerfilInicial;
}

void MatchDriver::BuscarPartida() {
    if (!MayStartSearch()) return;
    // A match that was put aside takes precedence: the player goes back to it and no new search
    // begins.
    if (partidaRecolhida) return RetornarAPartidaAtiva();
    seletorDeModo.Abrir(modoEmBusca);
}

// Closes the other screens, shows the entry overlay and starts the online flow. The check is
// repeated because the state may have changed while the mode selector was open.
void MatchDriver::ConfirmarBusca(ModoPartida modo) {
    if (!MayStartSearch()) return;
    seletorDeModo.Fechar();
    editorDeBuild.Fechar();
    equipe.Fechar();
    catalogo.Fechar();
    conta.Fechar();
    temporada.Fechar();
    amigos.Fechar();
    configuracoes.Fechar();
    onboardingAberto = false;
    // Must be off before the search, or the training roster rule would stay in force for the squad
    // of another mode.
    SetEditingTrainingSquad(false);
    if (partidaRecolhida) return RetornarAPartidaAtiva();

    modoEmBusca = modo;
    BenchLockedOperators(modo);
    emMenu = true;
    OpenEntryOverlay(ProfileInPlay(), modo);
    routines.Start(FluxoDeEntradaOnline(), rotinaDeEntrada);
}

// Every entry starts here, free of what the last one left behind.
void MatchDriver::OpenEntryOverlay(std::shared_ptr<PerfilDto> profile, ModoPartida modo) {
    modoEmBusca = modo;
    cancelarEntrada = false;
    conflictMetAtLaunch = false;
    avisoDePartida.clear();
    entradaPartida.Iniciar(std::move(profile), modo);
}

// Runs the entry in a fixed order: server address, session, profile sync, queue. Each step needs
// the one before it, and the first to fail ends the flow with its own reason on the overlay.
Routine MatchDriver::FluxoDeEntradaOnline() {
    if (!ServerConfigured()) {
        Log::Error("[KVR] endpoint de matchmaking não configurado.");
        co_return FailEntry(FalhaDeEntradaPartida::Configuracao);
    }
    SessionWork work;
    co_await OpenSession(*matchmaking, work);
    if (!work.session) {
        Log::Warning("[KVR] sessão convidada indisponível: " + work.error);
        co_return FailEntry(FalhaDeEntradaPartida::Conexao);
    }

    bool synced = false;
    co_await SyncProfileWithRelogin(work, synced);
    if (!synced) {
        Log::Warning("[KVR] perfil não sincronizado: " + work.error);
        co_return FailEntryOnProfile();
    }
    NoteProfileOutcome(synced, work.error);

    // The server's copy may have replaced the squad.
    BenchLockedOperators(modoEmBusca);
    // The overlay was opened with the profile from before the sync, so it is started again with
    // the one now in play.
    entradaPartida.Iniciar(ProfileInPlay(), modoEmBusca);
    co_await JoinQueue(work);
}

// `work` belongs to the calling coroutine, which awaits this one and so keeps it alive.
Routine MatchDriver::JoinQueue(SessionWork& work) {
    // Team and mode are fixed before the first attempt, so a repeat after a new login enters with
    // the same ones.
    const std::string sealedTeam = TeamBuildCodec::Gravar(TimeDoJogador());
    const std::string mode = ModoPartidaRules::Codigo(modoEmBusca);
    std::optional<api::Receipt> receipt;
    // Captures `work` by reference, so the second attempt reads the session that WithOneRelogin
    // has just put there and not the refused one.
    const auto join = [&] {
        return matchmaking->Entrar(*work.session, sealedTeam, mode, StoreIn(receipt),
                                   StoreIn(work.error));
    };
    co_await WithOneRelogin(*matchmaking, work, &MatchmakingClient::UltimoIngressoNaoAutorizado,
                            join);
    if (!receipt) {
        Log::Warning("[KVR] fila recusada: " + work.error);
        // A full server gets its own reason; other refusals are shown as a queue failure.
        co_return FailEntry(matchmaking->UltimoIngressoSemCapacidade()
                                ? FalhaDeEntradaPartida::Capacidade
                                : FalhaDeEntradaPartida::Fila);
    }
    co_await ConcluirEntradaPorRecibo(*receipt);
}

void MatchDriver::FailEntry(FalhaDeEntradaPartida reason) {
    using enum FalhaDeEntradaPartida;
    // These reasons would not go away by trying again, so the overlay offers no retry. A lost
    // connection or a full server does offer one.
    const bool isFinal = reason == Configuracao || reason == Replay || reason == Integridade;
    entradaPartida.Falhar(reason, /*podeTentar=*/!isFinal);
}

void MatchDriver::TratarAcaoDaEntrada(AcaoDeEntradaPartida acao) {
    switch (acao) {
        // Only raises a flag; the running routine is not stopped here.
        case AcaoDeEntradaPartida::Cancelar: cancelarEntrada = true; return;
        case AcaoDeEntradaPartida::TentarNovamente: return TentarEntradaNovamente();
        case AcaoDeEntradaPartida::Voltar: return VoltarAoLobby();
        case AcaoDeEntradaPartida::UsarPerfilDaConta: return ResolverConflitoDePerfil(false);
        case AcaoDeEntradaPartida::UsarPerfilDesteAparelho: return ResolverConflitoDePerfil(true);
        case AcaoDeEntradaPartida::Nenhuma: return;
    }
}

void MatchDriver::TentarEntradaNovamente() {
    // The overlay and the routine are ended first, because BuscarPartida does nothing while
    // MayStartSearch finds either of them active.
    entradaPartida.Encerrar();
    rotinaDeEntrada.Stop();
    cancelarEntrada = false;
    // The retry depends on where the entry failed. A conflict met at launch repeats the first
    // profile sync, an existing receipt leads back to its match, and only without either does the
    // mode selection open again.
    if (conflictMetAtLaunch) return TentarPerfilInicialNovamente();
    if (reciboDaPartida) return RetornarAPartidaAtiva();
    BuscarPartida();
}

// The flag and the progression system's switch must change together, so both are set only through
// here.
void MatchDriver::SetEditingTrainingSquad(bool editing) {
    editandoEquipeDeTreino = editing;
    ProgressionSystem::TrainingRosterEnabled = editing;
}

void MatchDriver::AbrirEquipeDeTreino() {
    // Training edits a copy, made when none exists yet, so its squad never changes the stored
    // profile.
    if (!perfilDeTreino) perfilDeTreino = std::make_shared<PerfilDto>(*PerfilStore::Atual());
    seletorDeModo.Fechar();
    SetEditingTrainingSquad(true);
    equipe.Abrir(perfilDeTreino);
}

void MatchDriver::VoltarDaEquipeDeTreino() {
    // The screens close before the training roster is switched off, so neither is left open under
    // the ordinary rules.
    equipe.Fechar();
    editorDeBuild.Fechar();
    SetEditingTrainingSquad(false);
    seletorDeModo.Abrir(ModoPartida::Treino);
}

}  // namespace kvr
