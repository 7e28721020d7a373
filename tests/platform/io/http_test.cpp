/*
 * Sends real HTTP requests over loopback to Peer, a one-connection server that plays back a canned
 * answer on its own thread. HttpTest::Send drives a request to its end, while the tests on stalls
 * and stopping start it in a RoutineGroup and step the frames themselves. They then check the
 * response and the bytes that the peer took in. A peer that waits ends only when its client
 * closes, so a routine has to be stopped before its peer is asked what it received.
 */
#include "platform/io/http.h"

#include <future>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "platform/app/time.h"
#include "tests/harness/app_test.h"

namespace kvr {
namespace {

using ::testing::AllOf;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Takes one connection, sends the bytes whatever was asked, and keeps what it was sent.
class Peer {
public:
    // Wait reads on until the client closes, and Reset breaks the connection straight after the
    // answer.
    enum class Then { Wait, Reset };

    explicit Peer(std::string answer, Then then = Then::Wait) {
        // The port stays zero, so the system picks a free one, and getsockname below writes it
        // back into the same struct for the URL.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* const generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(listener, generic, size), 0);
        listen(listener, 1);
        getsockname(listener, generic, &size);
        url = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
        // The socket already listens here, so a client may connect before the thread reaches
        // accept.
        received = std::async(std::launch::async, &Peer::Serve, this, std::move(answer), then);
    }

    // A peer that nobody called is still blocked in accept, and the shutdown wakes it so that the
    // wait can end. After Received() the future is no longer valid and there is nothing to wait
    // for. The descriptor is closed last, once the thread has stopped using it.
    ~Peer() {
        shutdown(listener, SHUT_RDWR);
        if (received.valid()) received.wait();
        close(listener);
    }

    // Waits until the client has hung up.
    std::string Received() { return received.get(); }

