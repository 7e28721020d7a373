// One HTTP request as its bytes arrive, gathered whole before anyone is given it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "server/refusal.h"

namespace kvr::server {

struct RequestLimits {
    std::size_t headBytes;
    std::size_t bodyBytes;     // as sent, before any inflation
    std::size_t requestBytes;  // as sent, with the head and the framing of a chunked body
};

class IncomingRequest {
public:
    enum class Progress { Partial, Whole, Refused };

    explicit IncomingRequest(const RequestLimits& limits) : limits(limits) {}

    // Takes the next bytes. Once the request is whole, or refused, nothing more is looked at.
    Progress Add(std::string_view bytes);

    // The head has arrived and asks to be told to go on before it sends its body.
    bool AwaitsContinue() const { return expectsContinue && progress == Progress::Partial; }
    // Why the request is refused: 400 or 413.
    HttpStatus Refusal() const { return refusal; }
    // As much memory as it holds.
    std::size_t Size() const { return received.size() + body.size(); }

    // The whole request, as the HTTP library is to read it: with a body of a declared length, and
    // without an expectation, which has been met already.
    std::string Take();

private:
    enum class Chunked { Size, Data, DataEnd, Trailer };

    Progress ReadHead();
    Progress ReadChunks();
    Progress Refuse(HttpStatus status);

    const RequestLimits limits;
    std::string received;
    Progress progress = Progress::Partial;
    HttpStatus refusal = HttpStatus::BadRequest;

    // Known once the head is there.
    std::size_t bodyStart = 0;     // 0 while the head is not all there
    std::size_t headSearched = 0;  // where its end may yet be found
    std::string head;              // the fields that stay, each line with its end
    bool chunked = false;
    bool expectsContinue = false;
    std::size_t declaredLength = 0;

    // Of a chunked body, as far as it has been read.
    Chunked chunkState = Chunked::Size;
    std::size_t position = 0;  // in `received`
    std::size_t chunkLeft = 0;
    std::string body;
};

}  // namespace kvr::server
