// Clients that are odd rather than slow: what they send, how they frame it, how they close.
#include "server/http/connections.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <tuple>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <fcntl.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include "base/encoding.h"
#include "base/text.h"
#include "contract/perfil_codec.h"
#include "server/http/connection.h"
#include "server/http/room.h"
#include "server/http/room_bounds.h"
#include "server/world.h"
#include "tests/server/server_test.h"

namespace kvr::test {
namespace {

using std::chrono::steady_clock;

// A raw connection to this computer's `port`, whose reads give up after `patience`; with a receive
// buffer of `receiveBytes`, if given.
int ConnectTo(int port, std::chrono::seconds patience, int receiveBytes = 0) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    const timeval limit{.tv_sec = patience.count(), .tv_usec = 0};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    if (receiveBytes > 0) {
        setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &receiveBytes, sizeof receiveBytes);
    }
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    return socket;
}

void Write(int socket, std::string_view bytes) {
    EXPECT_EQ(::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL),
              static_cast<ssize_t>(bytes.size()));
}

// Everything up to the server's close, or to the end of the patience.
std::string ReadAll(int socket) {
    std::string answer;
    char buffer[4096];
    for (ssize_t size = 0; (size = ::recv(socket, buffer, sizeof buffer, 0)) > 0;) {
        answer.append(buffer, static_cast<std::size_t>(size));
    }
    return answer;
}

class Connections : public ServerTest {
protected:
    int Port() const { return std::stoi(Url().substr(Url().rfind(':') + 1)); }

    // A raw connection; reads give up after `patience`.
    int Connect(std::chrono::seconds patience = std::chrono::seconds(10), int receiveBytes = 0) {
        return opened.emplace_back(ConnectTo(Port(), patience, receiveBytes));
    }

    // The status of the final answer, past any "100 Continue"; 0 for none.
    static int StatusOf(std::string_view answer) {
        constexpr std::string_view Interim = "HTTP/1.1 100 Continue\r\n\r\n";
        while (answer.starts_with(Interim)) answer.remove_prefix(Interim.size());
        return answer.starts_with("HTTP/1.1 ") ? std::stoi(std::string(answer.substr(9, 3))) : 0;
    }

    std::string Exchange(std::string_view request, bool halfClose = false) {
        const int socket = Connect();
        Write(socket, request);
        if (halfClose) ::shutdown(socket, SHUT_WR);
        return ReadAll(socket);
    }

    // Counted with the server stopped, which holds its database alone.
    int Accounts() {
        running.reset();
        server::Database db(folder.Path() + "/karvu.sqlite3", server::ServerFile("schema.sql"));
        return db.Get("SELECT count(*) AS n FROM accounts").Int("n");
    }

    ~Connections() override {
        for (const int socket : opened) ::close(socket);
    }

    std::vector<int> opened;
};

const std::string Guest = "POST /api/session/guest HTTP/1.1\r\nHost: x\r\n";

// None of them holds a request thread, and the honest ones among them are answered when their
// request is whole.
TEST_F(Connections, OddClientsHoldNoRequestThread) {
    constexpr int EachKind = 25;  // together more than there are request threads, four times over
    const std::string waitingToGoOn = Guest + "Content-Length: 2\r\nExpect: 100-continue\r\n\r\n";
    const std::string shortChunk =
        "PUT /api/profile HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\nffff\r\n{}"
        "\r\n0\r\n\r\n";
    const std::string longBody =
        "PUT /api/profile HTTP/1.1\r\nHost: x\r\nContent-Length: 100000"
        "\r\n\r\n" +
        std::string(70000, ' ');
    const std::string badLength = Guest + "Content-Length: -1\r\n\r\n{}";

    std::vector<int> continued;
    std::vector<int> trickling;
    std::vector<int> refused;
    for (int i = 0; i < EachKind; ++i) {
        Write(continued.emplace_back(Connect()), waitingToGoOn);
        Write(Connect(), shortChunk);
        Write(trickling.emplace_back(Connect()), longBody);
        Write(refused.emplace_back(Connect()), badLength);
    }
    std::jthread trickle([&](std::stop_token stop) {
        for (int beat = 0; beat < 12 && !stop.stop_requested(); ++beat) {
            for (const int socket : trickling) ::send(socket, " ", 1, MSG_NOSIGNAL);
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
        }
    });

    for (int i = 0; i < 5; ++i) {
        const auto start = steady_clock::now();
        EXPECT_EQ(Send(Url(), "GET", "/estilo.css").status, 200);
        EXPECT_EQ(Send(Url(), "GET", "/api/profile").status, 401);
        EXPECT_LT(steady_clock::now() - start, std::chrono::seconds(1));
    }
    for (const int socket : refused) {
        const std::string answer = ReadAll(socket);
        EXPECT_EQ(StatusOf(answer), 400);
        EXPECT_TRUE(Contains(answer, "Pedido inválido.")) << answer;
    }
    for (const int socket : continued) {
        constexpr std::string_view GoOn = "HTTP/1.1 100 Continue\r\n\r\n";
        std::string told(GoOn.size(), '\0');
        EXPECT_EQ(::recv(socket, told.data(), told.size(), MSG_WAITALL),
                  static_cast<ssize_t>(GoOn.size()));
        EXPECT_EQ(told, GoOn);
        Write(socket, "{}");
        EXPECT_EQ(StatusOf(ReadAll(socket)), 200);
    }
}

