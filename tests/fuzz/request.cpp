/*
 * Feeds the same request bytes to two readers, once in a single read and once in small pieces, and
 * requires the same outcome from both. The target that was read is then parsed, which must not
 * make its path longer.
 */
#include "server/http/request_reader.h"
#include "server/http/request_target.h"
#include "tests/fuzz/fuzz.h"

namespace kvr::test {
namespace {

// Small limits, so that short inputs can already reach them.
constexpr server::RequestLimits Limits{.headBytes = 1024, .bodyBytes = 512, .requestBytes = 2048};

struct Read {
    server::RequestReader::Progress progress;
    server::HttpStatus refusal;
    std::string target;
    std::string body;
};

// In reads of `step` bytes each.
Read Gather(std::string_view bytes, std::size_t step) {
    server::RequestReader reader(Limits);
    auto progress = server::RequestReader::Progress::Partial;
    // Goes on to the end of the bytes whatever the reader answers, so the progress kept is that of
    // the last read. The last piece may be shorter than the step.
    for (std::size_t at = 0; at < bytes.size(); at += step) {
        progress = reader.Add(bytes.substr(at, step));
    }
    Read read{.progress = progress, .refusal = reader.Refusal()};
    // The request is taken only once it is whole. Otherwise target and body stay empty, and the
    // comparison rests on progress and refusal.
    if (progress == server::RequestReader::Progress::Whole) {
        server::ReceivedRequest request = reader.Take();
        read.target = std::move(request.target);
        read.body = std::move(request.body);
    }
    return read;
}

}  // namespace

std::vector<Bytes> Seeds() {
    // The leading bytes 1, 3 and 7 cut these requests into reads of 2, 4 and 8 bytes.
    return {ToBytes("\x01GET /api/match/status?playerId=a%20b+c&x HTTP/1.1\r\nHost: x\r\n\r\n"),
            ToBytes("\x03POST /api/session/guest HTTP/1.1\r\nContent-Length: 2\r\nExpect: "
                    "100-continue\r\n\r\n{}"),
            ToBytes("\x07PUT /api/profile HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n"
                    "1;x=y\r\n{\r\n1\r\n}\r\n0\r\nX-Trailer: 1\r\n\r\n")};
}

// The first byte tells how the rest is cut into reads, which must change nothing.
void Fuzz(ByteView input) {
    if (input.empty()) return;
    const std::string_view bytes = AsText(input).substr(1);
    const Read whole = Gather(bytes, std::max<std::size_t>(bytes.size(), 1));
    // Gives steps of 1 to 16 bytes: a first byte of 31 leaves 15, so the step is 16.
    const Read cut = Gather(bytes, static_cast<std::uint8_t>(input[0]) % 16 + 1);
    Require(cut.progress == whole.progress && cut.refusal == whole.refusal &&
                cut.target == whole.target && cut.body == whole.body,
            "a request is read alike however it is cut");
    Require(whole.body.size() <= Limits.bodyBytes, "a body stays within its limit");
    const server::Target target = server::ParseTarget(whole.target);
    // An escape such as %20 shrinks from three characters to one, so a path can only keep its
    // length or lose some.
    Require(target.path.size() <= whole.target.size(), "decoding never lengthens a path");
}

}  // namespace kvr::test
