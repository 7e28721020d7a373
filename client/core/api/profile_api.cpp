// The server's operations on the profile, which keep the device's copy and the account's in step.

#include "base/encoding.h"
#include "client/core/api/matchmaking_client.h"
#include "client/core/api/transport.h"
#include "client/core/stores/perfil_store.h"
#include "client/ui-toolkit/text/content_labels.h"
#include "contract/perfil_codec.h"

namespace kvr {

using namespace api;

namespace {

// Reading and saving share this path; only the HTTP method, GET or PUT, tells them apart.
constexpr const char* ProfilePath = "/api/profile";

// Puts the server's copy in place of the device's, filed under the session's player and the
// version that came with it. It runs without suspending and ends in one of the two callbacks:
// `failure` for data that can't be read or that the store refuses, `done` otherwise.
void AdotarPerfil(const Profile& remote, const Session& session,
                  const MatchmakingClient::Done& done, const MatchmakingClient::Failure& failure) {
    PerfilDto perfil;
    std::string erro;
    // The store is touched only after the whole copy has been decoded and checked, so a damaged
    // answer leaves the device's profile as it was.
    if (!MatchmakingClient::TentarLerPerfil(remote, perfil, erro)) return Notify(failure, erro);
    try {
        PerfilStore::DefinirDoServidor(std::move(perfil), session.playerId, remote.version);
    } catch (const DataError& refusal) {
        return Notify(failure, ProfileRefusalText(refusal.what()));
    }
    // Outside the `try`, so that a DataError thrown by the callback is not reported as a refusal
    // by the store.
    Notify(done);
}

}  // namespace

// Decodes the account's Base64 text. Both outputs are reset first, so nothing from an earlier call
// survives. The result is true exactly when `erro` stays empty; on false, `perfil` is a default
// profile.
bool MatchmakingClient::TentarLerPerfil(const Profile& profile, PerfilDto& perfil,
                                        std::string& erro) {
    perfil = {};
    erro.clear();
    const std::string data = profile.profileData.value_or("");
    // Version 0 without data is an account that has saved nothing yet, and it reads as a default
    // profile. Version 3 without data does not take this way out and has to pass the checks below.
    if (profile.version == 0 && data.empty()) return true;

    const std::optional<Bytes> bytes = FromBase64(data);
    if (!bytes) {
        erro = "Perfil recebido do servidor não está em Base64 válido.";
    } else if (!PerfilCodec::TentarDesserializar(*bytes, perfil) ||
               !PerfilCodec::EhRepresentacaoCanonica(*bytes, perfil)) {
        // The bytes may have decoded and then failed the canonical check, which leaves `perfil`
        // filled. Clearing it keeps a refused profile out of the caller's hands.
        perfil = {};
        erro = "Perfil recebido do servidor falhou na verificação de integridade.";
    }
    return erro.empty();
}

Routine MatchmakingClient::ObterPerfil(Session session, Success<Profile> success, Failure failure) {
    // Both flags describe the latest attempt, so they are cleared before the request goes out; a
    // refusal from an earlier one would otherwise still show.
    last.perfilNaoAutorizado = false;
    last.perfilEmConflito = false;
    const HttpRequest request = Request(HttpMethod::Get, ProfilePath);
    HttpResponse response;
    co_await Http::Send(Autorizar(request, session.accessToken), response);
    if (!response.Ok()) {
        last.perfilNaoAutorizado = response.status == Unauthorized;
        co_return Notify(failure, Erro(response));
    }
    const std::optional<Profile> profile = TryDecode<Profile>(response.body);
    // An HTTP success is not enough: the version must not be negative and the data field must be
    // present. An empty string does pass, since an account at version 0 has no data to send.
    if (!profile || profile->version < 0 || !profile->profileData) {
        co_return Notify(failure, "Resposta de perfil incompleta.");
    }
    Notify(success, *profile);
}

// Sends the profile together with the version it was based on. A 409 answer is remembered in
// `perfilEmConflito` and a 401 in `perfilNaoAutorizado`, so the caller can tell these refusals
// from other failures.
Routine MatchmakingClient::SalvarPerfil(Session session, int baseVersion, std::string profileData,
                                        Success<Profile> success, Failure failure) {
    const HttpRequest request =
        Request(HttpMethod::Put, ProfilePath,
                JsonObject({{"baseVersion", baseVersion}, {"profileData", profileData}}));
    HttpResponse response;
    co_await Http::Send(Autorizar(request, session.accessToken), response);
    if (!response.Ok()) {
        last.perfilNaoAutorizado = response.status == Unauthorized;
        last.perfilEmConflito = response.status == Conflict;
        co_return Notify(failure, Erro(response));
    }
    const std::optional<Profile> saved = TryDecode<Profile>(response.body);
    // A save must move the version forward. With `baseVersion` 4, an answer of 4 is refused, while
    // 5 or 7 is accepted. The answer must also carry the saved data.
    if (!saved || saved->version <= baseVersion || saved->profileData.value_or("").empty()) {
        co_return Notify(failure, "Confirmação de perfil incompleta.");
    }
    Notify(success, *saved);
}

Routine MatchmakingClient::EnviarPerfil(Session session, int baseVersion, Done done,
                                        Failure failure) {
    std::string data;
    try {
        data = PerfilStore::DadosAtuais();
    } catch (const DataError& refusal) {
        co_return Notify(failure, ProfileRefusalText(refusal.what()));
    }
    // Read right after the data, with no suspension between them, so the number belongs to exactly
    // what is sent. The player may edit while the request is under way, and ConfirmarEnvio must
    // get this revision and not the one current when the answer arrives.
    const int revision = PerfilStore::RevisaoLocal();
    std::optional<Profile> saved;
    co_await SalvarPerfil(session, baseVersion, data, StoreIn(saved), failure);
    // SalvarPerfil has already called `failure`, so a second report here would reach the caller
    // twice.
    if (!saved) co_return;
    PerfilStore::ConfirmarEnvio(session.playerId, saved->version, revision);
    Notify(done);
}

// Compares the device with the account and moves the profile one way at most. The server's copy is
// fetched first, because each decision below depends on its version.
Routine MatchmakingClient::SincronizarPerfil(Session session, Done done, Failure failure) {
    // Loading may save the profile or untie it from its account; neither must pass for an edit.
    PerfilStore::Atual();
    const int revisionAtStart = PerfilStore::RevisaoLocal();
    std::optional<Profile> remote;
    co_await ObterPerfil(session, StoreIn(remote), failure);
    if (!remote) co_return;

    // The device's profile is not synced with this player, so the stored sync version says nothing
    // about this account. An account at version 0 receives the device's profile; any later version
    // is adopted here, unless the squad was edited while the answer was awaited.
    if (PerfilStore::ContaSincronizada() != session.playerId) {
        if (remote->version <= 0) {
            co_await EnviarPerfil(session, 0, done, failure);
        } else if (PerfilStore::RevisaoLocal() != revisionAtStart) {
            Notify(failure, "A equipe foi editada enquanto outro perfil era recebido.");
        } else {
            AdotarPerfil(*remote, session, done, failure);
        }
        co_return;
    }

    // Two independent questions decide the case. With synced version 4 and remote version 5, an
    // edited device is a conflict and an unedited one adopts version 5. With both at 4, an edited
    // device uploads on base 4 and an unedited one is already done.
    const bool changedHere = PerfilStore::Alterado();
    const bool changedThere = PerfilStore::VersaoSincronizada() != remote->version;
    if (changedHere && changedThere) {
        // Set by hand, since no request was refused: the conflict was found by comparing versions,
        // and ObterPerfil had cleared the flag.
        last.perfilEmConflito = true;
        Notify(failure, "A equipe foi alterada em outro aparelho; nenhuma versão foi sobrescrita.");
    } else if (changedHere) {
        co_await EnviarPerfil(session, remote->version, done, failure);
    } else if (changedThere) {
        AdotarPerfil(*remote, session, done, failure);
    } else {
        Notify(done);
    }
}

// Settles a conflict by keeping one side whole. The account's copy is fetched again first, so that
// an upload is based on its current version and not on the one seen when the conflict arose.
Routine MatchmakingClient::ResolverConflitoPerfil(bool useThisDevice, Done done, Failure failure) {
    std::optional<Session> session;
    co_await AbrirSessao(StoreIn(session), failure);
    if (!session) co_return;
    std::optional<Profile> remote;
    co_await ObterPerfil(*session, StoreIn(remote), failure);
    if (!remote) co_return;

    // Captures by reference, which holds because both branches finish with it before this
    // coroutine's frame ends. A failure bypasses it, so `done` is called only once the chosen side
    // is in place.
    const Done settled = [&] {
        last.perfilEmConflito = false;
        Notify(done);
    };
    if (useThisDevice) {
        co_await EnviarPerfil(*session, remote->version, settled, failure);
    } else {
        AdotarPerfil(*remote, *session, settled, failure);
    }
}

}  // namespace kvr