// From the head alone, with the body not sent: so the answer cannot have waited for it.
TEST_F(Connections, MalformedLengthsAndOversizedBodiesAreRefusedAtOnce) {
    const std::string invalid = "Pedido inválido.";
    const std::string tooLarge = "Pedido grande demais.";
    const struct {
        std::string rest;  // of the request, after its first fields
        int status;
        const std::string& sentence;
    } cases[] = {
        {"Content-Length: -1\r\n\r\n", 400, invalid},
        {"Content-Length: 99999999999999999999999\r\n\r\n", 400, invalid},
        {"Content-Length: +5\r\n\r\n", 400, invalid},
        {"Content-Length: 5, 6\r\n\r\n", 400, invalid},
        {"Content-Length: 2\r\nContent-Length: 3\r\n\r\n", 400, invalid},
        {"Transfer-Encoding: gzip\r\n\r\n", 400, invalid},
        {"Transfer-Encoding: chunked\r\n\r\nzz\r\n", 400, invalid},
        {"Transfer-Encoding: chunked\r\n\r\n-1\r\n", 400, invalid},
        {"Transfer-Encoding: chunked\r\n\r\n2\r\n{}}", 400, invalid},
        {"Content-Length: 600000\r\n\r\n", 413, tooLarge},
        {"Content-Length: 600000\r\nExpect: 100-continue\r\n\r\n", 413, tooLarge},
        {"Transfer-Encoding: chunked\r\n\r\n80001\r\n", 413, tooLarge},
        {"X-Long: " + std::string(70000, 'x'), 413, tooLarge},
    };
    for (const auto& [rest, status, sentence] : cases) {
        // Well within the time that the server gives a request to arrive.
        const int socket = Connect(std::chrono::seconds(3));
        Write(socket, Guest + rest);
        const std::string answer = ReadAll(socket);
        EXPECT_EQ(StatusOf(answer), status) << rest.substr(0, 40);
        EXPECT_TRUE(Contains(answer, sentence)) << rest.substr(0, 40);
    }
}

// As a script does that sends its request and then closes its side; each is carried out once.
TEST_F(Connections, AHalfClosedRequestIsAnsweredAndCarriedOutOnce) {
    EXPECT_EQ(StatusOf(Exchange("GET /estilo.css HTTP/1.1\r\nHost: x\r\n\r\n", true)), 200);
    std::set<std::string> made;
    for (int i = 0; i < 3; ++i) {
        const std::string answer = Exchange(Guest + "Content-Length: 2\r\n\r\n{}", true);
        EXPECT_EQ(StatusOf(answer), 200);
        made.insert(Json::parse(answer.substr(answer.find("\r\n\r\n") + 4)).at("playerId"));
    }
    EXPECT_EQ(made.size(), 3u);
    EXPECT_EQ(Accounts(), 3);
}

