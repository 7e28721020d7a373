/*
 * Builds the requests that the client's operations send and turns failed answers into text for the
 * player. An operation starts from Request, which fills in address, body and time limit, and then
 * adds the token with Autorizar.
 */
#include "client/core/api/transport.h"

#include "base/text.h"
#include "client/core/api/matchmaking_client.h"

namespace kvr {

// Works on its own copy, so a caller's request stays without the token and can be kept const.
HttpRequest api::Autorizar(HttpRequest request, std::string_view token) {
    request.headers.emplace_back("Authorization", std::string("Bearer ").append(token));
    return request;
}

HttpRequest api::WithTimeout(HttpRequest request, double seconds) {
    request.timeoutSeconds = seconds;
    return request;
}

std::string api::Erro(const HttpResponse& response) {
    const std::optional<ApiError> explanation = TryDecode<ApiError>(response.body);
    if (explanation && !explanation->error.empty()) return explanation->error;
    return response.error.empty() ? MatchmakingClient::ServicoIndisponivel : response.error;
}

MatchmakingClient::MatchmakingClient(std::string_view address) : baseUrl(Trim(address)) {
    // Paths begin with "/", so the address must not end in one: "host//" is cut after "host". For
    // an address of slashes alone, the search gives npos, which wraps to 0 when 1 is added, and
    // everything is erased.
    baseUrl.erase(baseUrl.find_last_not_of('/') + 1);
}

HttpRequest MatchmakingClient::Request(HttpMethod method, std::string_view path,
                                       std::string json) const {
    // In seconds; WithTimeout replaces it for a single request.
    constexpr double DefaultTimeout = 12;
    HttpRequest request{.method = method,
                        .url = baseUrl + std::string(path),
                        .body = std::move(json),
                        .timeoutSeconds = DefaultTimeout};
    if (!request.body.empty()) request.headers.emplace_back("Content-Type", "application/json");
    return request;
}

}  // namespace kvr
