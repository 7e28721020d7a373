#include "server/connections.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <deque>
#include <future>
#include <list>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <fmt/core.h>
#include <malloc.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include "base/error.h"

namespace kvr::server {
namespace {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using ErrorCode = boost::system::error_code;

// Of each read, into the loop's one buffer, from which the request takes it in at once.
constexpr std::size_t ReadBytes = 16 * 1024;
// What a client may still send after its request, or after it was refused, while its answer is
// on its way; it is read so that the client gets the answer rather than a reset.
constexpr std::size_t MaxDrainedBytes = 256 * 1024;
// Threads that take connections from the listening queue; connections that each takes at once;
// connections taken that the loop may not have taken in yet, beyond those that it holds.
constexpr int Doorkeepers = 2;
constexpr std::size_t AcceptedAtOnce = 256;
// Each doorkeeper may take one more after it has looked, hence the doorkeepers less one.
constexpr std::size_t MaxHanded = 256 - (Doorkeepers - 1);
// What a connection may always hold while it reads, bounds or not: a head, and the read under way.
constexpr std::size_t FreeReadBytes = 64 * 1024 + ReadBytes;
// How often memory that the connections have given up is handed back to the system.
constexpr std::chrono::seconds TrimInterval(1);
constexpr std::size_t TrimmedBytes = 8 << 20;

const char* ReasonPhrase(HttpStatus status) {
    switch (status) {
        case HttpStatus::Ok: return "OK";
        case HttpStatus::BadRequest: return "Bad Request";
        case HttpStatus::Unauthorized: return "Unauthorized";
        case HttpStatus::Forbidden: return "Forbidden";
        case HttpStatus::NotFound: return "Not Found";
        case HttpStatus::Conflict: return "Conflict";
        case HttpStatus::Gone: return "Gone";
        case HttpStatus::TooLarge: return "Payload Too Large";
        case HttpStatus::UriTooLong: return "URI Too Long";
        case HttpStatus::UnsupportedEncoding: return "Unsupported Media Type";
        case HttpStatus::TooManyRequests: return "Too Many Requests";
        case HttpStatus::InternalError: return "Internal Server Error";
        case HttpStatus::Unavailable: return "Service Unavailable";
    }
    return "Unknown";
}

// Every answer closes its connection.
std::string Format(const Reply& reply, bool withBody) {
    const bool waitFirst =
        reply.status == HttpStatus::TooManyRequests || reply.status == HttpStatus::Unavailable;
    std::string bytes = fmt::format(
        "HTTP/1.1 {} {}\r\nConnection: close\r\nContent-Length: {}\r\nContent-Type: {}\r\n{}\r\n",
        static_cast<int>(reply.status), ReasonPhrase(reply.status), reply.body.size(),
        reply.contentType,
        waitFirst ? fmt::format("Retry-After: {}\r\n", reply.retryAfterSeconds) : "");
    if (withBody) bytes += reply.body;
    return bytes;
}

// Whether a client has closed its side without sending anything.
bool HasGone(int client) {
    char first = 0;
    return ::recv(client, &first, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
}

Reply Refused(HttpStatus status) {
    return Refusal(status,
                   status == HttpStatus::TooLarge ? "Pedido grande demais." : "Pedido inválido.");
}

// Empties the string and gives its memory back: assigning an empty string would keep the capacity.
void Free(std::string& bytes) {
    std::string().swap(bytes);
}

// Where the request threads send their answers: the loop, for as long as it lasts.
struct Outbox {
    std::mutex mutex;
    asio::io_context* loop;
};

}  // namespace

class Connections::Loop {
public:
    class Connection;

    Loop(const Settings& chosen, Serve served)
        : settings(chosen), serve(std::move(served)), outbox(std::make_shared<Outbox>()) {
        outbox->loop = &io;
    }

    ~Loop() {
        Stop();
        {
            const std::lock_guard lock(outbox->mutex);
            outbox->loop = nullptr;
        }
        work.reset();
        io.stop();
        if (thread.joinable()) thread.join();
        if (listening >= 0) ::close(listening);
        if (leaving >= 0) ::close(leaving);
    }

