#include "server/http/connection.h"

#include <atomic>
#include <utility>

#include <boost/asio/post.hpp>
#include <fmt/core.h>

#include "server/http/room.h"
#include "server/log.h"

namespace kvr::server {
namespace {

namespace asio = boost::asio;
using ErrorCode = boost::system::error_code;

Reply Refused(HttpStatus status) {
    return Refusal(status,
                   status == HttpStatus::TooLarge ? "Pedido grande demais." : "Pedido inválido.");
}

bool WouldBlock(const ErrorCode& error) {
    return error == asio::error::would_block || error == asio::error::try_again;
}

// The answer to one whole request, from whichever thread gives it. One that is never given, for
// whatever was thrown on its way, is answered 500 when the last copy of it goes, so that its
// connection is not held until the server stops.
class PendingAnswer {
public:
    PendingAnswer(std::shared_ptr<Outbox> outbox, std::weak_ptr<Connection> connection,
                  bool withBody)
        : outbox(std::move(outbox)), connection(std::move(connection)), withBody(withBody) {}
    PendingAnswer(const PendingAnswer&) = delete;
    PendingAnswer& operator=(const PendingAnswer&) = delete;

    ~PendingAnswer() {
        try {
            Give(Refusal(HttpStatus::InternalError, "Erro interno do servidor."));
        } catch (const std::exception&) {
            // Out of memory: the connection's deadline-less wait ends with the server.
        }
    }