    std::string url;

private:
    // If accept fails, the calls on the invalid descriptor fail too, and the result is an empty
    // string.
    std::string Serve(const std::string& answer, Then then) const {
        const int connection = accept(listener, nullptr, nullptr);
        std::string request;
        const auto readMore = [&] {
            char chunk[4096];
            const ssize_t size = recv(connection, chunk, sizeof chunk, 0);
            if (size > 0) request.append(chunk, static_cast<std::size_t>(size));
            return size > 0;
        };
        // Takes in the first part of the request, at most 4096 bytes, before answering. With Wait
        // the loop below collects the rest.
        readMore();
        // Without MSG_NOSIGNAL a client that has already hung up would end the test process with
        // SIGPIPE.
        send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
        if (then == Then::Reset) {
            // A linger time of zero makes close send a reset instead of an orderly end.
            const linger abort{.l_onoff = 1, .l_linger = 0};
            setsockopt(connection, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
        }
        while (then == Then::Wait && readMore()) continue;
        close(connection);
        return request;
    }

    int listener = socket(AF_INET, SOCK_STREAM, 0);
    std::future<std::string> received;
};

// An extra header must bring its own line end, since Content-Length follows it directly.
std::string Answer(std::string_view status, const std::string& body, std::string_view header = "") {
    return fmt::format("HTTP/1.1 {}\r\n{}Content-Length: {}\r\n\r\n{}", status, header, body.size(),
                       body);
}

class HttpTest : public test::AppTest {
protected:
    // The routine writes into the local response, so it has to finish before the return.
    static HttpResponse Send(HttpRequest request) {
        HttpResponse response;
        Finish(Http::Send(std::move(request), response));
        return response;
    }
};

TEST_F(HttpTest, SendsMethodHeadersAndRawBodies) {
    // The length is given because a plain literal would end at the zero byte.
    const std::string binary("a\0b", 3);
    Peer peer(Answer("200 OK", binary));
    const HttpResponse response = Send({.method = HttpMethod::Put,
                                        .url = peer.url + "/p?q=" + Http::Escape("a é/"),
                                        .headers = {{"Authorization", "Bearer t"}},
                                        .body = binary});
    EXPECT_TRUE(response.Ok());
    EXPECT_EQ(response.body, binary);
    // Escape works on UTF-8 bytes: the space becomes %20, é its two bytes %C3%A9, and the slash
    // %2F.
    EXPECT_THAT(peer.Received(), AllOf(StartsWith("PUT /p?q=a%20%C3%A9%2F "),
                                       HasSubstr("Authorization: Bearer t\r\n"), EndsWith(binary)));
}

TEST_F(HttpTest, ARedirectIsAFailureAndIsNotFollowed) {
    // Would answer 200 if the redirect were followed. As it is, no client connects and its
    // destructor ends the waiting accept.
    const Peer target(Answer("200 OK", "elsewhere"));
    const Peer peer(Answer("302 Found", "", "Location: " + target.url + "\r\n"));
    const HttpResponse response = Send({.url = peer.url});
    EXPECT_FALSE(response.Ok());
    EXPECT_EQ(response.status, 302);
}

TEST_F(HttpTest, ABrokenOrOversizedAnswerHasNoStatus) {
    // The head takes 39 bytes, so 42 bytes carry the whole head and "012" of the ten promised body
    // bytes. The status line has arrived by then, and still the status must be 0.
    const Peer reset(Answer("200 OK", "0123456789").substr(0, 42), Peer::Then::Reset);
    const HttpResponse broken = Send({.url = reset.url});
    EXPECT_EQ(broken.status, 0);
    EXPECT_NE(broken.error, "");

    // One byte over the limit is enough to be refused.
    const Peer flood(Answer("200 OK", std::string(Http::MaxAnswerSize + 1, 'x')));
    EXPECT_EQ(Send({.url = flood.url}).error, "Response too large");
}

TEST_F(HttpTest, AStallBlocksNeitherFramesNorOtherRequests) {
    Time::UseReal();
    const Peer stalled("");
    HttpResponse response;
    // Declared last so that it is destroyed first: its routine refers to the response, and the
    // peer's destructor waits for the connection to close.
    RoutineGroup routines;
    const RoutineHandle slow =
        routines.Start(Http::Send({.url = stalled.url, .timeoutSeconds = 500}, response));

    const Peer quick(Answer("204 No Content", ""));
    // A full request runs to its end while the slow one is still waiting.
    EXPECT_TRUE(Send({.url = quick.url}).Ok());
    EXPECT_TRUE(slow);

    // The skip covers the whole timeout, and the next frame lets the routine notice it.
    Time::Skip(500);
    Step();
    EXPECT_FALSE(slow);
    EXPECT_EQ(response.error, "Request timeout");
}

TEST_F(HttpTest, ALongFrameNeitherTimesOutARequestNorLeavesItsConnectionSilent) {
    Http::SetVirtualTimePatience(0);
    Peer stalled("");
    HttpResponse response;
    RoutineGroup routines;
    routines.Start(Http::Send({.url = stalled.url, .timeoutSeconds = 12}, response));
    // One jump of 60 seconds is five times the timeout, yet it must not count against the request.
    Time::Skip(60);
    Step();
    EXPECT_EQ(response.error, "");
    // Received() blocks until the client closes, so without this stop the test would hang on the
    // stalled peer.
    routines.StopAll();
    EXPECT_THAT(stalled.Received(), StartsWith("GET / "));
}

TEST_F(HttpTest, StoppingTheRoutineHangsUp) {
    Http::SetVirtualTimePatience(0.2);
    Peer stalled("");
    HttpResponse response;
    RoutineGroup routines;
    routines.Start(Http::Send({.url = stalled.url}, response));
    Step(2);
    routines.StopAll();
    // Checked with no frame in between, so stopping must release the request at once.
    EXPECT_EQ(Http::RequestsInFlight(), 0);
    EXPECT_THAT(stalled.Received(), StartsWith("GET / "));
}

TEST_F(HttpTest, UnsafeRequestsAreNeverSent) {
    // Plain HTTP is refused for these hosts. In the second URL the loopback address is only the
    // user name before the @, and in the third only the beginning of a longer host name.
    for (const char* url : {"http://game.invalid/", "http://127.0.0.1@game.invalid/",
                            "http://127.0.0.1.game.invalid/"}) {
        EXPECT_EQ(Send({.url = url}).error, "Insecure connection not allowed") << url;
    }
    EXPECT_EQ(Send({.url = "file:///etc/passwd"}).error, "Malformed URL");
    // The line break in the value would start a second header, "C: d". The host is a local one, so
    // it is the header that stops this request.
    EXPECT_EQ(Send({.url = "http://localhost:1/", .headers = {{"A", "b\r\nC: d"}}}).error,
              "Invalid header");
}

}  // namespace
}  // namespace kvr