    int Listen(int port) {
        const tcp::endpoint endpoint(asio::ip::make_address_v4("127.0.0.1"),
                                     static_cast<std::uint16_t>(port));
        ErrorCode error;
        tcp::acceptor acceptor(io);
        acceptor.open(endpoint.protocol(), error);
        // Not SO_REUSEPORT, with which two servers would share a port.
        if (!error) acceptor.set_option(tcp::acceptor::reuse_address(true), error);
        if (!error) acceptor.bind(endpoint, error);
        if (!error) acceptor.listen(asio::socket_base::max_listen_connections, error);
        if (!error) acceptor.non_blocking(true, error);
        const int bound = error ? 0 : acceptor.local_endpoint(error).port();
        // The doorkeepers' alone: the loop is not woken by each new connection.
        if (!error) listening = acceptor.release(error);
        if (error || leaving < 0) {
            throw IoError(fmt::format("Não foi possível usar a porta {}.", port));
        }
        Trim();
        thread = std::thread([this] { io.run(); });
        for (int i = 0; i < Doorkeepers; ++i) doorkeepers.emplace_back([this] { KeepDoor(); });
        return bound;
    }

    void Stop() {
        if (!thread.joinable()) {
            stopped = true;
            return;
        }
        // The connections that they have taken are handed to the loop before it closes them all.
        ::eventfd_write(leaving, 1);
        for (std::thread& doorkeeper : doorkeepers) {
            if (doorkeeper.joinable()) doorkeeper.join();
        }
        std::promise<void> done;
        asio::post(io, [&] {
            if (!stopped) {
                stopped = true;
                ::close(std::exchange(listening, -1));
                trimmer.cancel();
                paused.clear();
                CloseAll();
            }
            done.set_value();
        });
        done.get_future().wait();
    }

    void CloseAll();
    // On a thread of its own until the server stops: takes connections from the listening queue,
    // lets go those that have come and gone without a word, and hands the rest to the loop.
    void KeepDoor();
    // Takes in a connection from the listening queue, on the loop.
    void Admit(int client);
    // Closes the connection that has sent the least for the longest, of those that hold at least
    // so many bytes, if any may be closed.
    bool Evict(std::size_t holding = 0);
    bool EvictForRoom();
    // Closes connections while the bytes held are beyond their bound.
    void Enforce();
    void Resume();
    void Trim();

    const Settings settings;
    const Serve serve;
    asio::io_context io{1};
    asio::executor_work_guard<asio::io_context::executor_type> work = asio::make_work_guard(io);
    asio::steady_timer trimmer{io};
    std::shared_ptr<Outbox> outbox;

    // Only the loop's thread touches these.
    std::list<std::shared_ptr<Connection>> open;   // the longest silent first
    std::size_t draining = 0;                      // of them, those that have had their answer
    std::deque<std::weak_ptr<Connection>> paused;  // waiting for room to read
    std::vector<Connection*> candidates;           // for bytes, kept to spare an allocation
    std::array<char, ReadBytes> readBuffer;        // every read goes here, and is taken in at once
    std::size_t heldBytes = 0;
    std::size_t peakBytes = 0;  // since memory was last handed back
    std::uint64_t named = 0;
    bool stopped = false;

    std::thread thread;
    std::vector<std::thread> doorkeepers;
    int listening = -1;
    const int leaving = ::eventfd(0, EFD_CLOEXEC);  // readable once the server stops
    std::atomic<std::size_t> handed = 0;  // taken by the doorkeepers, not yet taken in by the loop
};

class Connections::Loop::Connection : public std::enable_shared_from_this<Connection> {
public:
    enum class State { Reading, Serving, Writing, Draining, Closed };

    Connection(Loop& owner, tcp::socket client, std::uint64_t number)
        : loop(owner),
          socket(std::move(client)),
          timer(owner.io),
          reader(owner.settings.limits),
          name(fmt::format("connection {}", number)),
          owner(name) {}

    void Start(std::list<std::shared_ptr<Connection>>::iterator where) {
        place = where;
        Arm(loop.settings.requestTime);
        Read();
    }

    void Read() {
        if (state == State::Closed) return;
        if (state == State::Reading && loop.heldBytes > loop.settings.heldBytes &&
            counted + ReadBytes > FreeReadBytes) {
            loop.paused.push_back(weak_from_this());
            return;
        }
        // Waited for, then read at once: bytes that have arrived stay in the socket until they are
        // taken in, so that an eviction can tell a connection that has sent something.
        socket.async_wait(tcp::socket::wait_read, [self = shared_from_this()](ErrorCode error) {
            self->OnReadable(error);
        });
    }