TEST_F(Connections, AChunkedBodyIsReadWithItsTrailersAndAfterBeingToldToGoOn) {
    const std::string chunked = Guest + "Transfer-Encoding: chunked\r\n";
    const std::string body = "1\r\n{\r\n1;x=y\r\n}\r\n0\r\nX-Trailer: 1\r\nX-Other: 2\r\n\r\n";
    EXPECT_EQ(StatusOf(Exchange(chunked + "\r\n" + body)), 200);

    const int socket = Connect();
    Write(socket, chunked + "Expect: 100-continue\r\n\r\n");
    std::string told(25, '\0');
    EXPECT_EQ(::recv(socket, told.data(), told.size(), MSG_WAITALL), 25);
    EXPECT_EQ(told, "HTTP/1.1 100 Continue\r\n\r\n");
    Write(socket, body);
    const std::string answer = ReadAll(socket);
    EXPECT_EQ(StatusOf(answer), 200);
    EXPECT_FALSE(Contains(answer, "100 Continue")) << "told twice";
    EXPECT_EQ(Accounts(), 2);
}

// Judged on its bytes, from the request line to the empty line, whether it comes at once or cut.
TEST_F(Connections, AHeadIsJudgedOnItsBytesHoweverItIsCut) {
    const auto headOf = [](std::size_t bytes) {
        const std::string start = "GET /estilo.css HTTP/1.1\r\nX-Pad: ";
        return start + std::string(bytes - start.size() - 4, 'x') + "\r\n\r\n";
    };
    constexpr std::size_t Limit = 64 * 1024;
    for (const auto& [bytes, status] : {std::pair(Limit, 200), std::pair(Limit + 1, 413)}) {
        const std::string head = headOf(bytes);
        EXPECT_EQ(StatusOf(Exchange(head)), status) << bytes << " at once";
        const int socket = Connect();
        Write(socket, head.substr(0, head.size() - 1));
        // Most likely read apart; however it is read, the answer must be the same.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        Write(socket, head.substr(head.size() - 1));
        const std::string answer = ReadAll(socket);
        EXPECT_EQ(StatusOf(answer), status) << bytes << " with its last byte apart";
        if (status == 413) {
            EXPECT_TRUE(Contains(answer, "Pedido grande demais.")) << answer;
        }
    }
}

// Nothing else happens on the server to look at the time for it.
TEST_F(Connections, ASilentConnectionIsClosedAtItsDeadlineOnAnIdleServer) {
    options.requestTime = std::chrono::milliseconds(200);
    Restart();
    const int silent = Connect(std::chrono::seconds(30));
    char byte = 0;
    EXPECT_EQ(::recv(silent, &byte, 1, 0), 0) << "closed, not timed out here";
}

// The largest that a player can save, as the game stores it.
std::string LargeProfile() {
    PerfilDto perfil;
    perfil.Builds = {PerfilDto::BuildPadrao("op")};
    perfil.Builds[0]->OrdemDeCompra.assign(900, std::string(128, 'z'));
    return ToBase64(PerfilCodec::Serializar(perfil));
}

// Each asks for more than the sockets' buffers hold, and reads none of it: on the event loop that
// costs a file and some bytes, never one of the request threads, whose answers are not waited for.
TEST_F(Connections, ClientsThatNeverReadTheirAnswersHoldNoRequestThread) {
    options.answerTime = std::chrono::hours(1);
    Restart();
    Player owner = NewPlayer();
    owner.Ask("PUT", "/profile", {{"baseVersion", 0}, {"profileData", LargeProfile()}}).Ok();
    const std::string ask = "GET /api/profile HTTP/1.1\r\nAuthorization: Bearer " +
                            owner.session.at("accessToken").get<std::string>() + "\r\n\r\n";
    constexpr int Readers = 40;  // more than twice the request threads
    for (int i = 0; i < Readers; ++i) {
        Write(Connect(std::chrono::seconds(10), /*receiveBytes=*/1), ask);
    }
    // Within the patience, which is shorter than any deadline that the server gives an answer. Of
    // another account: the readers' own has asked for more than its share of the threads.
    const Player other = NewPlayer();
    for (int i = 0; i < 5; ++i) {
        const int socket = Connect(std::chrono::seconds(3));
        Write(socket, "GET /api/match/active HTTP/1.1\r\nAuthorization: Bearer " +
                          other.session.at("accessToken").get<std::string>() + "\r\n\r\n");
        EXPECT_EQ(StatusOf(ReadAll(socket)), 200);
        EXPECT_EQ(StatusOf(Exchange("GET /estilo.css HTTP/1.1\r\n\r\n")), 200);
    }
}

