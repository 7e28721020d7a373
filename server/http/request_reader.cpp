#include "server/http/request_reader.h"

#include <algorithm>
#include <array>
#include <functional>
#include <iterator>

#include <boost/beast/http/error.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>

#include "base/text.h"

namespace kvr::server {
namespace {

namespace http = boost::beast::http;

std::string_view View(boost::beast::string_view text) {
    return {text.data(), text.size()};
}

// The methods that a server may be asked for; any other is malformed.
constexpr std::array<std::string_view, 10> Methods = {
    "GET", "HEAD", "POST", "PUT", "DELETE", "CONNECT", "OPTIONS", "TRACE", "PATCH", "PRI"};

// Longer than any path with its query that the game sends.
constexpr std::size_t MaxTargetBytes = 8192;

// Whether `bytes` begin with a whole line of the last chunk: zeros, perhaps extensions, CRLF.
bool StartsWithLastChunk(std::string_view bytes) {
    const std::size_t end = bytes.find("\r\n");
    if (end == std::string_view::npos) return false;
    const std::string_view size = bytes.substr(0, std::min(end, bytes.find(';')));
    return !size.empty() && size.find_first_not_of('0') == std::string_view::npos;
}

// Whether a chunk's line, up to its end, closes each quoted value of its extensions that it opens.
// The parser would look for the closing quote beyond the line's end, and count the chunk against
// the body's limit again each time that it looked again, so that how the bytes were cut into reads
// would tell whether the body was too large.
bool ClosesItsQuotes(std::string_view line) {
    bool quoted = false;
    for (std::size_t at = 0; at < line.size(); ++at) {
        if (quoted && line[at] == '\\') {
            ++at;
        } else if (line[at] == '"') {
            quoted = !quoted;
        }
    }
    return !quoted;
}

}  // namespace

struct RequestReader::Parser {
    Parser() {
        parser.on_chunk_header(onChunkHeader);
        parser.on_chunk_body(onChunkBody);
    }
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;

    http::request_parser<http::string_body> parser;
    std::string pending;      // what the parser has not taken yet: the head, until it is all there
    std::string chunks;       // the body, when it comes in chunks
    bool chunkEnded = false;  // so that the line's end must come next
    bool inChunk = false;     // between a chunk's line and the end of its data