    // With the bytes of the answer, status line and all.
    void Send(std::string bytes) {
        if (state != State::Reading && state != State::Serving) return;
        state = State::Writing;
        reader = RequestReader(loop.settings.limits);
        answer = std::move(bytes);
        written = 0;
        Count(answer.size());
        Arm(loop.settings.answerTime);
        loop.Enforce();
        if (state == State::Closed) return;
        Write();
    }

    void Close() {
        if (state == State::Closed) return;
        if (state == State::Draining) --loop.draining;
        state = State::Closed;
        Disarm();
        ErrorCode ignored;
        socket.shutdown(tcp::socket::shutdown_both, ignored);
        socket.close(ignored);
        Free(answer);
        Count(0);
        // Last: this may be what keeps the connection.
        Loop& owner = loop;
        const auto where = place;
        owner.open.erase(where);
        owner.Resume();
    }

    State state = State::Reading;

    // Whether anything has arrived that is not read yet.
    bool HasUnread() {
        ErrorCode error;
        return socket.available(error) > 0 && !error;
    }

    Clock::time_point lastProgress = Clock::now();  // of the last byte read or written
    // Marks the connection as having sent or taken something now: the loop keeps its connections
    // in the order of their last progress.
    void Progressed(Clock::time_point now = Clock::now()) {
        lastProgress = now;
        loop.open.splice(loop.open.end(), loop.open, place);
    }
    std::size_t Held() const { return counted; }
    // Who it is for: the credential that its head presents, else the connection alone.
    const std::string& Owner() const { return owner; }

private:
    void OnReadable(ErrorCode error) {
        if (state == State::Closed) return;
        std::size_t size = 0;
        if (!error) {
            size = socket.read_some(asio::buffer(loop.readBuffer), error);
        }
        if (error == asio::error::would_block || error == asio::error::try_again) {
            Read();
            return;
        }
        OnRead(error, size);
    }

    void OnRead(ErrorCode error, std::size_t size) {
        if (state == State::Closed) return;
        // The client's end, or a failure: a request that has not arrived whole never will.
        if (error) {
            Close();
            return;
        }
        Progressed();
        if (state == State::Draining) {
            drained += size;
            if (drained > MaxDrainedBytes) {
                Close();
            } else {
                Read();
            }
            return;
        }

        const auto progress = reader.Add({loop.readBuffer.data(), size});
        if (!ownerKnown && reader.HeadRead()) {
            ownerKnown = true;
            const std::string authorization = reader.Authorization();
            if (loop.settings.owner) {
                owner = loop.settings.owner(authorization);
            } else if (!authorization.empty()) {
                owner = "authorization " + authorization;
            }
            if (owner.empty()) owner = name;
        }
        Count(reader.Size());
        if (progress == RequestReader::Progress::Whole) {
            Serve();
            return;
        }
        if (progress == RequestReader::Progress::Refused) {
            Send(Format(Refused(reader.Refusal()), true));
            return;
        }
        if (reader.AwaitsContinue() && !continued) {
            // Small enough to go at once into the socket's empty buffer.
            constexpr std::string_view GoOn = "HTTP/1.1 100 Continue\r\n\r\n";
            ErrorCode ignored;
            socket.write_some(asio::buffer(GoOn.data(), GoOn.size()), ignored);
            continued = true;
        }
        loop.Enforce();
        Read();
    }

    void Serve() {
        state = State::Serving;
        Disarm();
        ReceivedRequest request = reader.Take();
        Count(request.body.capacity());
        const bool withBody = request.method != "HEAD";
        loop.serve(
            std::move(request), name,
            [outbox = loop.outbox, connection = weak_from_this(), withBody](const Reply& reply) {
                std::string bytes = Format(reply, withBody);
                const std::lock_guard lock(outbox->mutex);
                if (!outbox->loop) return;
                asio::post(*outbox->loop, [connection, bytes = std::move(bytes)]() mutable {
                    if (const auto self = connection.lock()) {
                        self->Send(std::move(bytes));
                    }
                });
            });
    }

    void Write() {
        socket.async_write_some(asio::buffer(answer.data() + written, answer.size() - written),
                                [self = shared_from_this()](ErrorCode error, std::size_t size) {
                                    self->OnWritten(error, size);
                                });
    }