// A database made before the seats kept when their result was first read.
// The bound on connections held at once, with request threads that answer only when let go.
class HeldConnections : public testing::Test {
protected:
    ~HeldConnections() override {
        Release();
        for (const int client : clients) ::close(client);
    }

    // Of `held` connections; the loop hands each whole request to `arrived`, if given, and then
    // keeps it until Release().
    static server::Connections::Settings Holding(std::size_t held) {
        return {.requestTime = std::chrono::hours(1),
                .answerTime = std::chrono::hours(1),
                .limits = {.headBytes = 1024, .bodyBytes = 1024, .requestBytes = 4096},
                .held = held};
    }

    int Listen(std::size_t held, std::function<void()> arrived = {}) {
        return Listen(Holding(held), std::move(arrived));
    }

    int Listen(const server::Connections::Settings& settings, std::function<void()> arrived = {}) {
        connections.emplace(settings, [this, arrived](server::ReceivedRequest request,
                                                      const std::string&,
                                                      server::Connections::Answer answer) {
            if (arrived) arrived();
            const std::lock_guard lock(mutex);
            received.push_back(fmt::format("{} {}", request.authorization, request.body.size()));
            answers.push_back(std::move(answer));
            changed.notify_all();
        });
        return connections->Listen(0);
    }

    // Whether so many whole requests came within a patience that no test should need.
    bool AwaitServed(std::size_t count) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(20),
                                [&] { return answers.size() >= count; });
    }

    // Each whole request's `Authorization` and the length of its body.
    std::vector<std::string> Received() {
        const std::lock_guard lock(mutex);
        return received;
    }

    void Release(const server::Reply& reply = server::Reply::Done()) {
        const std::lock_guard lock(mutex);
        for (const auto& answer : answers) answer(reply);
        answers.clear();
    }

    int Connect(int port, std::string_view request, int receiveBytes = 0) {
        const int client =
            clients.emplace_back(ConnectTo(port, std::chrono::seconds(20), receiveBytes));
        Write(client, request);
        return client;
    }

    static void ExpectBusy(const std::string& refused) {
        EXPECT_TRUE(refused.starts_with("HTTP/1.1 503 Service Unavailable\r\n")) << refused;
        EXPECT_TRUE(Contains(refused, "\r\nRetry-After: 1\r\n")) << refused;
        EXPECT_TRUE(Contains(refused, "{\"error\":\"O servidor está ocupado.")) << refused;
    }

    // Returns once the loop has read a head that asks to be told to go on, such as `goingOn`.
    static void AwaitToldToGoOn(int client) {
        std::string told(25, '\0');
        ASSERT_EQ(::recv(client, told.data(), told.size(), MSG_WAITALL), 25);
        ASSERT_EQ(told, "HTTP/1.1 100 Continue\r\n\r\n");
    }
    const std::string goingOn =
        "PUT / HTTP/1.1\r\nContent-Length: 100\r\nExpect: 100-continue\r\n\r\n";

    const std::string whole = "GET / HTTP/1.1\r\nHost: x\r\n\r\n";
    const std::string done =
        "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 2\r\n"
        "Content-Type: application/json\r\n\r\n{}";

private:
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<server::Connections::Answer> answers;
    std::vector<std::string> received;
    std::vector<int> clients;
    std::optional<server::Connections> connections;  // last made, first gone
};

TEST_F(HeldConnections, AWholeRequestIsNeverClosedForRoomAndWhenAllAreWholeANewOneIsRefused) {
    const int port = Listen(4);
    const int first = Connect(port, whole);
    AwaitServed(1);
    const int waiting = Connect(port, "GET / HTTP/1.1\r\n");
    for (int i = 0; i < 2; ++i) Connect(port, whole);
    AwaitServed(3);
    const int newcomer = Connect(port, whole);
    AwaitServed(4);
    EXPECT_EQ(ReadAll(waiting), "") << "closed unanswered, to make room";
    ExpectBusy(ReadAll(Connect(port, whole)));

    Release();
    for (const int client : {first, newcomer}) EXPECT_EQ(ReadAll(client), done);
}

