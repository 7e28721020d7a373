#include "server/game_server.h"

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>

#include <fmt/core.h>
#include <httplib.h>
#include <poll.h>

#include "base/text.h"
#include "server/connections.h"
#include "server/request_share.h"
#include "server/routes.h"
#include "server/share_keys.h"

namespace kvr::server {
namespace {

constexpr const char* Host = "127.0.0.1";

// The largest profile is some 350 KiB in Base64.
constexpr std::size_t MaxBodyBytes = 512 * 1024;
constexpr std::size_t MaxRequestBytes = 4 * MaxBodyBytes;  // as sent, with headers and framing
constexpr std::size_t HeadBytes = 64 * 1024;
constexpr std::size_t RequestThreads = 16;
// Each waits for its request's turn on the request threads. A flood of one key holds at most 18 of
// them (2 served, 16 waiting) and is refused beyond; more threads would only hold more bodies.
constexpr std::size_t ConnectionThreads = 32;
// For a request's head and body, from its connection on, and then for its answer. Ours are sent at
// once, from this computer.
constexpr std::chrono::seconds RequestTime(5);

// Whom the request being read on this thread counts against, when it comes from nobody known.
thread_local std::string connection;

// Not ".*", which misses a path with a line break; the library would then read that body uncapped.
constexpr const char* AnyPath = R"([\s\S]*)";

// The request as the watcher gathered it, and the socket for the answer.
class ReceivedRequest : public httplib::Stream {
public:
    ReceivedRequest(const std::string& request, socket_t client, Deadline end)
        : bytes(request), connection(client), deadline(end) {}

    bool is_readable() const override { return position < bytes.size(); }
    bool is_writable() const override { return true; }

    ssize_t read(char* data, std::size_t size) override {
        const std::size_t count = std::min(size, bytes.size() - position);
        std::memcpy(data, bytes.data() + position, count);
        position += count;
        return static_cast<ssize_t>(count);
    }

    // Not the library's, which takes a client that has closed its side after its request for one
    // that has gone, and then answers nothing.
    ssize_t write(const char* data, std::size_t size) override {
        while (true) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd writable{.fd = connection, .events = POLLOUT};
            if (left.count() <= 0 || ::poll(&writable, 1, static_cast<int>(left.count())) <= 0) {
                return -1;
            }
            // Not blocking: the socket's own time-out would hold the thread past the deadline.
            const ssize_t sent = ::send(connection, data, size, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (sent >= 0 || (errno != EINTR && errno != EAGAIN)) return sent;
        }
    }

    socket_t socket() const override { return connection; }
    // Nothing here asks for the addresses: both are this computer's.
    void get_remote_ip_and_port(std::string&, int&) const override {}
    void get_local_ip_and_port(std::string&, int&) const override {}

private:
    const std::string& bytes;
    std::size_t position = 0;
    const socket_t connection;
    const Deadline deadline;
};

// The listener's hand-over to the connections, at once and on its own thread.
class HandOver : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> admit) override { admit(); }
    void shutdown() override {}
};

Refusal Malformed(HttpStatus status = HttpStatus::BadRequest) {
    return {status, status == HttpStatus::TooLarge ? "Pedido grande demais." : "Pedido inválido."};
}

// The library caps only a body that declares its length, not a chunked or a compressed one.
std::string ReadBody(const httplib::Request& request, const httplib::ContentReader& reader) {
    if (request.is_multipart_form_data()) throw Malformed();
    std::string body;
    bool tooLarge = request.get_header_value<std::uint64_t>("Content-Length") > MaxBodyBytes;
    const bool whole = reader([&](const char* data, std::size_t size) {
        tooLarge = tooLarge || body.size() + size > MaxBodyBytes;
        if (!tooLarge) body.append(data, size);
        return !tooLarge;
    });
    if (!whole) throw Malformed(tooLarge ? HttpStatus::TooLarge : HttpStatus::BadRequest);
    return body;
}

// The scheme's name is read in any case.
std::string BearerToken(const httplib::Request& request) {
    constexpr std::string_view Scheme = "Bearer ";
    const std::string header = request.get_header_value("Authorization");
    return EqualsIgnoreCase(std::string_view(header).substr(0, Scheme.size()), Scheme)
               ? header.substr(Scheme.size())
               : "";
}

void Send(const Reply& reply, const httplib::Request& request, httplib::Response& response) {
    // Answers go whole: the library would cut them to any range asked for, and throws on some.
    const_cast<httplib::Request&>(request).ranges.clear();
    response.status = static_cast<int>(reply.status);
    if (reply.status == HttpStatus::TooManyRequests) {
        response.set_header("Retry-After", std::to_string(reply.retryAfterSeconds));
    }
    response.set_content(reply.body, reply.contentType);
}

}  // namespace

