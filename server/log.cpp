#include "server/log.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <mutex>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kvr::server {
namespace {

// Writes the text until it is all written or the stream would make it wait; how much it wrote.
// A piece no longer than PIPE_BUF goes into a pipe whole or not at all.
template <typename Piece>
std::size_t WriteWhileItTakes(std::string_view text, Piece&& piece) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t wrote = piece(text.substr(written, PIPE_BUF));
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) break;
        written += static_cast<std::size_t>(wrote);
    }
    return written;
}

// A terminal or a pipe is opened again, apart from whoever shares it (a shell keeps the same
// terminal), and written without blocking: a reader that has stopped reading makes it wait for
// ever, and a terminal may take less than a poll said it would. A socket is written without
// blocking as it is. A file is written as it is, since it does not keep a writer waiting.
std::size_t WriteWithoutWaiting(int stream, std::string_view text) {
    struct stat facts {};
    if (fstat(stream, &facts) != 0) return 0;
    if (S_ISSOCK(facts.st_mode)) {
        return WriteWhileItTakes(text, [&](std::string_view piece) {
            return send(stream, piece.data(), piece.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        });
    }
    if (!S_ISCHR(facts.st_mode) && !S_ISFIFO(facts.st_mode)) {
        return WriteWhileItTakes(text, [&](std::string_view piece) {
            return ::write(stream, piece.data(), piece.size());
        });
    }
    const std::string name = "/proc/self/fd/" + std::to_string(stream);
    const int own = open(name.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (own < 0) {
        // A pipe that nobody reads any more, or a terminal that is not ours to open: only a pipe
        // is sure to take a piece whole once a poll says it has room.
        if (errno == ENXIO || !S_ISFIFO(facts.st_mode)) return 0;
        return WriteWhileItTakes(text, [&](std::string_view piece) -> ssize_t {
            pollfd ready{.fd = stream, .events = POLLOUT, .revents = 0};
            if (poll(&ready, 1, 0) != 1 || (ready.revents & POLLOUT) == 0) return 0;
            return ::write(stream, piece.data(), piece.size());
        });
    }
    const std::size_t written = WriteWhileItTakes(
        text, [&](std::string_view piece) { return ::write(own, piece.data(), piece.size()); });
    // A line cut short still ends, if there is room for that, so that the next is not glued to it.
    if (written > 0 && written < text.size() && text.back() == '\n') (void)::write(own, "\n", 1);
    close(own);
    return written;
}

}  // namespace

// Past stdio, whose buffer and lock a stream that takes nothing would hold.
void Write(std::FILE* stream, std::string_view text) noexcept {
    try {
        // Never destroyed, so that what ends last may still say so.
        static auto& writing = *new std::mutex;
        const std::lock_guard lock(writing);
        WriteWithoutWaiting(fileno(stream), text);
    } catch (...) {
    }
}

}  // namespace kvr::server
