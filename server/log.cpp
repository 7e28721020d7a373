#include "server/log.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <mutex>

#include <poll.h>
#include <unistd.h>

namespace kvr::server {

// Past stdio, whose buffer and lock a stream that takes nothing would hold. A piece no longer than
// PIPE_BUF goes whole into a pipe that has room for anything, so that the write that follows a
// poll's "ready" does not wait; the lock keeps another line from taking that room in between.
void Write(std::FILE* stream, std::string_view text) noexcept {
    try {
        // Never destroyed, so that what ends last may still say so.
        static auto& writing = *new std::mutex;
        const std::lock_guard lock(writing);
        const int file = fileno(stream);
        while (!text.empty()) {
            pollfd ready{.fd = file, .events = POLLOUT, .revents = 0};
            if (poll(&ready, 1, 0) != 1 || (ready.revents & POLLOUT) == 0) return;
            const ssize_t wrote =
                ::write(file, text.data(), std::min<std::size_t>(text.size(), PIPE_BUF));
            if (wrote < 0 && errno == EINTR) continue;
            if (wrote <= 0) return;
            text.remove_prefix(static_cast<std::size_t>(wrote));
        }
    } catch (...) {
    }
}

}  // namespace kvr::server
