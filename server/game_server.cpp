#include "server/game_server.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <limits>

#include <fmt/core.h>
#include <sys/resource.h>
#include <zlib.h>

#include "base/text.h"
#include "server/http/connections.h"
#include "server/http/request_share.h"
#include "server/http/request_target.h"
#include "server/http/share_keys.h"
#include "server/log.h"
#include "server/routes.h"

namespace kvr::server {
namespace {

// The largest profile is some 350 KiB in Base64.
constexpr std::size_t MaxBodyBytes = 512 * 1024;
constexpr std::size_t MaxRequestBytes = 4 * MaxBodyBytes;  // as sent, with headers and framing
constexpr std::size_t HeadBytes = 64 * 1024;
constexpr std::size_t RequestThreads = 16;
// Connections taken from the listening queue that the loop may not have taken in yet.
constexpr std::size_t AheadOfTheLoop = 256;

// While the disk fails, a request that needs it is refused with one of these, and may be asked
// again as it was.
constexpr const char* SentenceFor(StorageFault::Kind kind) {
    switch (kind) {
        case StorageFault::Kind::NoRoom:
            return "O servidor está sem espaço. Tente novamente mais tarde.";
        case StorageFault::Kind::ReadOnly:
            return "O servidor não pode gravar. Tente novamente mais tarde.";
        case StorageFault::Kind::Moved:
            return "Os dados do servidor sumiram ou mudaram. Reinicie-o.";
        case StorageFault::Kind::InputOutput: break;
    }
    return "O disco do servidor falhou. Tente novamente mais tarde.";
}
constexpr int StorageFaultRetryAfter = 10;

Refusal Malformed(HttpStatus status = HttpStatus::BadRequest) {
    return {status, status == HttpStatus::TooLarge ? "Pedido grande demais." : "Pedido inválido."};
}

// A body sent compressed, inflated to at most MaxBodyBytes.
std::string Inflate(const std::string& sent) {
    z_stream stream{};
    // Either header, gzip's or zlib's, as "gzip" and "deflate" send it.
    if (inflateInit2(&stream, 15 + 32) != Z_OK) throw Malformed();
    std::string body;
    std::array<char, 64 * 1024> chunk{};
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(sent.data()));
    stream.avail_in = static_cast<uInt>(sent.size());
    int result = Z_OK;
    while (result == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = static_cast<uInt>(chunk.size());
        result = inflate(&stream, Z_NO_FLUSH);
        body.append(chunk.data(), chunk.size() - stream.avail_out);
        if (body.size() > MaxBodyBytes) {
            inflateEnd(&stream);
            throw Malformed(HttpStatus::TooLarge);
        }
        if (result == Z_BUF_ERROR && stream.avail_in == 0) break;
    }
    const bool leftOver = stream.avail_in != 0;
    inflateEnd(&stream);
    // Bytes after the stream's end, another member among them, are not part of the body.
    if (result != Z_STREAM_END || leftOver) throw Malformed();
    return body;
}

std::string Body(ReceivedRequest& request) {
    if (ToLower(request.contentType).starts_with("multipart/form-data")) throw Malformed();
    const std::string coding = ToLower(request.contentEncoding);
    if (coding.empty() || coding == "identity") return std::move(request.body);
    if (coding == "gzip" || coding == "deflate") return Inflate(request.body);
    throw Malformed(HttpStatus::UnsupportedEncoding);
}

// The scheme's name is read in any case.
std::string BearerToken(const std::string& header) {
    constexpr std::string_view Scheme = "Bearer ";
    return EqualsIgnoreCase(std::string_view(header).substr(0, Scheme.size()), Scheme)
               ? header.substr(Scheme.size())
               : "";
}

// Over the bound on bytes, an account that the server knows is one holder, and every credential
// that it does not know, or none, is one with all the others: a crowd cannot make itself many
// small holders by making up tokens, and so push a player's one large request to the front.
std::string BytesOwner(std::string_view authorization) {
    const std::string token = BearerToken(std::string(authorization));
    if (const auto account = KnownAccount(token)) return "account " + *account;
    return "strangers";
}

// The share's rates go by the server's own clock, as its other rates do, so that a clock that a
// test moves moves them too; only its steps forward count, so that a clock set back stops no
// player.
std::function<std::chrono::steady_clock::time_point()> ShareClock(std::function<UnixMs()> clock) {
    const UnixMs start = clock();
    return [clock = std::move(clock), last = start, elapsed = UnixMs{0}]() mutable {
        const UnixMs now = clock();
        elapsed += std::max<UnixMs>(0, now - last);
        last = now;
        return std::chrono::steady_clock::time_point(std::chrono::milliseconds(elapsed));
    };
}

// Each connection holds a file: as many as fit beside those that the server holds without any,
// the database's and the loop's among them, at most `held` of them at once.
ConnectionBounds BoundsForFiles(std::size_t held) {
    rlimit files{};
    if (::getrlimit(RLIMIT_NOFILE, &files) != 0) files.rlim_cur = RLIM_INFINITY;
    const std::size_t limit = files.rlim_cur == RLIM_INFINITY
                                  ? std::numeric_limits<std::size_t>::max()
                                  : static_cast<std::size_t>(files.rlim_cur);
    std::error_code error;
    std::size_t inUse = 0;
    for (std::filesystem::directory_iterator open("/proc/self/fd", error), end;
         !error && open != end; open.increment(error)) {
        ++inUse;
    }
    return FitFiles(limit, inUse, {.held = held, .ahead = AheadOfTheLoop});
}

}  // namespace

