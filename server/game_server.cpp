#include "server/game_server.h"

#include <fmt/core.h>
#include <httplib.h>

#include "server/routes.h"

namespace kvr::server {
namespace {

constexpr const char* Host = "127.0.0.1";

// The largest profile is some 350 KiB in Base64.
constexpr std::size_t MaxBodyBytes = 512 * 1024;
constexpr std::size_t RequestThreads = 16;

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

std::string BearerToken(const httplib::Request& request) {
    constexpr std::string_view Scheme = "Bearer ";
    const std::string header = request.get_header_value("Authorization");
    return header.starts_with(Scheme) ? header.substr(Scheme.size()) : "";
}

void Send(const Reply& reply, const httplib::Request& request, httplib::Response& response) {
    // Answers go whole: the library would cut them to any range asked for, and throws on some.
    const_cast<httplib::Request&>(request).ranges.clear();
    response.status = static_cast<int>(reply.status);
    response.set_content(reply.body, reply.contentType);
}

}  // namespace

class GameServer::Http : public httplib::Server {
public:
    Http(World& served, MatchWorkers& matchWorkers) : world(served), workers(matchWorkers) {
        new_task_queue = [] { return new httplib::ThreadPool(RequestThreads); };
        // An idle connection would hold one of those threads, and delay the server's stop.
        set_keep_alive_max_count(1);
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
        Post(".*", withBody).Put(".*", withBody);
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
    Reply Answer(const httplib::Request& request, const httplib::ContentReader* reader) {
        try {
            Reply reply = Route(world, {.method = request.method,
                                        .path = request.path,
                                        .query = {request.params.begin(), request.params.end()},
                                        .token = BearerToken(request),
                                        .body = reader ? ReadBody(request, *reader) : ""});
            workers.Dispatch();
            return reply;
        } catch (const Refusal& refusal) {
            return refusal;
        } catch (const std::exception& error) {
            fmt::print(stderr, "[servidor] {}\n", error.what());
            return Refusal(HttpStatus::InternalError, "Erro interno do servidor.");
        }
    }

    World& world;
    MatchWorkers& workers;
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