    void OnWritten(ErrorCode error, std::size_t size) {
        if (state == State::Closed) return;
        if (error) {
            Close();
            return;
        }
        written += size;
        Progressed();
        if (written < answer.size()) {
            Write();
            return;
        }
        Free(answer);
        Count(0);
        // The answer is all there; what the client still sends is read and dropped until it
        // closes, so that a close with unread bytes does not reset the answer away.
        ErrorCode ignored;
        socket.shutdown(tcp::socket::shutdown_send, ignored);
        state = State::Draining;
        ++loop.draining;
        Arm(loop.settings.answerTime);
        Read();
    }

    void Arm(std::chrono::milliseconds time) {
        timer.expires_after(time);
        timer.async_wait([connection = weak_from_this(), deadline = ++deadlines](ErrorCode error) {
            if (error) return;
            const auto self = connection.lock();
            if (self && self->deadlines == deadline) self->Close();
        });
    }

    void Disarm() {
        ++deadlines;
        timer.cancel();
    }

    // The bytes that this connection holds now.
    void Count(std::size_t bytes) {
        loop.heldBytes = loop.heldBytes - counted + bytes;
        loop.peakBytes = std::max(loop.peakBytes, loop.heldBytes);
        const bool less = bytes < counted;
        counted = bytes;
        if (less) loop.Resume();
    }

    Loop& loop;
    tcp::socket socket;
    asio::steady_timer timer;
    std::uint64_t deadlines = 0;  // armed so far; a deadline that has been moved does nothing
    RequestReader reader;
    const std::string name;
    std::string owner;
    bool ownerKnown = false;  // once its head has been read
    std::list<std::shared_ptr<Connection>>::iterator place;