class GameServer::Http : public httplib::Server {
public:
    Http(World& served, MatchWorkers& matchWorkers)
        : world(served),
          workers(matchWorkers),
          share({.threads = RequestThreads}),
          connections({.threads = ConnectionThreads,
                       .requestTime = RequestTime,
                       .limits = {.headBytes = HeadBytes,
                                  .bodyBytes = MaxBodyBytes,
                                  .requestBytes = MaxRequestBytes}},
                      [this](int socket, const std::string& request, Deadline deadline) {
                          Serve(socket, request, deadline);
                      }) {
        new_task_queue = [] { return new HandOver; };
        set_tcp_nodelay(true);
        set_payload_max_length(MaxBodyBytes);
        // The library's default also sets SO_REUSEPORT, with which two servers would share a port.
        set_socket_options([](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });

        const HandlerWithContentReader withBody = [this](const auto& request, auto& response,
                                                         const auto& reader) {
            Send(Answer(request, &reader), request, response);
        };
        Post(AnyPath, withBody).Put(AnyPath, withBody);
        set_pre_routing_handler([this](const auto& request, auto& response) {
            if (request.method == "POST" || request.method == "PUT")
                return HandlerResponse::Unhandled;
            Send(Answer(request, nullptr), request, response);
            return HandlerResponse::Handled;
        });
        // What the library refuses by itself still gets a sentence.
        set_error_handler(Handler([](const auto& request, auto& response) {
            if (!response.body.empty()) return;
            Send(Malformed(static_cast<HttpStatus>(response.status)), request, response);
        }));
    }

    int Bind(int port) {
        const int bound = port == 0 ? bind_to_any_port(Host) : bind_to_port(Host, port) ? port : -1;
        if (bound < 0) throw IoError(fmt::format("Não foi possível usar a porta {}.", port));
        // The library queues five connections; one more at once would wait a second to be retried.
        ::listen(svr_sock_, SOMAXCONN);
        return bound;
    }

private:
    bool process_and_close_socket(socket_t socket) override {
        connections.Admit(socket);
        return true;
    }

    // One request for each connection: no idle one is left open to wait for another.
    void Serve(socket_t socket, const std::string& request, Deadline deadline) {
        connection = "#" + std::to_string(++connectionsServed);
        ReceivedRequest stream(request, socket, deadline);
        bool closedByPeer = false;
        process_request(stream, /*close_connection=*/true, closedByPeer, nullptr);
    }

    // What a request thread hands back to the connection's.
    struct Answered {
        std::mutex mutex;
        std::condition_variable told;
        bool over = false;
        std::optional<Reply> reply;  // none when the share dropped the work at its stop
    };

    // Held by the posted work alone, so that the connection's thread is told when the work has run
    // or been dropped.
    struct Done {
        explicit Done(std::shared_ptr<Answered> to) : answered(std::move(to)) {}
        ~Done() {
            const std::lock_guard lock(answered->mutex);
            answered->reply = std::move(reply);
            answered->over = true;
            answered->told.notify_one();
        }
        std::shared_ptr<Answered> answered;
        std::optional<Reply> reply;
    };

    // On a request thread: failures become their answers there.
    Reply Carry(const Request& call) {
        try {
            Reply reply = Route(world, call);
            workers.Dispatch();
            return reply;
        } catch (const Refusal& refusal) {
            return refusal;
        } catch (const std::exception& error) {
            fmt::print(stderr, "[servidor] {}\n", error.what());
            return Refusal(HttpStatus::InternalError, "Erro interno do servidor.");
        }
    }

    Reply Answer(const httplib::Request& request, const httplib::ContentReader* reader) {
        try {
            const Request call{.method = request.method,
                               .path = request.path,
                               .query = {request.params.begin(), request.params.end()},
                               .token = BearerToken(request),
                               .body = reader ? ReadBody(request, *reader) : ""};
            const auto answered = std::make_shared<Answered>();
            std::chrono::seconds retryAfter(1);
            const bool posted = share.Post(
                ShareKey(call.method, call.path, call.token, call.body, connection),
                [this, &call, done = std::make_shared<Done>(answered)] {
                    done->reply = Carry(call);
                },
                &retryAfter);
            if (!posted) {
                return Refusal(HttpStatus::TooManyRequests, ShareRefusalSentence,
                               static_cast<int>(retryAfter.count()));
            }
            std::unique_lock lock(answered->mutex);
            answered->told.wait(lock, [&] { return answered->over; });
            if (!answered->reply) throw StateError("O servidor está parando.");
            return std::move(*answered->reply);
        } catch (const Refusal& refusal) {
            return refusal;
        } catch (const std::exception& error) {
            fmt::print(stderr, "[servidor] {}\n", error.what());
            return Refusal(HttpStatus::InternalError, "Erro interno do servidor.");
        }
    }

    World& world;
    MatchWorkers& workers;
    std::atomic<std::uint64_t> connectionsServed = 0;
    RequestShare share;
    Connections connections;  // last, so that its threads stop first
};

GameServer::GameServer(Options options)
    : world(std::move(options)),
      workers(world),
      http(std::make_unique<Http>(world, workers)),
      port(http->Bind(world.Settings().port)),
      listener([this] { http->listen_after_bind(); }) {
    // A stop before this would be missed.
    while (!http->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

GameServer::~GameServer() {
    http->stop();
    listener.join();
}

std::string GameServer::Url() const {
    return fmt::format("http://{}:{}", Host, port);
}

}  // namespace kvr::server