// A newcomer refused for want of room is read until its client closes, so that a client that
// sends its request after the refusal, in several writes, meets no reset and reads the refusal.
TEST_F(HeldConnections, ARefusedClientThatSendsAfterItsRefusalStillReadsIt) {
    const int port = Listen(1);
    Connect(port, whole);
    ASSERT_TRUE(AwaitServed(1));
    const int refused = Connect(port, "");
    pollfd told{.fd = refused, .events = POLLIN};
    ASSERT_EQ(::poll(&told, 1, 20'000), 1);
    Write(refused, "PUT / HTTP/1.1\r\nContent-Length: 1000\r\n\r\n");
    for (int i = 0; i < 4; ++i) Write(refused, std::string(250, 'x'));
    ::shutdown(refused, SHUT_WR);
    ExpectBusy(ReadAll(refused));
}

// Over the bound on bytes, whoever holds the most gives first: here a crowd of large uploads
// whose made-up credentials count as one stranger, and not another player's one upload, larger
// than any of theirs, that came before them.
TEST_F(HeldConnections, OverTheBoundOnBytesTheLargestHolderGivesFirst) {
    server::Connections::Settings settings = Holding(64);
    settings.limits = {.headBytes = 1024, .bodyBytes = 1 << 20, .requestBytes = 2 << 20};
    settings.heldBytes = 400 << 10;
    settings.owner = [](std::string_view authorization) {
        return authorization == "Bearer honest" ? "player" : "strangers";
    };
    const int port = Listen(settings);
    const auto upload = [&](const std::string& who, std::size_t length, std::size_t sent) {
        return Connect(port, fmt::format("PUT / HTTP/1.1\r\nAuthorization: Bearer {}\r\n"
                                         "Content-Length: {}\r\n\r\n{}",
                                         who, length, std::string(sent, 'x')));
    };
    const int honest = upload("honest", 150 << 10, 130 << 10);
    for (int i = 0; i < 6; ++i) upload("made-up " + std::to_string(i), 100 << 10, 90 << 10);
    Write(honest, std::string(20 << 10, 'x'));
    ASSERT_TRUE(AwaitServed(1)) << "the honest upload was closed for room";
    EXPECT_EQ(Received(), std::vector<std::string>{"Bearer honest 153600"});
}

// A request that has arrived whole counts as whole before the loop has read it: here they come
// while the loop is held up by the one taken in first, and most often the next has not been read
// when the last finds no room. The order in which they are taken in is the listening threads' race.
TEST_F(HeldConnections, AWholeRequestNotReadYetIsNeverClosedForRoom) {
    std::promise<void> sent;
    std::shared_future<void> goOn = sent.get_future().share();
    bool held = false;
    const int port = Listen(2, [&] {
        if (!std::exchange(held, true)) goOn.wait();  // on the loop's thread
    });
    const std::array clients{Connect(port, whole), Connect(port, whole), Connect(port, whole)};
    sent.set_value();

    ASSERT_TRUE(AwaitServed(2));
    // However late the third is taken in, both places hold whole requests until they are answered.
    std::array<pollfd, clients.size()> told{};
    std::ranges::transform(clients, told.begin(),
                           [](int client) { return pollfd{.fd = client, .events = POLLIN}; });
    ASSERT_EQ(::poll(told.data(), told.size(), 20'000), 1) << "none refused before any answer";
    Release();
    std::vector<std::string> answers;
    for (const int client : clients) answers.push_back(ReadAll(client));
    std::ranges::sort(answers, {}, [&](const std::string& answer) { return answer == done; });
    ExpectBusy(answers[0]);
    EXPECT_EQ(answers[1], done) << "closed unanswered, to make room";
    EXPECT_EQ(answers[2], done);
}

// The room with its loop held still: what a test has sent waits in the server's socket, unread,
// until the room takes it in to make room.
class StillRoom : public testing::Test {
protected:
    struct Held {
        int client;
        int server;
        std::shared_ptr<server::Connection> connection;
    };

    ~StillRoom() override {
        room.CloseAll();
        for (const int client : clients) ::close(client);
    }

    // A connection held by the room, whose client has sent `head`, taken in as the loop would.
    Held Open(std::string_view head) {
        const int client = clients.emplace_back(ConnectTo(port, std::chrono::seconds(20)));
        boost::asio::ip::tcp::socket accepted = acceptor.accept();
        accepted.non_blocking(true);
        const Held held{
            client, accepted.native_handle(),
            std::make_shared<server::Connection>(commons, std::move(accepted), clients.size())};
        held.connection->Start(room.Add(held.connection));
        Send(held, head);
        held.connection->TakeIn();
        return held;
    }

    // Returns once the bytes wait in the server's end.
    static void Send(const Held& held, std::string_view bytes) {
        Write(held.client, bytes);
        pollfd readable{.fd = held.server, .events = POLLIN};
        ASSERT_EQ(::poll(&readable, 1, 20'000), 1);
    }

    boost::asio::io_context io;  // never run: nothing is read but what the test takes in
    boost::asio::ip::tcp::acceptor acceptor{io, {boost::asio::ip::make_address_v4("127.0.0.1"), 0}};
    const int port = acceptor.local_endpoint().port();
    const server::Connections::Settings settings{
        .limits = {.headBytes = 1024, .bodyBytes = 1024, .requestBytes = 4096}, .held = 2};
    // Each answer is dropped, and so given as lost to an outbox that no loop empties.
    const server::Connections::Serve serve = [](server::ReceivedRequest, const std::string&,
                                                const server::Connections::Answer&) {};
    server::Room room{settings};
    std::array<char, server::ReadBytes> readBuffer{};
    const server::ConnectionCommons commons{settings, serve, std::make_shared<server::Outbox>(),
                                            room, readBuffer};
    std::vector<int> clients;
};

// A byte does not make a request whole: it is closed for room whatever waits in its socket,
// unless what waits there makes its request whole, and then no place is free.
TEST_F(StillRoom, AnIncompleteRequestGoesForRoomWhateverWaitsInItsSocket) {
    using State = server::Connection::State;
    const std::string head = "PUT / HTTP/1.1\r\nContent-Length: 2\r\n\r\n";
    for (const auto& [waiting, made, after] :
         {std::tuple("{", true, State::Closed), std::tuple("{}", false, State::Serving)}) {
        const Held whole = Open(head + "{}");
        const Held trickling = Open(head);
        ASSERT_EQ(whole.connection->state, State::Serving);
        ASSERT_EQ(trickling.connection->state, State::Reading);
        ASSERT_TRUE(room.Full());
        Send(trickling, waiting);
        EXPECT_EQ(room.MakeRoom(), made) << waiting;
        EXPECT_EQ(trickling.connection->state, after) << waiting;
        EXPECT_EQ(whole.connection->state, State::Serving) << waiting;
        room.CloseAll();
    }
}

// More than the sockets' buffers hold, to a client that reads none of it until the end.
const server::Reply LargeAnswer(std::string(16 << 20, 'x'), "text/plain");

// Here its client has not stopped for long enough: it comes first in the order of silence, yet
// the reader that has sent since goes, and then a newcomer finds only whole requests that move.
TEST_F(HeldConnections, AWriterWhoseClientIsStillTakingItsAnswerIsNotClosedForRoom) {
    server::Connections::Settings settings = Holding(2);
    settings.stalledTime = std::chrono::hours(1);
    const int port = Listen(settings);
    const int writer = Connect(port, whole, /*receiveBytes=*/64 << 10);
    ASSERT_TRUE(AwaitServed(1));
    Release(LargeAnswer);
    const int reader = Connect(port, goingOn);
    AwaitToldToGoOn(reader);
    const int newcomer = Connect(port, whole);
    ASSERT_TRUE(AwaitServed(1)) << "the newcomer was refused";
    EXPECT_EQ(ReadAll(reader), "") << "closed unanswered, to make room";
    ExpectBusy(ReadAll(Connect(port, whole)));

    const std::string answer = ReadAll(writer);
    EXPECT_TRUE(answer.starts_with("HTTP/1.1 200 OK\r\n")) << answer.substr(0, 100);
    EXPECT_TRUE(answer.ends_with("\r\n\r\n" + LargeAnswer.body)) << answer.size();
    Release();
    EXPECT_EQ(ReadAll(newcomer), done);
}

TEST_F(HeldConnections, AWriterWhoseClientHasStoppedTakingItsAnswerMayGoForRoom) {
    server::Connections::Settings settings = Holding(1);
    settings.stalledTime = std::chrono::milliseconds(0);
    const int port = Listen(settings);
    const int writer = Connect(port, whole, /*receiveBytes=*/64 << 10);
    ASSERT_TRUE(AwaitServed(1));
    Release(LargeAnswer);
    const int newcomer = Connect(port, whole);
    ASSERT_TRUE(AwaitServed(1)) << "the newcomer was refused";
    EXPECT_LT(ReadAll(writer).size(), LargeAnswer.body.size()) << "not closed";
    Release();
    EXPECT_EQ(ReadAll(newcomer), done);
}

// Whether what was to answer it threw or was dropped: the one place is free again after each.
TEST(LostAnswers, AreAnswered500AndFreeTheirConnection) {
    server::Connections connections(
        {.limits = {.headBytes = 1024, .bodyBytes = 1024, .requestBytes = 4096}, .held = 1},
        [](server::ReceivedRequest request, const std::string&, server::Connections::Answer) {
            if (request.target == "/thrown") throw std::runtime_error("lost on its way");
        });
    const int port = connections.Listen(0);
    for (const char* path : {"/dropped", "/thrown", "/dropped"}) {
        const int client = ConnectTo(port, std::chrono::seconds(20));
        Write(client, fmt::format("GET {} HTTP/1.1\r\n\r\n", path));
        const std::string answer = ReadAll(client);
        ::close(client);
        EXPECT_TRUE(answer.starts_with("HTTP/1.1 500 Internal Server Error\r\n")) << answer;
        EXPECT_TRUE(Contains(answer, "{\"error\":\"Erro interno do servidor.\"}")) << answer;
    }
}

// A stop answers the request being answered, and closes at once a connection whose request is not
// whole.
TEST(Stopping, AnswersWhatIsBeingAnsweredAndClosesTheRest) {
    std::promise<server::Connections::Answer> served;
    server::Connections connections(
        {.requestTime = std::chrono::hours(1),
         .answerTime = std::chrono::hours(1),
         .limits = {.headBytes = 1024, .bodyBytes = 1024, .requestBytes = 4096},
         .held = 4},
        [&](server::ReceivedRequest, const std::string&, server::Connections::Answer answer) {
            served.set_value(std::move(answer));
        });
    const int port = connections.Listen(0);
    const int answered = ConnectTo(port, std::chrono::seconds(20));
    Write(answered, "PUT / HTTP/1.1\r\nContent-Length: 2\r\n\r\n{}");
    const server::Connections::Answer answer = served.get_future().get();
    const int partial = ConnectTo(port, std::chrono::seconds(20));
    Write(partial, "GET / HTTP/1.1\r\nHost: ");

    std::jthread stopping([&] { connections.Stop(); });
    char byte = 0;
    const ssize_t got = ::recv(partial, &byte, 1, 0);
    // A reset when the stop came before the connection was taken from the listening queue.
    EXPECT_TRUE(got == 0 || (got < 0 && errno == ECONNRESET)) << got << " " << errno;
    answer(server::Reply::Done());
    EXPECT_EQ(ReadAll(answered),
              "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 2\r\n"
              "Content-Type: application/json\r\n\r\n{}");
    stopping.join();
    ::close(answered);
    ::close(partial);
}

// An answer that does not come keeps a stop no longer than a client is given to take one.
TEST(Stopping, WaitsForAnAnswerNoLongerThanItsTime) {
    std::promise<server::Connections::Answer> served;
    server::Connections connections(
        {.answerTime = std::chrono::milliseconds(50),
         .limits = {.headBytes = 1024, .bodyBytes = 1024, .requestBytes = 4096},
         .held = 4},
        [&](server::ReceivedRequest, const std::string&, server::Connections::Answer answer) {
            served.set_value(std::move(answer));
        });
    const int client = ConnectTo(connections.Listen(0), std::chrono::seconds(20));
    Write(client, "GET / HTTP/1.1\r\n\r\n");
    const server::Connections::Answer answer = served.get_future().get();
    std::future<void> stopped = std::async(std::launch::async, [&] { connections.Stop(); });
    const bool stopsInTime =
        stopped.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    answer(server::Reply::Done());  // for a stop that still waits
    stopped.wait();
    EXPECT_TRUE(stopsInTime);
    EXPECT_EQ(ReadAll(client), "");
    ::close(client);
}

// The process's soft limit of open files, lowered for as long as it lives so that only `spare`
// more can be opened.
class LoweredFileLimit {
public:
    explicit LoweredFileLimit(std::size_t spare) {
        ::getrlimit(RLIMIT_NOFILE, &before);
        rlimit lowered = before;
        lowered.rlim_cur = 0;
        for (std::size_t free = 0; free < spare; ++lowered.rlim_cur) {
            if (::fcntl(static_cast<int>(lowered.rlim_cur), F_GETFD) < 0) ++free;
        }
        ::setrlimit(RLIMIT_NOFILE, &lowered);
    }
    ~LoweredFileLimit() { ::setrlimit(RLIMIT_NOFILE, &before); }
    LoweredFileLimit(const LoweredFileLimit&) = delete;
    LoweredFileLimit& operator=(const LoweredFileLimit&) = delete;

private:
    rlimit before{};
};

// Bounds too large for the files, as when the limit is lowered under a running server: the silent
// would hold every file for an hour, and a doorkeeper that finds none left makes room as the loop
// does for a full room, so that the request behind them is answered all the same.
TEST(OutOfFiles, ADoorkeeperMakesRoomForAWholeRequestBehindSilentConnections) {
#if defined(__SANITIZE_ADDRESS__)
    // The undefined-behaviour checker opens a pipe of its own to look at memory, and would find no
    // file left for it.
    GTEST_SKIP();
#endif
    constexpr std::size_t Files = 8;
    server::Connections connections(
        {.requestTime = std::chrono::hours(1),
         .answerTime = std::chrono::hours(1),
         .limits = {.headBytes = 1024, .bodyBytes = 1024, .requestBytes = 4096},
         .held = 8 * Files},
        [](server::ReceivedRequest, const std::string&, server::Connections::Answer answer) {
            answer(server::Reply::Done());
        });
    const int port = connections.Listen(0);
    // Their files are the test's, taken before the limit: connecting takes no other. The last is
    // the honest one, behind three times as many silent as the files.
    std::vector<int> clients(3 * Files + 1);
    for (int& client : clients) client = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int honest = clients.back();
    const timeval patience{.tv_sec = 20, .tv_usec = 0};
    ::setsockopt(honest, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string answer;
    {
        const LoweredFileLimit limit(Files);
        std::vector<int> spare;
        for (int fd = 0; (fd = ::dup(STDERR_FILENO)) >= 0;) spare.push_back(fd);
        EXPECT_EQ(errno, EMFILE);
        EXPECT_EQ(spare.size(), Files);
        for (const int fd : spare) ::close(fd);
        for (const int client : clients) {
            ASSERT_EQ(::connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        }
        Write(honest, "GET / HTTP/1.1\r\n\r\n");
        answer = ReadAll(honest);
    }
    EXPECT_TRUE(answer.starts_with("HTTP/1.1 200 OK\r\n")) << answer;
    char byte = 0;
    EXPECT_EQ(::recv(clients.front(), &byte, 1, MSG_DONTWAIT), 0) << "the oldest is still held";
    for (const int client : clients) ::close(client);
}

TEST(FileBounds, FitBesideWhatTheServerHolds) {
    const struct {
        std::size_t files;
        server::ConnectionBounds most;
        server::ConnectionBounds fit;
    } cases[] = {
        {1024, {512, 256}, {512, 256}},  // plenty, as most systems give
        {std::numeric_limits<std::size_t>::max(), {512, 256}, {512, 256}},
        {1024, {4, 256}, {4, 256}},    // as a test asks
        {300, {512, 256}, {166, 82}},  // 248 free, two held for each one ahead
        {50, {512, 256}, {1, 1}},      // none free: the server still serves, one at a time
    };
    for (const auto& [files, most, fit] : cases) {
        const server::ConnectionBounds bounds = server::FitFiles(files, /*inUse=*/20, most);
        EXPECT_EQ(bounds.held, fit.held) << files;
        EXPECT_EQ(bounds.ahead, fit.ahead) << files;
    }
}

}  // namespace
}  // namespace kvr::test
