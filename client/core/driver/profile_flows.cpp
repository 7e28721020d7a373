// Bringing the device's profile in step with the account's, and settling a conflict between them.

#include "client/core/driver/flow_steps.h"
#include "client/core/driver/match_driver.h"
#include "client/core/stores/perfil_store.h"
#include "client/ui-toolkit/text/textos.h"
#include "platform/app/log.h"

namespace kvr {

// Synchronises the stored profile with the account and records the outcome in the ready flag, the
// failure text and the credential flag. A running or finished synchronisation blocks another
// start. A conflict is shown as a failed entry on the overlay; ResolverConflitoDePerfil then
// applies the chosen side and either repeats the launch synchronisation or goes on to the search.
// Screens open on a replaced profile are reopened on the new one.
void MatchDriver::StartProfileSync() {
    if (rotinaDePerfilInicial || perfilInicialPronto || !ServerConfigured()) return;
    routines.Start(SincronizarPerfilAoAbrir(), rotinaDePerfilInicial);
}

void MatchDriver::TentarPerfilInicialNovamente() {
    if (rotinaDePerfilInicial || perfilInicialPronto || !ServerConfigured()) return;
    // The old failure is cleared first, so it does not stay on record while the new attempt runs.
    falhaDoPerfilInicial.clear();
    falhaSeguraDoPerfilInicial = false;
    StartProfileSync();
}

Routine MatchDriver::SincronizarPerfilAoAbrir() {
    SessionWork work;
    bool synced = false;
    co_await OpenSession(*matchmaking, work);
    if (work.session) co_await SyncProfileWithRelogin(work, synced);
    NoteProfileOutcome(synced, work.error);
    // Remembers where the conflict came from. After a launch conflict the resolution repeats the
    // synchronisation; after one met in a search it resumes that search.
    conflictMetAtLaunch = !synced && work.session && matchmaking->UltimoPerfilEmConflito();
    if (synced) {
        co_await NoteActiveMatch(*work.session);
        co_return;
    }

    Log::Warning("[KVR] perfil inicial indisponível: " + work.error);
    // The lobby's retry would only conflict again.
    if (conflictMetAtLaunch && !entradaPartida.Ativa() && !match) {
        // The overlay has to be started before FailEntryOnProfile can put a failure on it. An
        // entry already active or a match in place is left alone.
        entradaPartida.Iniciar(PerfilStore::Atual(), modoEmBusca);
        FailEntryOnProfile();
    }
}

Routine MatchDriver::SyncProfileWithRelogin(SessionWork& work, bool& synced) {
    // Holding the old pointer keeps that object alive, so its address cannot be reused and the
    // later comparison reliably tells a replaced profile from the same one.
    const std::shared_ptr<PerfilDto> previous = PerfilStore::Atual();
    const auto sync = [&] {
        return matchmaking->SincronizarPerfil(*work.session, SetFlag(synced), StoreIn(work.error));
    };
    co_await WithOneRelogin(*matchmaking, work, &MatchmakingClient::UltimoPerfilNaoAutorizado,
                            sync);
    // Runs after success and failure alike; it does nothing if the stored pointer has not changed.
    ReopenScreensOnStoredProfile(previous);
}

Routine MatchDriver::NoteActiveMatch(api::Session session) {
    std::optional<api::Receipt> active;
    std::string error;
    co_await matchmaking->ConsultarPartidaAtiva(session, StoreIn(active), StoreIn(error));
    if (!error.empty()) Log::Warning("[KVR] partida ativa indisponível: " + error);

    // A challenge can be entered meanwhile, and then holds its own receipt.
    if (rotinaDeEntrada || replayPlayback) co_return;
    if (active && active->interrupted) {
        avisoDePartida = Textos::T("match.interrupted");
        // Without a receipt RetornarAPartidaAtiva has no server match to return to, so only the
        // notice remains.
        active.reset();
    }
    reciboDaPartida = active;
}

void MatchDriver::ResolverConflitoDePerfil(bool usarDesteAparelho) {
    if (rotinaDePerfilInicial || !ServerConfigured()) return;
    entradaPartida.Encerrar();
    // The outcome is open again until the flow ends, so the earlier verdict is withdrawn before
    // the routine starts.
    perfilInicialPronto = false;
    falhaDoPerfilInicial.clear();
    falhaSeguraDoPerfilInicial = false;
    routines.Start(FluxoDeResolucaoDePerfil(usarDesteAparelho), rotinaDePerfilInicial);
}

Routine MatchDriver::FluxoDeResolucaoDePerfil(bool usarDesteAparelho) {
    const std::shared_ptr<PerfilDto> previous = PerfilStore::Atual();
    bool resolved = false;
    std::string error;
    co_await matchmaking->ResolverConflitoPerfil(usarDesteAparelho, SetFlag(resolved),
                                                 StoreIn(error));
    ReopenScreensOnStoredProfile(previous);
    if (resolved && conflictMetAtLaunch) {
        // Awaited in place instead of started as a new routine, because rotinaDePerfilInicial
        // already holds this flow.
        co_await SincronizarPerfilAoAbrir();
        co_return;
    }

    NoteProfileOutcome(resolved, error);
    if (resolved) {
        rotinaDePerfilInicial = {};  // no search starts while this is set
        co_return ConfirmarBusca(modoEmBusca);
    }
    Log::Warning("[KVR] conflito de perfil não resolvido: " + error);
    // ResolverConflitoDePerfil closed the overlay, so it is started again to carry the failure.
    entradaPartida.Iniciar(PerfilStore::Atual(), modoEmBusca);
    FailEntryOnProfile();
}

void MatchDriver::NoteProfileOutcome(bool ready, const std::string& error) {
    // The three fields change together: success clears the text and the credential flag, so no
    // earlier failure outlives it.
    perfilInicialPronto = ready;
    falhaDoPerfilInicial = ready ? "" : error;
    falhaSeguraDoPerfilInicial = !ready && matchmaking->UltimaFalhaDeCredencial();
}

void MatchDriver::FailEntryOnProfile() {
    // A conflict is reported as a profile failure; any other cause counts as a connection failure.
    FailEntry(matchmaking->UltimoPerfilEmConflito() ? FalhaDeEntradaPartida::Perfil
                                                    : FalhaDeEntradaPartida::Conexao);
}

// Adopting the server's copy replaces the stored profile; edits to the old one would be lost.
void MatchDriver::ReopenScreensOnStoredProfile(const std::shared_ptr<PerfilDto>& previous) {
    // The training squad edits its own profile, so a change of the stored one does not concern it.
    if (PerfilStore::Atual() == previous || editandoEquipeDeTreino) return;
    // An open editor is reopened on the same lane; otherwise the empty lane reopens the squad
    // alone.
    if (equipe.Aberto) OpenSquad(editorDeBuild.Aberto ? editorDeBuild.rota : "");
    if (LibraryOpen()) AbrirBibliotecaVisual();
}

}  // namespace kvr
