#include "server/http/connections.h"

#include <chrono>
#include <functional>
#include <future>
#include <list>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/post.hpp>
#include <fmt/core.h>
#include <malloc.h>
#include <unistd.h>

#include "base/error.h"
#include "server/http/connection.h"
#include "server/http/doorkeepers.h"
#include "server/http/room.h"
#include "server/http/turned_away.h"

namespace kvr::server {
namespace {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using ErrorCode = boost::system::error_code;

// How often memory that the connections have given up is handed back to the system.
constexpr std::chrono::seconds TrimInterval(1);
constexpr std::size_t TrimmedBytes = 8 << 20;
// How often a stop looks whether the answers under way have gone.
constexpr std::chrono::milliseconds AnsweringLook(5);

}  // namespace

class Connections::Loop {
public:
    Loop(const Settings& chosen, Serve served)
        : settings(chosen),
          serve(std::move(served)),
          outbox(std::make_shared<Outbox>()),
          room(settings),
          commons{settings, serve, outbox, room, readBuffer} {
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
    }

    int Listen(int port);
    void Stop();

private:
    // Runs it on the loop, and returns what it returned.
    bool OnLoop(const std::function<bool()>& action);
    // Takes in a connection from the listening queue, on the loop: whether it has left those
    // ahead of the loop, which one turned away does only once it is closed.
    bool Admit(int client);
    // Refuses a connection that finds every place taken by whole requests.
    bool TurnAway(tcp::socket socket);
    // For a doorkeeper out of files, from its own thread.
    bool MakeRoomNow();
    void Trim();

    const Settings settings;
    const Serve serve;
    asio::io_context io{1};
    asio::executor_work_guard<asio::io_context::executor_type> work = asio::make_work_guard(io);
    asio::steady_timer trimmer{io};
    std::shared_ptr<Outbox> outbox;

    // Only the loop's thread touches these.
    Room room;
    std::array<char, ReadBytes> readBuffer;
    const ConnectionCommons commons;
    // Each counts among those ahead of the loop until it closes, and they are at most half of
    // them, so that those that never close keep the doorkeepers waiting for no more than half.
    std::list<std::shared_ptr<TurnedAway>> turnedAway;
    std::uint64_t named = 0;
    bool stopped = false;

    std::thread thread;
    int listening = -1;
    std::optional<Doorkeepers> doorkeepers;
};

int Connections::Loop::Listen(int port) {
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
    if (error) throw IoError(fmt::format("Não foi possível usar a porta {}.", port));
    Trim();
    thread = std::thread([this] { io.run(); });
    doorkeepers.emplace(listening, settings.ahead,
                        Doorkeepers::Hands{.handOver =
                                               [this](std::vector<int> clients) {
                                                   asio::post(
                                                       io, [this, clients = std::move(clients)] {
                                                           std::size_t admitted = 0;
                                                           for (const int client : clients)
                                                               admitted += Admit(client) ? 1 : 0;
                                                           doorkeepers->Admitted(admitted);
                                                       });
                                               },
                                           .makeRoom = [this] { return MakeRoomNow(); }});
    doorkeepers->Start();
    return bound;
}

// A stop takes no more connections and closes at once those whose request is not whole; those
// whose request is are answered, for as long as a client is given to take its answer, so that what
// a request did is not kept from its client.
void Connections::Loop::Stop() {
    if (!thread.joinable()) {
        stopped = true;
        return;
    }
    // The connections that they have taken are handed to the loop before it closes them.
    if (doorkeepers) doorkeepers->Stop();
    OnLoop([&] {
        if (stopped) return false;
        stopped = true;
        ::close(std::exchange(listening, -1));
        trimmer.cancel();
        room.CloseReaders();
        while (!turnedAway.empty()) turnedAway.front()->Close();
        return true;
    });
    for (const auto given = std::chrono::steady_clock::now() + settings.answerTime;
         OnLoop([&] { return room.Answering(); }) && std::chrono::steady_clock::now() < given;) {
        std::this_thread::sleep_for(AnsweringLook);
    }
    OnLoop([&] {
        room.CloseAll();
        return true;
    });
}

bool Connections::Loop::OnLoop(const std::function<bool()>& action) {
    std::promise<bool> done;
    asio::post(io, [&] { done.set_value(action()); });
    return done.get_future().get();
}

bool Connections::Loop::Admit(int client) {
    // Of a crowd that connects and closes at once, most have gone by now, too.
    if (stopped || ClientHasGone(client)) {
        ::close(client);
        return true;
    }
    ErrorCode ignored;
    tcp::socket socket(io);
    socket.assign(tcp::v4(), client, ignored);
    if (ignored) {
        ::close(client);
        return true;
    }
    socket.set_option(tcp::no_delay(true), ignored);
    socket.non_blocking(true, ignored);
    if (room.Full() && !room.MakeRoom()) return TurnAway(std::move(socket));
    auto connection = std::make_shared<Connection>(commons, std::move(socket), ++named);
    connection->Start(room.Add(connection));
    return true;
}

bool Connections::Loop::TurnAway(tcp::socket socket) {
    const Reply busy =
        Refusal(HttpStatus::Unavailable, "O servidor está ocupado. Tente novamente em instantes.");
    if (turnedAway.size() >= settings.ahead / 2) {
        Outgoing answer(busy, true);
        ErrorCode ignored;
        answer.WriteSome(socket, ignored);
        socket.shutdown(tcp::socket::shutdown_both, ignored);
        socket.close(ignored);
        return true;
    }
    const auto place = turnedAway.emplace(turnedAway.end());
    *place = std::make_shared<TurnedAway>(std::move(socket), readBuffer, [this, place] {
        turnedAway.erase(place);
        doorkeepers->Admitted(1);
    });
    (*place)->Start(busy, settings.answerTime);
    return false;
}

bool Connections::Loop::MakeRoomNow() {
    std::promise<bool> made;
    asio::post(io, [&] { made.set_value(!stopped && room.MakeRoom()); });
    return made.get_future().get();
}

// The allocator keeps what was freed for later; after a crowd has gone, that can be far more than
// what is held again.
void Connections::Loop::Trim() {
    trimmer.expires_after(TrimInterval);
    trimmer.async_wait([this](ErrorCode error) {
        if (error || stopped) return;
        if (room.peakBytes > room.heldBytes + TrimmedBytes) {
            malloc_trim(0);
            room.peakBytes = room.heldBytes;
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
