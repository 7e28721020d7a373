// One HTTP request as its bytes arrive, gathered whole before anyone is given it.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "server/refusal.h"

namespace kvr::server {

struct RequestLimits {
    std::size_t headBytes;     // from the request line to the empty line that ends the head
    std::size_t bodyBytes;     // as sent, before any inflation
    std::size_t requestBytes;  // as sent, with the head and the framing of a chunked body
};

// What a route needs of a request that has arrived whole.
struct ReceivedRequest {
    std::string method;
    std::string target;  // the path with its query, as sent
    std::string authorization;
    std::string contentType;
    std::string contentEncoding;
    std::string body;  // as sent, unchunked
};

class RequestReader {
public:
    enum class Progress { Partial, Whole, Refused };

    explicit RequestReader(const RequestLimits& limits);
    ~RequestReader();
    RequestReader(RequestReader&&) noexcept;
    RequestReader& operator=(RequestReader&&) noexcept;

    // Takes the next bytes. Once the request is whole, or refused, nothing more is looked at; what
    // follows a whole request is not kept.
    Progress Add(std::string_view bytes);

    // The head has arrived and asks to be told to go on before it sends its body.
    bool AwaitsContinue() const;
    // Whether the head has arrived, and then its `Authorization` ("" without one).
    bool HeadRead() const;
    std::string Authorization() const;
    // Why the request is refused: 400, 413 or 414.
    HttpStatus Refusal() const { return refusal; }
    // As much memory as it holds.
    std::size_t Size() const;

    // The whole request.
    ReceivedRequest Take();

private:
    Progress Refuse(HttpStatus status);
    Progress Parse(std::string_view bytes);
    Progress CheckHead();
    std::size_t HeadEnd();

    struct Parser;
    RequestLimits limits;
    std::unique_ptr<Parser> parser;
    std::size_t received = 0;
    Progress progress = Progress::Partial;
    HttpStatus refusal = HttpStatus::BadRequest;
    bool headChecked = false;
    std::size_t headSearched = 0;  // in what the parser has not taken
};

}  // namespace kvr::server