    std::function<void(std::uint64_t, boost::beast::string_view, boost::beast::error_code&)>
        onChunkHeader =
            [this](std::uint64_t size, boost::beast::string_view, boost::beast::error_code&) {
                chunkEnded = false;
                inChunk = size != 0;
            };
    std::function<std::size_t(std::uint64_t, boost::beast::string_view, boost::beast::error_code&)>
        onChunkBody =
            [this](std::uint64_t left, boost::beast::string_view data, boost::beast::error_code&) {
                chunks.append(data.data(), data.size());
                chunkEnded = left == data.size();
                inChunk = !chunkEnded;
                return data.size();
            };
};

RequestReader::RequestReader(const RequestLimits& chosen)
    : limits(chosen), parser(std::make_unique<Parser>()) {
    // Judged before the parser sees the head, which is then all there.
    parser->parser.header_limit(static_cast<std::uint32_t>(limits.headBytes + 1));
    parser->parser.body_limit(limits.bodyBytes);
}

RequestReader::~RequestReader() = default;
RequestReader::RequestReader(RequestReader&&) noexcept = default;
RequestReader& RequestReader::operator=(RequestReader&&) noexcept = default;

RequestReader::Progress RequestReader::Refuse(HttpStatus status) {
    refusal = status;
    parser->pending.clear();
    parser->pending.shrink_to_fit();
    return progress = Progress::Refused;
}

// Before any of the body is read.
RequestReader::Progress RequestReader::CheckHead() {
    headChecked = true;
    const auto& head = parser->parser.get();
    if (std::ranges::find(Methods, View(head.method_string())) == Methods.end() ||
        (head.version() != 10 && head.version() != 11)) {
        return Refuse(HttpStatus::BadRequest);
    }
    if (head.target().size() > MaxTargetBytes) return Refuse(HttpStatus::UriTooLong);
    // Only a chunked body tells where it ends.
    const auto coding = head.find(http::field::transfer_encoding);
    if (coding != head.end() && !EqualsIgnoreCase(View(coding->value()), "chunked")) {
        return Refuse(HttpStatus::BadRequest);
    }
    // A second length, even an equal one, is what two readers of the same bytes could frame
    // apart; the parser takes equal ones as one.
    const auto [length, end] = head.equal_range(http::field::content_length);
    if (length != end &&
        (std::next(length) != end || View(length->value()).find(',') != std::string_view::npos)) {
        return Refuse(HttpStatus::BadRequest);
    }
    return Progress::Partial;
}

// Where the head ends, just past its empty line; 0 while that is not there, and npos for a line
// that ends in a line feed alone or one folded onto the line before it (begun with a space or a
// tab), which are refused at once. Searched from where the last look ended, so that a head sent a
// byte at a time costs no more than one sent at once.
std::size_t RequestReader::HeadEnd() {
    const std::string& pending = parser->pending;
    // Nothing beyond the head's limit is looked at, so that what lies there cannot change how
    // the head is judged, whether it came with it or later.
    const std::size_t searched = std::min(pending.size(), limits.headBytes);
    for (; headSearched < searched; ++headSearched) {
        const char byte = pending[headSearched];
        // Every line feed before this one ended a line with its carriage return.
        if ((byte == ' ' || byte == '\t') && headSearched > 0 &&
            pending[headSearched - 1] == '\n') {
            return std::string::npos;
        }
        if (byte != '\n') continue;
        if (headSearched == 0 || pending[headSearched - 1] != '\r') return std::string::npos;
        if (headSearched >= 3 && pending.compare(headSearched - 3, 4, "\r\n\r\n") == 0) {
            return headSearched + 1;
        }
    }
    return 0;
}

RequestReader::Progress RequestReader::Add(std::string_view bytes) {
    if (progress != Progress::Partial) return progress;
    // What lies beyond the limit matters only when the request is not whole within it.
    const std::string_view taken = bytes.substr(0, limits.requestBytes - received);
    received += taken.size();
    if (Parse(taken) == Progress::Partial && taken.size() < bytes.size()) {
        return Refuse(HttpStatus::TooLarge);
    }
    return progress;
}

RequestReader::Progress RequestReader::Parse(std::string_view bytes) {
    std::string& pending = parser->pending;
    pending.append(bytes);
    // The head's limit is judged here, on its bytes, however they were cut into reads; the parser
    // is given the head only once all of it is there.
    const bool headToParse = !parser->parser.is_header_done();
    if (headToParse) {
        const std::size_t end = HeadEnd();
        if (end == std::string::npos) return Refuse(HttpStatus::BadRequest);
        if (end > limits.headBytes || (end == 0 && pending.size() >= limits.headBytes)) {
            return Refuse(HttpStatus::TooLarge);
        }
        if (end == 0) return progress;
    }
    // The parser would wait for the second byte of a line's end that cannot be one.
    const auto chunkLineBroken = [&] {
        return parser->chunkEnded && !pending.empty() &&
               (pending[0] != '\r' || (pending.size() > 1 && pending[1] != '\n'));
    };
    // Where the next chunk's line starts, after the line end that closes the chunk before it.
    const auto chunkLineQuotesOpen = [&] {
        if (!parser->parser.is_header_done() || !parser->parser.chunked() || parser->inChunk) {
            return false;
        }
        const std::size_t start = parser->chunkEnded ? 2 : 0;
        const std::size_t end = pending.find("\r\n", start);
        return end != std::string::npos &&
               !ClosesItsQuotes(std::string_view(pending).substr(start, end - start));
    };
    while (!pending.empty()) {
        if (chunkLineQuotesOpen()) return Refuse(HttpStatus::BadRequest);
        // Once it has the last chunk's line, the parser takes what follows again from that line's
        // start at each call, and wants at least 5 bytes of it, as many as the least that ends a
        // body ("0\r\n\r\n"): given fewer, it would stop the process.
        if (parser->parser.is_header_done() && parser->parser.chunked() && pending.size() < 5 &&
            StartsWithLastChunk(pending)) {
            break;
        }
        boost::beast::error_code error;
        const std::size_t used =
            parser->parser.put(boost::asio::buffer(pending.data(), pending.size()), error);
        pending.erase(0, used);
        if (error == http::error::need_more && chunkLineBroken()) {
            return Refuse(HttpStatus::BadRequest);
        }
        if (error == http::error::need_more) break;
        if (error == http::error::body_limit) return Refuse(HttpStatus::TooLarge);
        if (error) return Refuse(HttpStatus::BadRequest);
        if (parser->parser.is_header_done() && !headChecked && CheckHead() == Progress::Refused) {
            return progress;
        }
        if (parser->parser.is_done()) {
            pending.clear();
            return progress = Progress::Whole;
        }
        if (used == 0) break;
    }
    // The parser would wait for more of a head that is all there, such as a version cut short:
    // it cannot be one.
    if (headToParse && !parser->parser.is_header_done()) return Refuse(HttpStatus::BadRequest);
    return progress;
}

bool RequestReader::AwaitsContinue() const {
    if (progress != Progress::Partial || !parser->parser.is_header_done()) return false;
    const auto& head = parser->parser.get();
    const auto expect = head.find(http::field::expect);
    return expect != head.end() && EqualsIgnoreCase(View(expect->value()), "100-continue");
}

bool RequestReader::HeadRead() const {
    return parser && parser->parser.is_header_done();
}

std::string RequestReader::Authorization() const {
    if (!HeadRead()) return "";
    return std::string(View(parser->parser.get()[http::field::authorization]));
}

std::size_t RequestReader::Size() const {
    return parser->pending.capacity() + parser->chunks.capacity() +
           parser->parser.get().body().capacity();
}

ReceivedRequest RequestReader::Take() {
    const bool chunked = parser->parser.chunked();
    http::request<http::string_body> message = parser->parser.release();
    const auto field = [&](http::field name) { return std::string(View(message[name])); };
    ReceivedRequest request{
        .method = std::string(View(message.method_string())),
        .target = std::string(View(message.target())),
        .authorization = field(http::field::authorization),
        .contentType = field(http::field::content_type),
        .contentEncoding = field(http::field::content_encoding),
        .body = chunked ? std::move(parser->chunks) : std::move(message.body())};
    parser = std::make_unique<Parser>();
    return request;
}

}  // namespace kvr::server