    void Give(const Reply& reply) {
        if (given.exchange(true)) return;
        auto bytes = std::make_unique<Outgoing>(reply, withBody);
        const std::lock_guard lock(outbox->mutex);
        if (!outbox->loop) return;
        asio::post(*outbox->loop, [connection = connection, bytes = std::move(bytes)]() mutable {
            if (const auto self = connection.lock()) self->Send(std::move(bytes));
        });
    }

private:
    const std::shared_ptr<Outbox> outbox;
    const std::weak_ptr<Connection> connection;
    const bool withBody;
    std::atomic<bool> given = false;
};

}  // namespace

Connection::Connection(const ConnectionCommons& commons, asio::ip::tcp::socket client,
                       std::uint64_t number)
    : commons(commons),
      socket(std::move(client)),
      timer(socket.get_executor()),
      reader(commons.settings.limits),
      name(fmt::format("connection {}", number)),
      owner(name) {}

void Connection::Start(std::list<std::shared_ptr<Connection>>::iterator where) {
    place = where;
    Arm(commons.settings.requestTime);
    Read();
}

// Waited for, then read at once: what has arrived stays in the socket until it is taken in.
void Connection::Read() {
    if (state != State::Reading && state != State::Draining) return;
    if (waitingToRead) return;
    if (state == State::Reading && commons.room.MustWait(counted)) {
        commons.room.Pause(weak_from_this());
        return;
    }
    waitingToRead = true;
    socket.async_wait(asio::ip::tcp::socket::wait_read,
                      [self = shared_from_this()](ErrorCode error) { self->OnReadable(error); });
}

void Connection::OnReadable(ErrorCode error) {
    waitingToRead = false;
    if (state != State::Reading && state != State::Draining) return;
    std::size_t size = 0;
    if (!error) size = socket.read_some(asio::buffer(commons.readBuffer), error);
    if (WouldBlock(error)) {
        Read();
        return;
    }
    // The client's end, or a failure: a request that has not arrived whole never will.
    if (error) {
        Close();
        return;
    }
    if (!Absorb(size)) return;
    if (state == State::Reading) commons.room.Enforce();
    Read();
}

void Connection::TakeIn() {
    while (state == State::Reading && !commons.room.MustWait(counted)) {
        ErrorCode error;
        const std::size_t size = socket.read_some(asio::buffer(commons.readBuffer), error);
        if (WouldBlock(error)) return;
        if (error) {
            Close();
            return;
        }
        if (!Absorb(size)) return;
    }
}

bool Connection::Absorb(std::size_t size) {
    Progressed();
    if (state == State::Draining) {
        drained += size;
        if (drained <= MaxDrainedBytes) return true;
        Close();
        return false;
    }
    const auto progress = reader.Add({commons.readBuffer.data(), size});
    if (!ownerKnown && reader.HeadRead()) {
        ownerKnown = true;
        const std::string authorization = reader.Authorization();
        if (commons.settings.owner) {
            owner = commons.settings.owner(authorization);
        } else if (!authorization.empty()) {
            owner = "authorization " + authorization;
        }
        if (owner.empty()) owner = name;
    }
    Count(reader.Size());
    if (progress == RequestReader::Progress::Whole) {
        Serve();
        return false;
    }
    if (progress == RequestReader::Progress::Refused) {
        Send(std::make_unique<Outgoing>(Refused(reader.Refusal()), true));
        return false;
    }
    if (reader.AwaitsContinue() && !continued) TellToGoOn();
    return true;
}

void Connection::TellToGoOn() {
    // Small enough to go at once into the socket's empty buffer.
    constexpr std::string_view GoOn = "HTTP/1.1 100 Continue\r\n\r\n";
    ErrorCode ignored;
    socket.write_some(asio::buffer(GoOn.data(), GoOn.size()), ignored);
    continued = true;
}

void Connection::Serve() {
    Moved(State::Serving);
    Disarm();
    ReceivedRequest request = reader.Take();
    Count(request.body.capacity());
    const auto pending =
        std::make_shared<PendingAnswer>(commons.outbox, weak_from_this(), request.method != "HEAD");
    try {
        commons.serve(std::move(request), name,
                      [pending](const Reply& reply) { pending->Give(reply); });
    } catch (const std::exception& error) {
        // Its answer is given as it is dropped.
        Log("{}", error.what());
    }
}

void Connection::Send(std::unique_ptr<Outgoing> reply) {
    if (state != State::Reading && state != State::Serving) return;
    Moved(State::Writing);
    reader = RequestReader(commons.settings.limits);
    answer = std::move(reply);
    Count(answer->Size());
    Arm(commons.settings.answerTime);
    commons.room.Enforce();
    if (state == State::Closed) return;
    Write();
}

// As much as the socket takes; then it waits for the client to take some.
void Connection::Write() {
    while (!answer->Done()) {
        ErrorCode error;
        if (answer->WriteSome(socket, error) > 0) Progressed();
        if (WouldBlock(error)) {
            stalled = true;
            socket.async_wait(asio::ip::tcp::socket::wait_write,
                              [self = shared_from_this()](ErrorCode failed) {
                                  if (self->state != State::Writing) return;
                                  self->stalled = false;
                                  if (failed) {
                                      self->Close();
                                  } else {
                                      self->Write();
                                  }
                              });
            return;
        }
        if (error) {
            Close();
            return;
        }
    }
    Finish();
}

// The answer is all there; what the client still sends is read and dropped until it closes, so
// that a close with unread bytes does not reset the answer away.
void Connection::Finish() {
    answer.reset();
    Count(0);
    ErrorCode ignored;
    socket.shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
    Moved(State::Draining);
    Arm(commons.settings.answerTime);
    Read();
}

void Connection::Close() {
    if (state == State::Closed) return;
    const State was = state;
    state = State::Closed;
    Disarm();
    ErrorCode ignored;
    socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    socket.close(ignored);
    answer.reset();
    Count(0);
    // Last: this may be what keeps the connection.
    Room& room = commons.room;
    room.Remove(*this, was);
    room.Resume();
}

// Each list of the room is in the order of its connections' last progress.
void Connection::Moved(State next) {
    const State was = state;
    state = next;
    lastProgress = Clock::now();
    commons.room.Moved(*this, was);
}

void Connection::Progressed() {
    lastProgress = Clock::now();
    commons.room.Moved(*this, state);
}

void Connection::Arm(std::chrono::milliseconds time) {
    timer.expires_after(time);
    timer.async_wait([connection = weak_from_this(), deadline = ++deadlines](ErrorCode error) {
        if (error) return;
        const auto self = connection.lock();
        if (self && self->deadlines == deadline) self->Close();
    });
}

void Connection::Disarm() {
    ++deadlines;
    timer.cancel();
}

void Connection::Count(std::size_t bytes) {
    const std::size_t before = std::exchange(counted, bytes);
    commons.room.Count(before, bytes);
}

}  // namespace kvr::server
