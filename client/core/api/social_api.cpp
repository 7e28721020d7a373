// The server's operations on the season, friends and challenges.

#include <fmt/core.h>

#include "client/core/api/matchmaking_client.h"
#include "client/core/api/transport.h"

namespace kvr {

using namespace api;

// The path shared by the operations here: open a session, add its token, send, and hand a
// successful answer to `read`. If no session opens or the answer is an error, only `failure` is
// called.
Routine MatchmakingClient::SendInSession(HttpRequest request, Success<HttpResponse> read,
                                         Failure failure) {
    std::optional<Session> session;
    co_await AbrirSessao(StoreIn(session), failure);
    // AbrirSessao was given `failure` itself, so there is nothing left to report.
    if (!session) co_return;

    HttpResponse response;
    co_await Http::Send(Autorizar(request, session->accessToken), response);
    if (!response.Ok()) co_return Notify(failure, Erro(response));
    // Called directly and not through Notify, so `read` must never be empty. Both callers in this
    // file pass a lambda.
    read(response);
}

// Wraps SendInSession with the decoding of the answer. `Record` follows from the `success`
// callback, so passing a Success<Social> is what selects the type the JSON is read into.
template <class Record>
Routine MatchmakingClient::SocialRequest(HttpRequest request, Success<Record> success,
                                         Failure failure) {
    // Copies both callbacks, because the lambda runs when the answer arrives, after this function
    // has returned and its parameters are gone.
    const auto read = [success, failure](const HttpResponse& response) {
        const std::optional<Record> record = TryDecode<Record>(response.body);
        // An answer that can't be decoded counts as a failure even though the request itself
        // succeeded.
        if (!record) return Notify(failure, "Resposta social incompleta.");
        Notify(success, *record);
    };
    return SendInSession(std::move(request), read, failure);
}

Routine MatchmakingClient::ObterTemporada(Success<SeasonOverview> success, Failure failure) {
    return SocialRequest(Request(HttpMethod::Get, "/api/season?limit=50"), success, failure);
}

Routine MatchmakingClient::ObterSocial(Success<Social> success, Failure failure) {
    return SocialRequest(Request(HttpMethod::Get, "/api/social"), success, failure);
}

// Like the other operations that take views, this is a plain function and not a coroutine: the
// text is copied into the path or body before it returns, so the views need not outlive the call.
Routine MatchmakingClient::BuscarJogador(std::string_view codename, std::string_view code,
                                         Success<PublicPlayer> success, Failure failure) {
    // Both values come from outside and are escaped, or a codename such as "a&b" would end its
    // parameter early and start another.
    const std::string path = fmt::format("/api/social/search?codename={}&code={}",
                                         Http::Escape(codename), Http::Escape(code));
    return SocialRequest(Request(HttpMethod::Get, path), success, failure);
}

Routine MatchmakingClient::AtualizarPerfilSocial(std::string_view codename, bool hidePresence,
                                                 std::string_view presence, Success<Social> success,
                                                 Failure failure) {
    const std::string body = JsonObject(
        {{"codename", codename}, {"hidePresence", hidePresence}, {"presence", presence}});
    return SocialRequest(Request(HttpMethod::Put, "/api/social/profile", body), success, failure);
}

// As with the other changes to friends, the answer is a whole Social record, so the caller gets
// the new state without a further request.
Routine MatchmakingClient::EnviarSolicitacao(std::string_view codename, std::string_view code,
                                             Success<Social> success, Failure failure) {
    const std::string body = JsonObject({{"codename", codename}, {"code", code}});
    return SocialRequest(Request(HttpMethod::Post, "/api/social/friend-request", body), success,
                         failure);
}

Routine MatchmakingClient::ResponderSolicitacao(std::string_view requestId, bool accept,
                                                Success<Social> success, Failure failure) {
    // The id is one segment of the path. Escaping keeps a "/" or "?" in it from changing which
    // address is called.
    const std::string path = "/api/social/friend-request/" + Http::Escape(requestId) + "/response";
    const std::string body = JsonObject({{"accept", accept}});
    return SocialRequest(Request(HttpMethod::Post, path, body), success, failure);
}

Routine MatchmakingClient::RemoverAmigo(std::string_view accountId, Success<Social> success,
                                        Failure failure) {
    // The account travels in the path, as this request has no body.
    const std::string path = "/api/social/friend/" + Http::Escape(accountId);
    return SocialRequest(Request(HttpMethod::Delete, path), success, failure);
}

Routine MatchmakingClient::Bloquear(std::string_view accountId, Success<Social> success,
                                    Failure failure) {
    const std::string body = JsonObject({{"accountId", accountId}});
    return SocialRequest(Request(HttpMethod::Post, "/api/social/block", body), success, failure);
}

Routine MatchmakingClient::Denunciar(std::string_view accountId, std::string_view reason, Done done,
                                     Failure failure) {
    const std::string body = JsonObject({{"accountId", accountId}, {"reason", reason}});
    // The answer's body is not read; an HTTP success is confirmation enough. `done` is copied for
    // the same reason as the callbacks in SocialRequest.
    const auto confirm = [done](const HttpResponse&) { Notify(done); };
    return SendInSession(Request(HttpMethod::Post, "/api/social/report", body), confirm, failure);
}

// The challenger's team goes along with the invitation, and the answer is the new challenge, not
// the whole social state.
Routine MatchmakingClient::CriarDesafio(std::string_view accountId, std::string_view teamBuild,
                                        bool laboratory, Success<Challenge> success,
                                        Failure failure) {
    const std::string body = JsonObject(
        {{"accountId", accountId}, {"teamBuild", teamBuild}, {"laboratory", laboratory}});
    return SocialRequest(Request(HttpMethod::Post, "/api/social/challenges", body), success,
                         failure);
}

Routine MatchmakingClient::ResponderDesafio(std::string_view challengeId, bool accept,
                                            std::string_view teamBuild, Success<Challenge> success,
                                            Failure failure) {
    const std::string path = "/api/social/challenges/" + Http::Escape(challengeId) + "/response";
    // `teamBuild` is sent whether the challenge is accepted or declined.
    const std::string body = JsonObject({{"accept", accept}, {"teamBuild", teamBuild}});
    return SocialRequest(Request(HttpMethod::Post, path, body), success, failure);
}

}  // namespace kvr
