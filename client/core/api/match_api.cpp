// The server's operations on a match: the queue, the status, the replay's segments, the result.

#include <fmt/core.h>

#include "base/encoding.h"
#include "client/core/api/matchmaking_client.h"
#include "client/core/api/transport.h"
#include "platform/app/time.h"

namespace kvr {

using namespace api;

namespace {

constexpr double CancelTimeout = 8;
constexpr double SegmentTimeout = 20;
// 64 << 20 is 67,108,864 bytes. It bounds the inflated size, which the size of the compressed body
// says little about.
constexpr std::size_t MaxInflatedSegment = 64 << 20;
constexpr const char* IncompleteActiveReceipt = "Recibo da partida ativa incompleto.";

std::string MatchPath(const Status& status) {
    // Escaped because the id becomes part of the path, where a slash or a question mark would
    // change the address requested.
    return "/api/match/" + Http::Escape(status.matchId);
}

}  // namespace

bool MatchmakingClient::UltimaPartidaRequerRecuperacao() const {
    const int status = last.erroPartidaHttp;
    // 401, 404 and 410 say that the receipt no longer leads to a match. Other failures, such as a
    // 500 or the 409 of a segment not yet released, leave the receipt in use.
    return status == Unauthorized || status == NotFound || status == Gone;
}

HttpRequest MatchmakingClient::MatchRequest(HttpMethod method, std::string_view path,
                                            const Receipt& receipt) const {
    // The path must come without a query of its own, since the question mark is added here.
    const std::string target = fmt::format("{}?playerId={}", path, Http::Escape(receipt.playerId));
    return Autorizar(Request(method, target), receipt.accessToken);
}

Routine MatchmakingClient::SendAboutMatch(HttpRequest request, HttpResponse& response) {
    // Zero stands for no failure, so an error from an earlier request does not outlast a later
    // success. The response is a reference into the awaiting routine's frame, which stays alive
    // until this one ends.
    last.erroPartidaHttp = 0;
    co_await Http::Send(request, response);
    if (!response.Ok()) last.erroPartidaHttp = response.status;
}

Routine MatchmakingClient::Entrar(Session session, std::string teamBuild, std::string mode,
                                  Success<Receipt> success, Failure failure) {
    last.ingressoNaoAutorizado = false;
    last.ingressoSemCapacidade = false;
    const HttpRequest request =
        Request(HttpMethod::Post, mode == "training" ? "/api/match/training" : "/api/match/join",
                JsonObject({{"teamBuild", teamBuild}, {"mode", mode}}));
    HttpResponse response;
    co_await Http::Send(Autorizar(request, session.accessToken), response);
    if (!response.Ok()) {
        last.ingressoNaoAutorizado = response.status == Unauthorized;
        // A 429 is kept apart from a 401, so that the caller can tell a full service from a
        // refused session.
        last.ingressoSemCapacidade = response.status == TooManyRequests;
        co_return Notify(failure, Erro(response));
    }
    const std::optional<Receipt> receipt = TryDecode<Receipt>(response.body);
    // Every later request about the match is authorized with this token, so a receipt without it
    // is useless.
    if (!receipt || receipt->accessToken.empty()) {
        co_return Notify(failure, "Resposta de ingresso incompleta.");
    }
    Notify(success, *receipt);
}

std::optional<Receipt> MatchmakingClient::LerPartidaAtiva(std::string_view json) {
    const std::optional<ActiveReceipt> answer = Decode<ActiveReceipt>(json);
    if (!answer) throw DataError("Resposta de partida ativa incompleta.");
    const Receipt& receipt = answer->receipt;
    // An inactive answer still counts when the match was completed or interrupted, so that its end
    // can be shown. {"active":false} alone means that there is no match, which is a success and
    // not an error.
    if (!answer->active && !receipt.completed && !receipt.interrupted) return std::nullopt;
    // The token is required only while the match is active. With active false, completed true, a
    // playerId and a status, the receipt is accepted without one.
    if (receipt.playerId.empty() || receipt.status.empty() ||
        (answer->active && receipt.accessToken.empty())) {
        throw DataError(IncompleteActiveReceipt);
    }
    return receipt;
}

Routine MatchmakingClient::ConsultarPartidaAtiva(Session session,
                                                 Success<std::optional<Receipt>> success,
                                                 Failure failure) {
    const HttpRequest request = Request(HttpMethod::Get, "/api/match/active");
    HttpResponse response;
    co_await SendAboutMatch(Autorizar(request, session.accessToken), response);
    if (!response.Ok()) co_return Notify(failure, Erro(response));

    std::optional<Receipt> receipt;
    try {
        receipt = LerPartidaAtiva(response.body);
    } catch (const DataError&) {
        // A DataError leaving the routine would skip both callbacks, so it is turned into a
        // failure here.
        co_return Notify(failure, IncompleteActiveReceipt);
    }
    Notify(success, receipt);
}

Routine MatchmakingClient::Consultar(Receipt receipt, Success<Status> success, Failure failure) {
    HttpResponse response;
    co_await SendAboutMatch(MatchRequest(HttpMethod::Get, "/api/match/status", receipt), response);
    if (!response.Ok()) co_return Notify(failure, Erro(response));

    std::optional<Status> status;
    try {
        status = Decode<Status>(response.body);
    } catch (const DataError&) {
        co_return Notify(failure, "Resposta de status inválida.");
    }
    // Catches what Decode lets through: "{}" gives a record whose status is empty.
    if (!status || status->status.empty()) {
        co_return Notify(failure, "Resposta de status incompleta.");
    }
    // Stamped on arrival and before the callback, which would otherwise see -1.
    status->receivedAt = Time::Real();
    Notify(success, *status);
}

Routine MatchmakingClient::Cancelar(Receipt receipt, Done done) {
    const HttpRequest request = MatchRequest(HttpMethod::Delete, "/api/match/queue", receipt);
    HttpResponse ignored;
    // Sent without SendAboutMatch, so a failed cancellation does not change the status that
    // UltimoErroPartidaHttp reports.
    co_await Http::Send(WithTimeout(request, CancelTimeout), ignored);
    Notify(done);
}

Routine MatchmakingClient::BaixarSegmento(Status status, Receipt receipt, int segment,
                                          Success<Bytes> success, Failure failure) {
    last.segmentoAindaNaoLiberado = false;
    const HttpRequest request = MatchRequest(
        HttpMethod::Get, fmt::format("{}/replay/{}", MatchPath(status), segment), receipt);
    HttpResponse response;
    co_await SendAboutMatch(WithTimeout(request, SegmentTimeout), response);
    if (!response.Ok()) {
        // A 409 means that the segment is not released yet, so the caller can ask again later with
        // the same receipt.
        last.segmentoAindaNaoLiberado = response.status == Conflict;
        co_return Notify(failure, Erro(response));
    }
    Bytes inflated;
    try {
        // The body holds gzip data, not text. Corrupt data ends in the failure callback, and no
        // partly inflated segment is delivered.
        inflated = Gunzip(AsBytes(response.body), MaxInflatedSegment);
    } catch (const DataError& error) {
        co_return Notify(failure, fmt::format("Segmento comprimido inválido: {}", error.what()));
    }
    Notify(success, inflated);
}

Routine MatchmakingClient::ObterResultado(Status status, Receipt receipt, Success<Result> success,
                                          Failure failure) {
    const HttpRequest request =
        MatchRequest(HttpMethod::Get, MatchPath(status) + "/result", receipt);
    HttpResponse response;
    co_await SendAboutMatch(request, response);
    if (!response.Ok()) co_return Notify(failure, Erro(response));

    std::optional<Result> result;
    try {
        result = Decode<Result>(response.body);
    } catch (const DataError&) {
        co_return Notify(failure, "Resposta de resultado inválida.");
    }
    // The result text has to be present: readers take anything other than "victory" or "draw" as a
    // defeat, and an empty one would count as a loss.
    if (!result || result->matchId.empty() || result->result.empty()) {
        co_return Notify(failure, "Resultado autoritativo incompleto.");
    }
    Notify(success, *result);
}

}  // namespace kvr
