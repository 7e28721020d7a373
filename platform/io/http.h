// An HTTP client that never blocks the frame.
//
// It follows no redirects, verifies TLS, speaks plain http only to this machine, and refuses a
// header with control characters.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/bytes.h"
#include "platform/app/routine.h"

namespace kvr {

enum class HttpMethod { Get, Post, Put, Delete };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    double timeoutSeconds = 12;  // for the whole exchange, on the game's clock
};

struct HttpResponse {
    int status = 0;  // 0 when no whole answer came
    std::string body;
    std::string error;  // why the exchange failed, or the status line of an answer that is not 2xx

    bool Ok() const { return status >= 200 && status < 300; }
};

class Http {
public:
    static constexpr std::size_t MaxAnswerSize = 16 << 20;

    // Ends, always in a later frame, with the response filled in. The response is a local of the
    // awaiting routine; stopping that routine aborts the request.
    static Routine Send(HttpRequest request, HttpResponse& response);

    // For a path segment or a query value.
    static std::string Escape(std::string_view text);

    static int RequestsInFlight();

    // Virtual time would outrun any real server, so it stands still while a request is younger than
    // this many real seconds. A test of a stalling server lowers it.
    static void SetVirtualTimePatience(double seconds);
    static constexpr double DefaultPatience = 20;

    // For the frame loop.
    static void Pump();
};

}  // namespace kvr
