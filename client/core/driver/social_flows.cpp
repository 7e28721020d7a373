// The flows behind the season, friends and catalogue screens.

#include "base/text.h"
#include "client/core/driver/flow_steps.h"
#include "client/core/driver/match_driver.h"
#include "client/core/stores/conta_local_store.h"
#include "client/core/stores/perfil_store.h"
#include "client/core/stores/privacy_store.h"
#include "platform/app/log.h"
#include "sim/content/team_build_codec.h"

namespace kvr {
namespace {

// CarregarAmigos treats a public codename with this start as a placeholder that the local codename
// may replace.
constexpr std::string_view TemporaryCodenamePrefix = "KVR-";
constexpr const char* NoSocialServer = "Servidor social não configurado.";

// A friends action brings back at most one of the records.
struct SocialAnswer {
    std::optional<api::PublicPlayer> player;
    std::optional<api::Social> snapshot;
    std::optional<api::Challenge> challenge;
    // A report brings back no record, so this flag is the only sign that it went through.
    bool reported = false;
    // Shown only when there is neither a player nor a snapshot, so an error beside a snapshot
    // stays hidden.
    std::string error;
};

// The answer is filled by reference while the request runs, so the caller has to keep it alive
// until the await ends. The routines below hold it in their own coroutine frame.
Routine LoadSnapshot(MatchmakingClient& client, SocialAnswer& answer) {
    return client.ObterSocial(StoreIn(answer.snapshot), StoreIn(answer.error));
}

// Success stores a fresh snapshot over the one already in the answer. A failure fills only the
// error, so an earlier snapshot can still be shown.
Routine PublishCodename(MatchmakingClient& client, SocialAnswer& answer) {
    return client.AtualizarPerfilSocial(ContaLocalStore::Atual().Codinome, /*hidePresence=*/false,
                                        "available", StoreIn(answer.snapshot),
                                        StoreIn(answer.error));
}

// Not a coroutine itself: it picks one request by the kind of action and hands back the client's
// routine. Which field of the answer gets filled depends on that kind, and ExecutarAcaoAmigos
// decides its next step from it.
Routine RequestFor(MatchmakingClient& client, const AcaoAmigos& acao, SocialAnswer& answer) {
    // For a search or a friend request the id is the codename and the short code, a line each.
    const std::vector<std::string> lines = Split(acao.Id, '\n');
    // An id of "Ana\n1234" gives the codename "Ana" and the code "1234"; "Ana" alone leaves the
    // code empty.
    const std::string& codename = lines[0];
    const std::string code = lines.size() > 1 ? lines[1] : "";
    // A lambda, so the current profile is dereferenced and its team encoded only for the challenge
    // actions. The others do not need a profile.
    const auto team = [] { return TeamBuildCodec::Gravar(TeamOf(*PerfilStore::Atual())); };
    const auto snapshot = StoreIn(answer.snapshot);
    const auto challenge = StoreIn(answer.challenge);
    const auto error = StoreIn(answer.error);

    using enum TipoAcaoAmigos;
    switch (acao.Tipo) {
        case Buscar: return client.BuscarJogador(codename, code, StoreIn(answer.player), error);
        case Adicionar: return client.EnviarSolicitacao(codename, code, snapshot, error);
        // Accepting and refusing share one request; the comparison is true only for accepting. The
        // two challenge answers below work the same way.
        case AceitarSolicitacao:
        case RecusarSolicitacao:
            return client.ResponderSolicitacao(acao.Id, acao.Tipo == AceitarSolicitacao, snapshot,
                                               error);
        case Remover: return client.RemoverAmigo(acao.Id, snapshot, error);
        case Bloquear: return client.Bloquear(acao.Id, snapshot, error);
        case Denunciar:
            return client.Denunciar(acao.Id, "Perfil ou codinome inadequado",
                                    SetFlag(answer.reported), error);
        case Desafiar:
            return client.CriarDesafio(acao.Id, team(), acao.Laboratorio, challenge, error);
        case AceitarDesafio:
        case RecusarDesafio:
            return client.ResponderDesafio(acao.Id, acao.Tipo == AceitarDesafio, team(), challenge,
                                           error);
        // A kind without a request of its own just refreshes the list.
        default: return LoadSnapshot(client, answer);
    }
}

// The order decides what wins: a search result, then the list, and the error only when both are
// absent.
void Show(const SocialAnswer& answer, AmigosUI& screen) {
    if (answer.player) return screen.ReceberBusca(*answer.player);
    if (answer.snapshot) return screen.Receber(*answer.snapshot);
    screen.Falhar(answer.error);
}

}  // namespace

void MatchDriver::AbrirTemporada() {
    // The handle counts as set while a request runs, so opening the screen again does not send a
    // second one.
    if (rotinaDeTemporada) return;
    // The screen opens before the server check, so that the failure below appears on it.
    temporada.Abrir();
    if (!ServerConfigured()) return temporada.Falhar("Servidor competitivo não configurado.");
    routines.Start(matchmaking->ObterTemporada(
                       [this](const api::SeasonOverview& season) { temporada.Receber(season); },
                       [this](const std::string& error) { temporada.Falhar(error); }),
                   rotinaDeTemporada);
}

void MatchDriver::AbrirAmigos() {
    // The age check comes before everything else: a player who is not an adult gets the privacy
    // screen, and no friends request is started.
    if (!PrivacyStore::IsAdult()) {
        AbrirPrivacidade();
        privacy.Message = "Amizades e convites estão desativados para jogadores de 16–17 anos.";
        return;
    }
    if (rotinaSocial) return;
    amigos.Abrir();
    if (!ServerConfigured()) return amigos.Falhar(NoSocialServer);
    routines.Start(CarregarAmigos(), rotinaSocial);
}

// Loads the list and settles which codename counts when the server and this device disagree. The
// screen is filled only after that, so it shows the snapshot that came back from publishing, if
// there is one.
Routine MatchDriver::CarregarAmigos() {
    SocialAnswer answer;
    co_await LoadSnapshot(*matchmaking, answer);
    if (answer.snapshot && answer.snapshot->self) {
        const std::string publicName = answer.snapshot->self->codename;
        const bool differs = publicName != ContaLocalStore::Atual().Codinome;
        // With "Lobo" on this device and "KVR-77" on the server, "Lobo" is published. With
        // "Raposa" on the server, the device takes over "Raposa" instead.
        if (differs && publicName.starts_with(TemporaryCodenamePrefix)) {
            co_await PublishCodename(*matchmaking, answer);
        } else if (differs) {
            ContaLocalStore::Renomear(publicName);
        }
    }
    Show(answer, amigos);
}

// Touches no screen, so a failure is only logged. While the public codename is still a temporary
// one, CarregarAmigos tries to publish again.
Routine MatchDriver::SincronizarCodinomePublico() {
    SocialAnswer answer;
    co_await PublishCodename(*matchmaking, answer);
    if (!answer.snapshot) Log::Warning("[KVR] codinome público pendente: " + answer.error);
}

void MatchDriver::TratarAcaoAmigos(const AcaoAmigos& acao) {
    if (acao.Tipo == TipoAcaoAmigos::Nenhuma) return;
    // Going back is handled before the server check, so the screen can be closed without a server.
    if (acao.Tipo == TipoAcaoAmigos::Voltar) return amigos.Fechar();
    if (!ServerConfigured()) return amigos.Falhar(NoSocialServer);
    // Entering uses the list already on the screen, so it does not wait for a running request. The
    // other actions are dropped while one runs.
    if (acao.Tipo == TipoAcaoAmigos::EntrarDesafio) return EnterListedChallenge(acao.Id);
    if (rotinaSocial) return;
    amigos.Processando();
    routines.Start(ExecutarAcaoAmigos(acao), rotinaSocial);
}

// Takes the action by value: the routine outlives the call that started it, and the copy in its
// frame is what RequestFor reads.
Routine MatchDriver::ExecutarAcaoAmigos(AcaoAmigos acao) {
    SocialAnswer answer;
    co_await RequestFor(*matchmaking, acao, answer);

    // The host enters from the list, which a new challenge must first reach.
    const bool hosting = acao.Tipo == TipoAcaoAmigos::Desafiar;
    if (answer.reported || (answer.challenge && hosting)) {
        co_await LoadSnapshot(*matchmaking, answer);
    }
    // Reached after answering a challenge, or when a host's reload failed. A challenge that
    // already has a match leads straight into it; one without a match, such as a refused one,
    // falls back to loading the list.
    if (answer.challenge && !answer.snapshot) {
        if (answer.challenge->match) co_return EnterChallenge(*answer.challenge->match);
        co_await LoadSnapshot(*matchmaking, answer);
    }
    Show(answer, amigos);
}

void MatchDriver::EnterListedChallenge(std::string_view challengeId) {
    if (amigos.Dados) {
        for (const api::Challenge& challenge : amigos.Dados->challenges) {
            // A challenge in the list that has no match yet counts as unavailable, just like an
            // unknown id.
            if (challenge.challengeId == challengeId && challenge.match) {
                return EnterChallenge(*challenge.match);
            }
        }
    }
    amigos.Falhar("Desafio indisponível.");
}

// The answer to a challenge can come late, when the player is already on the way into a match.
void MatchDriver::EnterChallenge(api::Receipt receipt) {
    // The receipt is a copy, so closing the screen cannot affect it, even when it came from the
    // screen's own list.
    amigos.Fechar();
    // A late answer is dropped if another entry is running or the player has left the menu. A
    // match that was set aside is resumed instead of being replaced.
    if (rotinaDeEntrada || !emMenu) return;
    if (partidaRecolhida) return RetornarAPartidaAtiva();
    OpenEntryOverlay(PerfilStore::Atual(), ModoPartida::Desafio);
    routines.Start(ConcluirEntradaPorRecibo(std::move(receipt)), rotinaDeEntrada);
}

// Hiring needs a session first and then the purchase itself. Each path ends in either
// ConfirmarContrato or FalharContrato, so the catalogue screen always gets an answer.
Routine MatchDriver::ComprarOperador(std::string operatorId) {
    if (!ServerConfigured()) co_return catalogo.FalharContrato();
    SessionWork work;
    co_await OpenSession(*matchmaking, work);
    // This check must come before the purchase, because hire dereferences the session.
    if (!work.session) {
        Log::Warning("[KVR] contrato sem sessão: " + work.error);
        co_return catalogo.FalharContrato();
    }

    std::optional<api::Progression> progression;
    // Reads work.session anew at each call, so a repeated purchase uses the session held at that
    // time. It captures locals by reference, which live in this coroutine's frame across the
    // awaits.
    const auto hire = [&] {
        return matchmaking->ComprarOperador(*work.session, operatorId, StoreIn(progression),
                                            StoreIn(work.error));
    };
    co_await WithOneRelogin(*matchmaking, work, &MatchmakingClient::UltimaCompraNaoAutorizada,
                            hire);
    // Only the presence of a progression matters here: it proves that the server accepted the
    // purchase.
    if (progression) co_return catalogo.ConfirmarContrato(operatorId);
    Log::Warning("[KVR] contrato recusado: " + work.error);
    catalogo.FalharContrato();
}

}  // namespace kvr