class GameServer::Http {
public:
    Http(World& served, MatchWorkers& playing, ConnectionBounds bounds)
        : world(served),
          workers(playing),
          connections({.requestTime = world.Settings().requestTime,
                       .answerTime = world.Settings().answerTime,
                       .limits = {.headBytes = HeadBytes,
                                  .bodyBytes = MaxBodyBytes,
                                  .requestBytes = MaxRequestBytes},
                       .held = bounds.held,
                       .ahead = bounds.ahead,
                       .owner = BytesOwner},
                      [this](ReceivedRequest request, const std::string& connection,
                             Connections::Answer answer) {
                          Queue(std::move(request), connection, std::move(answer));
                      }),
          share(std::make_unique<RequestShare>(RequestShare::Settings{
              .threads = RequestThreads, .clock = ShareClock(world.Settings().clock)})) {}

    // What is being answered is answered, and then the request threads stop. An answer that
    // waits for the workers is let go first, since they stop only after.
    ~Http() {
        workers.StopAwaiting();
        connections.Stop();
        share.reset();
    }

    int Listen(int port) { return connections.Listen(port); }

private:
    // On the event loop: only what tells whose request it is.
    void Queue(ReceivedRequest received, const std::string& connection,
               Connections::Answer answer) {
        Target target = ParseTarget(received.target);
        // The pages need nothing of the world, and so wait for no request thread.
        if (std::optional<Reply> page = Page(received.method, target.path)) {
            answer(*page);
            return;
        }
        Request request{.method = std::move(received.method),
                        .path = std::move(target.path),
                        .query = std::move(target.query),
                        .token = BearerToken(received.authorization)};
        const std::string key = ShareKey(request.method, request.path, request.token, received.body,
                                         connection, received.contentEncoding);
        std::chrono::seconds retryAfter(1);
        const bool queued = share->Post(
            key,
            [this, request = std::move(request), received = std::move(received), answer]() mutable {
                const auto waitedBefore = World::WaitedOnThisThread();
                Reply reply = Answer(request, received);
                RequestShare::Waited(World::WaitedOnThisThread() - waitedBefore);
                if (world.Settings().answerOncePrepared) workers.AwaitIdle();
                answer(std::move(reply));
            },
            &retryAfter);
        if (!queued) {
            answer(Refusal(HttpStatus::TooManyRequests, ShareRefusalSentence,
                           static_cast<int>(retryAfter.count())));
        }
    }

    // On a request thread.
    Reply Answer(Request& request, ReceivedRequest& received) {
        try {
            if (request.method == "POST" || request.method == "PUT") request.body = Body(received);
            return Route(world, request);
        } catch (const Refusal& refusal) {
            return refusal;
        } catch (const StorageFault& fault) {
            // The world's log says when the disk failed, not each request.
            return Refusal(HttpStatus::Unavailable, SentenceFor(fault.kind),
                           StorageFaultRetryAfter);
        } catch (const std::exception& error) {
            Log("{}", error.what());
            return Refusal(HttpStatus::InternalError, "Erro interno do servidor.");
        }
    }

    World& world;
    MatchWorkers& workers;
    Connections connections;
    std::unique_ptr<RequestShare> share;
};

GameServer::GameServer(Options options)
    : world(std::move(options)),
      workers(world),
      bounds(BoundsForFiles(world.Settings().heldConnections)),
      http(std::make_unique<Http>(world, workers, bounds)),
      port(http->Listen(world.Settings().port)) {}

GameServer::~GameServer() = default;

ConnectionBounds GameServer::Bounds() const {
    return bounds;
}

std::string GameServer::Url() const {
    return fmt::format("http://127.0.0.1:{}", port);
}

}  // namespace kvr::server
