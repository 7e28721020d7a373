// A request gathered from its bytes, however they are cut into reads.
#include "server/http/request_reader.h"

#include <chrono>

#include <gtest/gtest.h>

namespace kvr::server {
namespace {

constexpr RequestLimits Limits{.headBytes = 1024, .bodyBytes = 64, .requestBytes = 1100};

struct Gathered {
    RequestReader::Progress progress;
    HttpStatus refusal;
    std::string body;  // once whole
    bool awaitsContinue;
};

// Fed in reads cut at the given places.
Gathered Gather(std::string_view bytes, const std::vector<std::size_t>& cuts) {
    RequestReader reader(Limits);
    auto progress = RequestReader::Progress::Partial;
    bool awaitsContinue = false;
    std::size_t from = 0;
    for (std::size_t to : cuts) {
        progress = reader.Add(bytes.substr(from, to - from));
        awaitsContinue = awaitsContinue || reader.AwaitsContinue();
        from = to;
    }
    progress = reader.Add(bytes.substr(from));
    awaitsContinue = awaitsContinue || reader.AwaitsContinue();
    return {.progress = progress,
            .refusal = reader.Refusal(),
            .body = progress == RequestReader::Progress::Whole ? reader.Take().body : "",
            .awaitsContinue = awaitsContinue};
}

// A head of exactly so many bytes, from its request line to the empty line that ends it.
std::string HeadOf(std::size_t bytes) {
    const std::string start = "GET / HTTP/1.1\r\nX-Pad: ";
    return start + std::string(bytes - start.size() - 4, 'x') + "\r\n\r\n";
}

using enum RequestReader::Progress;

TEST(RequestReader, CutsIntoReadsChangeNothing) {
    const struct {
        std::string bytes;
        RequestReader::Progress progress;
        std::string body;  // when whole
        HttpStatus refusal = HttpStatus::BadRequest;
    } cases[] = {
        {"GET / HTTP/1.1\r\nHost: x\r\n\r\n", Whole, ""},
        {"POST /a HTTP/1.1\r\ncontent-length:  2 \r\n\r\n{}", Whole, "{}"},
        {"POST /a HTTP/1.1\r\nContent-Length: 3\r\n\r\n{}", Partial, ""},
        {"POST /a HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 2\r\n\r\n{}", Whole, "{}"},
        {"POST /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n"
         "1;name=\"v;x\"\r\n{\r\nA\r\n0123456789\r\n1\r\n}\r\n0\r\nX-T: 1\r\n\r\n",
         Whole, "{0123456789}"},
        // Its first chunk the last, and a trailer after it: cut anywhere, the parser is never
        // handed fewer bytes of the end than it needs.
        {"POST /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n0\r\nX: 1\r\n\r\n", Whole, ""},
        {"POST /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n00;e\r\nX", Partial, ""},
        // A quoted value of an extension closes on its own line, whatever follows.
        {"POST /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n"
         "1;x=\"a\\\"b\"\r\n{\r\n1;y=\"\"\r\n}\r\n0\r\n\r\n",
         Whole, "{}"},
        {"POST /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n9;x=\"a\r\n0123456789\r\n\"\r\n",
         Refused, ""},
        // A trailer is read only once the empty line that ends it is there, so that a quote open
        // in it, after a body at its limit, is judged once: taken as it stands, or malformed in a
        // list such as `Connection`. The last chunk's own line closes its quotes as any other.
        {"POST /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n40\r\n" + std::string(64, 'a') +
             "\r\n0\r\nX-T: \"a\r\n\r\n",
         Whole, std::string(64, 'a')},
        {"POST /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\nX: \"a\\\r\nY: "
         "b\"\r\n\r\n",
         Whole, "{}"},
        {"POST /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\nX: \"a\r\n",
         Partial, ""},
        {"POST /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n40\r\n" + std::string(64, 'a') +
             "\r\n0\r\nConnection: \"a\r\n\r\n",
         Refused, ""},
        {"POST /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n0;x=\"a\r\nX: \"\r\n\r\n", Refused,
         ""},
        // Which of the two would tell where the body ends is not guessed.
        {"POST /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\nContent-Length: 9\r\n\r\n"
         "1\r\n{\r\n0\r\n\r\n",
         Refused, ""},
        {"POST /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\n", Partial, ""},
        {"POST /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\n\r", Partial, ""},
        {"POST /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n{}\n\r\n0\r\n\r\n", Refused,
         ""},
        {"POST /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n10000000000000001\r\n", Refused,
         ""},
        {"POST /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n41\r\n", Refused, "",
         HttpStatus::TooLarge},
        {"POST /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n20\r\n" + std::string(32, 'a') +
             "\r\n21\r\n",
         Refused, "", HttpStatus::TooLarge},
        {"POST /a HTTP/1.1\r\nContent-Length: 18446744073709551616\r\n\r\n", Refused, ""},
        {"POST /a HTTP/1.1\r\nContent-Length: 65\r\n\r\n", Refused, "", HttpStatus::TooLarge},
        {"POST /a HTTP/1.1\r\nContent-Length: 64\r\n\r\n" + std::string(64, 'b'), Whole,
         std::string(64, 'b')},
        {"BREW /a HTTP/1.1\r\n\r\n", Refused, ""},
        {"GET /a HTTP/2.0\r\n\r\n", Refused, ""},
        {"GET /a x\r\n\r\n", Refused, ""},  // a version that the parser would wait to see whole
        {"GET /a HTTP/1.1\nHost: x\n\n", Refused, ""},
        // A second length, equal or not, and a line folded onto the one before it.
        {"POST /a HTTP/1.1\r\nContent-Length: 2\r\nContent-Length: 2\r\n\r\n{}", Refused, ""},
        {"POST /a HTTP/1.1\r\nContent-Length: 2, 2\r\n\r\n{}", Refused, ""},
        {"POST /a HTTP/1.1\r\nContent-Length: 0\r\ncontent-length: 0\r\n\r\n", Refused, ""},
        {"GET /a HTTP/1.1\r\nX-A: 1\r\n 2\r\n\r\n", Refused, ""},
        {"GET /a HTTP/1.1\r\nX-A: 1\r\n\tContent-Length: 5\r\n\r\n", Refused, ""},
        {"GET /a HTTP/1.1\r\nX-A: 1 \t 2\r\nHost: x \r\n\r\n", Whole, ""},
        // The head's limit, at its edge.
        {HeadOf(1024), Whole, ""},
        {HeadOf(1025), Refused, "", HttpStatus::TooLarge},
        {HeadOf(1025).substr(0, 1023), Partial, ""},
        {HeadOf(1025).substr(0, 1024), Refused, "", HttpStatus::TooLarge},
        {"POST /a HTTP/1.1\r\nContent-Length: 64\r\n\r\n" + std::string(64, 'b') +
             std::string(1100, 'c'),
         Whole, std::string(64, 'b')},
        {"POST /a HTTP/1.1\r\nContent-Length: 64\r\nX: " + std::string(1000, 'c') + "\r\n\r\n" +
             std::string(64, 'b'),
         Refused, "", HttpStatus::TooLarge},
        // What lies beyond the head's limit is not looked at, a line feed alone among it.
        {"GET / HTTP/1.1\r\nX: " + std::string(1010, 'c') + "\nY: 1\r\n\r\n", Refused, "",
         HttpStatus::TooLarge},
    };
    for (const auto& [bytes, progress, body, refusal] : cases) {
        const Gathered whole = Gather(bytes, {});
        EXPECT_EQ(whole.progress, progress) << bytes.substr(0, 80);
        EXPECT_EQ(whole.body, body) << bytes.substr(0, 80);
        if (progress == Refused) {
            EXPECT_EQ(whole.refusal, refusal) << bytes.substr(0, 80);
        }
        std::vector<std::size_t> everyByte;
        for (std::size_t at = 1; at < bytes.size(); ++at) {
            const Gathered cut = Gather(bytes, {at});
            EXPECT_EQ(cut.progress, whole.progress) << "cut at " << at << ": " << bytes;
            EXPECT_EQ(cut.body, whole.body) << "cut at " << at << ": " << bytes;
            EXPECT_EQ(cut.refusal, whole.refusal) << "cut at " << at << ": " << bytes;
            everyByte.push_back(at);
        }
        const Gathered bytewise = Gather(bytes, everyByte);
        EXPECT_EQ(bytewise.progress, whole.progress) << "byte by byte: " << bytes;
        EXPECT_EQ(bytewise.body, whole.body) << "byte by byte: " << bytes;
        EXPECT_EQ(bytewise.refusal, whole.refusal) << "byte by byte: " << bytes;
    }
}

TEST(RequestReader, AHeadThatExpectsToGoOnIsToldSoOnceItIsWhole) {
    const std::string head =
        "POST /a HTTP/1.1\r\nExpect: 100-Continue\r\nContent-Length: 2\r\n\r\n";
    EXPECT_FALSE(Gather(head.substr(0, head.size() - 1), {}).awaitsContinue);
    RequestReader reader(Limits);
    EXPECT_EQ(reader.Add(head), Partial);
    EXPECT_TRUE(reader.AwaitsContinue());
    EXPECT_EQ(reader.Add("{}"), Whole);
    EXPECT_FALSE(reader.AwaitsContinue());
}

// Each byte looked at about once, not the whole head again at each read.
TEST(RequestReader, AHeadSentAByteAtATimeCostsNoMoreThanOneSentAtOnce) {
    constexpr RequestLimits Roomy{.headBytes = 64 * 1024, .bodyBytes = 64, .requestBytes = 1 << 20};
    RequestReader reader(Roomy);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(reader.Add("GET / HTTP/1.1\r\nX: "), Partial);
    for (int i = 0; i < 60000; ++i) ASSERT_EQ(reader.Add("\r"), Partial);
    // Whole, and refused for its lone carriage returns.
    EXPECT_EQ(reader.Add("\n\r\n"), Refused);
    EXPECT_EQ(reader.Refusal(), HttpStatus::BadRequest);
    // Some milliseconds; several seconds when each read looked at everything before it.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

}  // namespace
}  // namespace kvr::server
