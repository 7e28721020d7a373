// A request gathered from its bytes, however they are cut into reads.
#include "server/incoming_request.h"

#include <chrono>

#include <gtest/gtest.h>

namespace kvr::server {
namespace {

// Small enough that short cases can cross a limit: a body of 65 bytes is already one too many,
// whether its length is declared or summed over chunks.
constexpr RequestLimits Limits{.headBytes = 1024, .bodyBytes = 64, .requestBytes = 512};

struct Gathered {
    IncomingRequest::Progress progress;
    HttpStatus refusal;
    std::string request;  // once whole
    // True if any read along the way left the request waiting, even when a later read ended the
    // wait.
    bool awaitsContinue;
};

// Fed in reads cut at the given places.
Gathered Gather(std::string_view bytes, const std::vector<std::size_t>& cuts) {
    IncomingRequest incoming(Limits);
    auto progress = IncomingRequest::Progress::Partial;
    bool awaitsContinue = false;
    std::size_t from = 0;
    // Cuts must be ascending and no larger than the size of the bytes: the length of each read is
    // an unsigned difference, and substr throws when it starts past the end.
    for (std::size_t to : cuts) {
        progress = incoming.Add(bytes.substr(from, to - from));
        awaitsContinue = awaitsContinue || incoming.AwaitsContinue();
        from = to;
    }
    // With no cuts this is the only read and holds everything. Its answer replaces the earlier
    // ones, so a request refused midway must still say Refused when more bytes come.
    progress = incoming.Add(bytes.substr(from));
    awaitsContinue = awaitsContinue || incoming.AwaitsContinue();
    // Braced initializers run in order, so the refusal is read before Take, which is called only
    // on a whole request.
    return {.progress = progress,
            .refusal = incoming.Refusal(),
            .request = progress == IncomingRequest::Progress::Whole ? incoming.Take() : "",
            .awaitsContinue = awaitsContinue};
}

using enum IncomingRequest::Progress;

TEST(IncomingRequest, CutsIntoReadsChangeNothing) {
    // Chunk sizes are hexadecimal: 1, A and 1 add up to the 12 handed on, in place of the declared
    // 9. 41 is 65 bytes, and 20 with 21 is 32 + 33 = 65, refused before the second chunk's data.
    // The two huge lengths, 2^64 + 1 in hexadecimal and 2^64 in decimal, would wrap to 1 and 0 in
    // 64 bits and pass as small.
    const struct {
        std::string bytes;
        IncomingRequest::Progress progress;
        std::string request;  // as handed on, when whole
    } cases[] = {
        {"GET / HTTP/1.1\r\nHost: x\r\n\r\n", Whole, "GET / HTTP/1.1\r\nHost: x\r\n\r\n"},
        {"POST /a HTTP/1.1\r\ncontent-length:  2 \r\n\r\n{}", Whole,
         "POST /a HTTP/1.1\r\nContent-Length: 2\r\n\r\n{}"},
        {"POST /a HTTP/1.1\r\nContent-Length: 3\r\n\r\n{}", Partial, ""},
        {"POST /a HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 2\r\n\r\n{}", Whole,
         "POST /a HTTP/1.1\r\nContent-Length: 2\r\n\r\n{}"},
        {"POST /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\nContent-Length: 9\r\n\r\n"
         "1;name=\"v;x\"\r\n{\r\nA \r\n0123456789\r\n1\r\n}\r\n0\r\nX-T: 1\r\n\r\n",
         Whole, "POST /a HTTP/1.1\r\nContent-Length: 12\r\n\r\n{0123456789}"},
        {"POST /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\n", Partial, ""},
        {"POST /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\n\r", Partial, ""},
        {"POST /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n{}\n\r\n0\r\n\r\n", Refused,
         ""},
        {"POST /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n10000000000000001\r\n", Refused,
         ""},
        {"POST /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n41\r\n", Refused, ""},
        {"POST /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n20\r\n" + std::string(32, 'a') +
             "\r\n21\r\n",
         Refused, ""},
        {"POST /a HTTP/1.1\r\nContent-Length: 18446744073709551616\r\n\r\n", Refused, ""},
        {"POST /a HTTP/1.1\r\nContent-Length: 65\r\n\r\n", Refused, ""},
    };
    for (const auto& [bytes, progress, request] : cases) {
        const Gathered whole = Gather(bytes, {});
        EXPECT_EQ(whole.progress, progress) << bytes;
        EXPECT_EQ(whole.request, request) << bytes;
        std::vector<std::size_t> everyByte;
        // From 1 to size - 1, so neither half is empty and the cut falls once inside every line
        // end, chunk size and header name.
        for (std::size_t at = 1; at < bytes.size(); ++at) {
            const Gathered cut = Gather(bytes, {at});
            EXPECT_EQ(cut.progress, whole.progress) << "cut at " << at << ": " << bytes;
            EXPECT_EQ(cut.request, whole.request) << "cut at " << at << ": " << bytes;
            EXPECT_EQ(cut.refusal, whole.refusal) << "cut at " << at << ": " << bytes;
            everyByte.push_back(at);
        }
        const Gathered bytewise = Gather(bytes, everyByte);
        EXPECT_EQ(bytewise.progress, whole.progress) << "byte by byte: " << bytes;
        EXPECT_EQ(bytewise.request, whole.request) << "byte by byte: " << bytes;
    }
}

// Each byte looked at about once, not the whole head again at each read.
TEST(IncomingRequest, AHeadSentAByteAtATimeCostsNoMoreThanOneSentAtOnce) {
    // The head comes to 19 + 60000 + 3 = 60022 bytes, under 65536, so its size does not get it
    // refused.
    constexpr RequestLimits Roomy{.headBytes = 64 * 1024, .bodyBytes = 64, .requestBytes = 1 << 20};
    IncomingRequest incoming(Roomy);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(incoming.Add("GET / HTTP/1.1\r\nX: "), Partial);
    // Each CR could begin the line end that closes the head, so none can be dismissed until the
    // next byte comes.
    for (int i = 0; i < 60000; ++i) ASSERT_EQ(incoming.Add("\r"), Partial);
    EXPECT_EQ(incoming.Add("\n\r\n"), Whole);
    // Some milliseconds; several seconds when each read looked at everything before it.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

}  // namespace
}  // namespace kvr::server