    std::string answer;
    std::size_t written = 0;
    std::size_t drained = 0;
    std::size_t counted = 0;
    bool continued = false;  // told to go on with its body
};

void Connections::Loop::CloseAll() {
    const std::vector<std::shared_ptr<Connection>> all(open.begin(), open.end());
    for (const auto& connection : all) connection->Close();
}

// A crowd that connects and closes again and again could otherwise keep the listening queue full,
// and a new connection finding it full waits a second for the system to try again: the queue is
// emptied as fast as the clients fill it, on threads of their own, and most of such a crowd is
// closed there without reaching the loop.
void Connections::Loop::KeepDoor() {
    std::array<pollfd, 2> watched{pollfd{.fd = listening, .events = POLLIN},
                                  pollfd{.fd = leaving, .events = POLLIN}};
    // Waits a while, unless the server stops meanwhile.
    const auto pause = [&](int milliseconds) { ::poll(&watched[1], 1, milliseconds); };
    std::vector<int> taken;
    while (true) {
        if (::poll(watched.data(), watched.size(), -1) < 0) {
            if (errno != EINTR) pause(50);
            continue;
        }
        if (watched[1].revents != 0) return;
        if ((watched[0].revents & (POLLERR | POLLHUP | POLLNVAL)) != 0) {
            pause(50);
            continue;
        }
        // However many of a crowd are closed here, at most so many tries before the loop is given
        // those that are left, and no more while it has many of them still to take in.
        bool failed = false;
        for (std::size_t tries = 0; tries < AcceptedAtOnce && handed < MaxHanded; ++tries) {
            const int client = ::accept4(listening, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (client < 0) {
                if (errno == EINTR || errno == ECONNABORTED) continue;
                failed = errno != EAGAIN && errno != EWOULDBLOCK;
                break;
            }
            if (HasGone(client)) {
                ::close(client);
            } else {
                taken.push_back(client);
                ++handed;
            }
        }
        if (!taken.empty()) {
            asio::post(io, [this, clients = std::move(taken)] {
                for (const int client : clients) Admit(client);
                handed -= clients.size();
            });
            taken.clear();
        }
        if (failed) {
            pause(50);  // out of files, most likely: some will be closed soon
        } else if (handed >= MaxHanded) {
            pause(1);
        }
    }
}

void Connections::Loop::Admit(int client) {
    // Of a crowd that connects and closes at once, most have gone by now, too.
    if (stopped || HasGone(client)) {
        ::close(client);
        return;
    }
    ErrorCode ignored;
    tcp::socket socket(io);
    socket.assign(tcp::v4(), client, ignored);
    if (ignored) {
        ::close(client);
        return;
    }
    socket.set_option(tcp::no_delay(true), ignored);
    socket.non_blocking(true, ignored);
    if (open.size() >= settings.held && !Evict()) {
        const std::string busy =
            Format(Reply(Refusal(HttpStatus::Unavailable,
                                 "O servidor está ocupado. Tente novamente em instantes.")),
                   true);
        socket.write_some(asio::buffer(busy), ignored);
        socket.shutdown(tcp::socket::shutdown_both, ignored);
        socket.close(ignored);
        return;
    }
    open.push_back(std::make_shared<Connection>(*this, std::move(socket), ++named));
    open.back()->Start(std::prev(open.end()));
}

bool Connections::Loop::Evict(std::size_t holding) {
    if (holding == 0) return EvictForRoom();
    using enum Connection::State;
    candidates.clear();
    for (const auto& connection : open) {
        if (connection->state != Serving && connection->Held() >= holding) {
            candidates.push_back(connection.get());
        }
    }
    if (candidates.empty()) return false;
    // Those of whoever holds the most bytes go first, so that a crowd of large requests of one
    // client makes room at its own cost rather than at another player's.
    std::unordered_map<std::string_view, std::size_t> heldBy;
    for (const Connection* connection : candidates) {
        heldBy[connection->Owner()] += connection->Held();
    }
    const std::string_view most =
        std::ranges::max_element(heldBy, {}, &decltype(heldBy)::value_type::second)->first;
    std::erase_if(candidates,
                  [&](const Connection* connection) { return connection->Owner() != most; });
    // First those that have their answer and dawdle over closing, then by how long each has been
    // silent.
    const auto order = [](const Connection* connection) {
        return std::pair(connection->state != Draining, connection->lastProgress);
    };
    const auto now = Clock::now();
    Connection* firstUnread = nullptr;
    while (!candidates.empty()) {
        const auto first = std::ranges::min_element(candidates, {}, order);
        Connection* connection = *first;
        if (connection->state == Reading && connection->HasUnread()) {
            connection->Progressed(now);
            if (!firstUnread) firstUnread = connection;
            *first = candidates.back();
            candidates.pop_back();
            continue;
        }
        connection->Close();
        return true;
    }
    // Those with something unread go all the same: each holds more than a head, and those that
    // wait for room to read would otherwise hold it until their deadline.
    firstUnread->Close();
    return true;
}

// First those that have their answer and dawdle over closing, then the one silent for longest.
bool Connections::Loop::EvictForRoom() {
    using enum Connection::State;
    if (draining > 0) {
        for (const auto& connection : open) {
            if (connection->state == Draining) {
                connection->Close();
                return true;
            }
        }
    }
    const auto now = Clock::now();
    auto next = open.begin();
    for (std::size_t left = open.size(); left > 0; --left) {
        Connection& connection = **next++;
        if (connection.state == Serving) continue;
        // What has arrived and is not read yet counts as sent: it may be a whole request, which
        // is never closed for room.
        if (connection.state == Reading && connection.HasUnread()) {
            connection.Progressed(now);
            continue;
        }
        connection.Close();
        return true;
    }
    return false;
}

// Only those that hold more than a head: the rest would give back next to nothing.
void Connections::Loop::Enforce() {
    while (heldBytes > settings.heldBytes && Evict(FreeReadBytes)) {
    }
}

void Connections::Loop::Resume() {
    while (!paused.empty() && heldBytes <= settings.heldBytes) {
        const auto connection = paused.front().lock();
        paused.pop_front();
        if (connection && connection->state == Connection::State::Reading) connection->Read();
    }
}

// The allocator keeps what was freed for later; after a crowd has gone, that can be far more than
// what is held again.
void Connections::Loop::Trim() {
    trimmer.expires_after(TrimInterval);
    trimmer.async_wait([this](ErrorCode error) {
        if (error || stopped) return;
        if (peakBytes > heldBytes + TrimmedBytes) {
            malloc_trim(0);
            peakBytes = heldBytes;
        }
        Trim();
    });
}

Connections::Connections(const Settings& settings, Serve serve)
    : loop(std::make_unique<Loop>(settings, std::move(serve))) {}

Connections::~Connections() = default;

int Connections::Listen(int port) {
    return loop->Listen(port);
}

void Connections::Stop() {
    loop->Stop();
}

}  // namespace kvr::server
