/*
 * Sends a refusal, ends the sending side, then reads and discards input until the client closes,
 * an error comes, the time runs out or too much has arrived. Start sets the timer and the first
 * wait, and Read waits anew whenever the socket runs dry. The pending handlers share ownership of
 * the object, so it must be held by a shared_ptr before Start.
 */
#include "server/http/turned_away.h"

#include <utility>

#include "server/http/outgoing.h"

namespace kvr::server {
namespace {

namespace asio = boost::asio;
using ErrorCode = boost::system::error_code;

}  // namespace

TurnedAway::TurnedAway(asio::ip::tcp::socket client, std::array<char, ReadBytes>& readBuffer,
                       std::function<void()> gone)
    : socket(std::move(client)),
      timer(socket.get_executor()),
      readBuffer(readBuffer),
      gone(std::move(gone)) {}

// Small enough to go at once into the socket's empty buffer.
void TurnedAway::Start(const Reply& refusal, std::chrono::milliseconds time) {
    Outgoing answer(refusal, true);
    ErrorCode ignored;
    answer.WriteSome(socket, ignored);
    socket.shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
    timer.expires_after(time);
    timer.async_wait([self = shared_from_this()](ErrorCode error) {
        if (!error) self->Close();
    });
    Read();
}

void TurnedAway::Read() {
    socket.async_wait(asio::ip::tcp::socket::wait_read, [self =
                                                             shared_from_this()](ErrorCode error) {
        if (!self->socket.is_open()) return;
        while (!error) {
            // The buffer can be shared because nothing read into it is used. The loop needs a
            // non-blocking socket, whose would_block ends it; a blocking one would hold up the
            // thread.
            const std::size_t size = self->socket.read_some(asio::buffer(self->readBuffer), error);
            self->drained += size;
            if (self->drained > MaxDrainedBytes) break;
        }
        if (error == asio::error::would_block || error == asio::error::try_again) {
            self->Read();
        } else {
            self->Close();
        }
    });
}

void TurnedAway::Close() {
    // The timer and a read may both get here; the open socket marks the first call, so `gone` runs
    // once.
    if (!socket.is_open()) return;
    // Telling that it has gone may let go of the last copy of it.
    const auto self = shared_from_this();
    timer.cancel();
    ErrorCode ignored;
    socket.close(ignored);
    gone();
}

}  // namespace kvr::server
