// The server's operations on the account: its session, hiring, deletion.

#include <fmt/core.h>

#include "base/date_time.h"
#include "base/text.h"
#include "client/core/api/matchmaking_client.h"
#include "client/core/api/transport.h"
#include "client/core/stores/conta_local_store.h"
#include "client/core/stores/privacy_store.h"
#include "client/core/stores/progression_system.h"
#include "client/ui-toolkit/text/textos.h"
#include "contract/conta.h"
#include "platform/app/log.h"
#include "platform/app/time.h"

namespace kvr {

using namespace api;

namespace {

constexpr std::int64_t ExpiryMarginMs = 60'000;
constexpr double DeletionTimeout = 30;

// "" also when the secure store cannot be read.
std::string CredentialIfReadable() {
    // Only for callers that stop on an empty credential. AbrirSessao reads the store itself,
    // because there "" would pass for a device that has no account yet.
    try {
        return ContaLocalStore::CredencialServidor();
    } catch (const Error&) {
        return "";
    }
}

}  // namespace

bool MatchmakingClient::SessaoValida(const std::optional<Session>& session) {
    if (!session || session->playerId.empty() || session->accessToken.empty()) return false;
    const std::optional<std::int64_t> expiry = ParseDateTime(session->expiresAt);
    // The margin keeps a token from running out between this check and its use. The comparison is
    // strict: with an expiry at 100'000 ms, the session stops being valid at 40'000 ms.
    return expiry && *expiry > Time::UnixMilliseconds() + ExpiryMarginMs;
}

Session MatchmakingClient::LerSessao(std::string_view json) {
    const std::optional<Session> session = TryDecode<Session>(json);
    // Stricter than SessaoValida: AbrirSessao stores the resume token and applies the progression
    // straight after, so neither may be absent.
    if (!session || session->playerId.empty() || session->accessToken.empty() ||
        session->resumeToken.empty() || !session->progression) {
        throw DataError("Resposta de sessão convidada incompleta.");
    }
    return *session;
}

void MatchmakingClient::InvalidarSessao(const Session& session) {
    // Tokens are compared because a refusal may arrive late, after a newer session has replaced
    // the refused one; the newer one then stays.
    if (sessaoEmMemoria && sessaoEmMemoria->accessToken == session.accessToken) {
        sessaoEmMemoria.reset();
    }
}

void MatchmakingClient::FalhaDeCredencial(std::string_view logLine, const std::exception& error) {
    last.falhaDeCredencial = true;
    const char* kind = dynamic_cast<const IoError*>(&error) ? "IoError" : "StateError";
    Log::Error(fmt::format("[conta] {}: {}: {}", logLine, kind, error.what()));
}

Routine MatchmakingClient::AbrirSessao(Success<Session> success, Failure failure) {
    // One at a time: two requests without a known credential would each make an account.
    while (!sessionBeingOpened.expired()) co_await NextFrame();

    if (!PrivacyStore::Accepted()) {
        co_return Notify(failure,
                         "Leia e aceite os termos e a política de privacidade antes de conectar.");
    }
    // Cleared ahead of the shortcut below, so reusing a valid session also clears an earlier
    // credential failure.
    last.falhaDeCredencial = false;
    // A copy, since the callback may invalidate the session in memory.
    if (SessaoValida(sessaoEmMemoria)) co_return Notify(success, Session(*sessaoEmMemoria));

    std::string credential;
    try {
        // An unreadable store must end the routine here. Sending an empty resume token instead
        // would ask the server for a new account and lose hold of the existing one.
        credential = ContaLocalStore::CredencialServidor();
    } catch (const Error& error) {
        FalhaDeCredencial("Falha ao abrir o cofre seguro", error);
        co_return Notify(failure, "Não foi possível acessar a credencial segura desta conta.");
    }

    const std::string body = JsonObject({{"resumeToken", credential},
                                         {"termsVersion", PrivacyStore::TermsVersion},
                                         {"ageBand", PrivacyStore::AgeBand()}});
    // Only the lifetime of this pointer counts, not the bool. It lives in the routine's frame, so
    // every way out, being stopped included, lets the next waiting routine go on. There is no
    // co_await between the waiting loop and the assignment, so no other routine can slip in
    // between.
    const auto opening = std::make_shared<bool>();
    sessionBeingOpened = opening;
    HttpResponse response;
    co_await Http::Send(Request(HttpMethod::Post, "/api/session/guest", body), response);
    if (!response.Ok()) co_return Notify(failure, Erro(response));

    Session session;
    try {
        session = LerSessao(response.body);
        // Before any use: an account whose credential was not kept could never be reopened.
        ContaLocalStore::DefinirCredencialServidor(session.resumeToken);
    } catch (const DataError& incomplete) {
        co_return Notify(failure, incomplete.what());
    } catch (const Error& error) {
        // Unlike an incomplete answer, a store failure is logged and raises the flag behind
        // UltimaFalhaDeCredencial.
        FalhaDeCredencial("Falha ao proteger a credencial da sessão", error);
        co_return Notify(failure, "Não foi possível proteger a credencial desta conta.");
    }
    // Reached only once the credential is stored. The progression is applied before the callback,
    // which can then read the new values from ProgressionSystem.
    sessaoEmMemoria = session;
    ProgressionSystem::ApplyServerSnapshot(session.progression);
    Notify(success, session);
}

Routine MatchmakingClient::RetomarSessaoExistente(Success<Session> success, Failure failure) {
    // With an empty credential AbrirSessao would have the server create an account, so this case
    // fails before anything is sent.
    if (CredentialIfReadable().empty()) {
        co_return Notify(failure, Textos::T("menu.credencialIndisponivel"));
    }
    // Without this, AbrirSessao could answer with the old session while it still looks valid by
    // its expiry.
    sessaoEmMemoria.reset();
    co_await AbrirSessao(success, failure);
}

Routine MatchmakingClient::ComprarOperador(Session session, std::string operatorId,
                                           Success<Progression> success, Failure failure) {
    last.compraNaoAutorizada = false;
    const HttpRequest request = Request(HttpMethod::Post, "/api/progression/operator",
                                        JsonObject({{"operatorId", operatorId}}));
    HttpResponse response;
    co_await Http::Send(Autorizar(request, session.accessToken), response);
    if (!response.Ok()) {
        last.compraNaoAutorizada = response.status == Unauthorized;
        co_return Notify(failure, Erro(response));
    }
    const std::optional<Progression> snapshot = TryDecode<Progression>(response.body);
    // A level of 0 is the default of a missing key. A body such as {"fragments":50} is therefore
    // refused here, before it can overwrite the local progression with zeros.
    if (!snapshot || snapshot->accountLevel <= 0) {
        co_return Notify(failure, "Resposta de progressão incompleta.");
    }
    ProgressionSystem::ApplyServerSnapshot(snapshot);
    Notify(success, *snapshot);
}

Routine MatchmakingClient::ExcluirConta(Done done, Failure failure) {
    const std::string credential = CredentialIfReadable();
    if (credential.empty()) {
        co_return Notify(failure,
                         "Não foi possível acessar a credencial desta conta. Use o código salvo no "
                         "site ou contate o suporte.");
    }
    // The deletion code is derived from the stored credential, so this request needs no open
    // session and carries no access token.
    const std::string code = ContaRules::CodigoDeExclusao(credential);
    const HttpRequest request = Request(HttpMethod::Post, "/api/account/deletion",
                                        JsonObject({{"code", code}, {"confirm", true}}));
    HttpResponse response;
    co_await Http::Send(WithTimeout(request, DeletionTimeout), response);
    if (!response.Ok()) co_return Notify(failure, Erro(response));

    // Both steps wait for the server's acceptance; after a failure the session and the privacy
    // state are as they were.
    PrivacyStore::MarkDeletionPending();
    sessaoEmMemoria.reset();
    Notify(done);
}

}  // namespace kvr
