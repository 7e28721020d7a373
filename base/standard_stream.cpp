#include "base/standard_stream.h"

#include <cerrno>
#include <climits>
#include <mutex>
#include <set>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace kvr {
namespace {

// Writes the text until it is all written or the stream would make it wait, and says how much it
// wrote. A piece no longer than PIPE_BUF goes into a pipe whole or not at all.
template <typename Piece>
std::size_t WriteWhileItTakes(std::string_view text, Piece& piece) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t wrote = piece(text.substr(written, PIPE_BUF));
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) break;
        written += static_cast<std::size_t>(wrote);
    }
    return written;
}

// A stream as the system knows it, whichever descriptor reaches it: stdout and stderr are often
// one.
struct StreamId {
    dev_t device;
    ino_t node;
    auto operator<=>(const StreamId&) const = default;
};

// The streams on which a text was cut short and its line could not be ended there and then. Never
// destroyed, as the lock below.
std::set<StreamId>& LinesLeftOpen() {
    static auto& open = *new std::set<StreamId>;
    return open;
}

// A text cut short ends its line, so that the next is not glued to it: with a newline at once if
// there is room for it, or else before the next text on that stream, which is lost if the newline
// still finds no room.
template <typename Piece>
void WriteLine(StreamId stream, std::string_view text, Piece&& piece) {
    const bool leftOpen = LinesLeftOpen().contains(stream);
    bool ended = !leftOpen || WriteWhileItTakes("\n", piece) == 1;
    if (ended) {
        const std::size_t written = WriteWhileItTakes(text, piece);
        if (written > 0 && written < text.size()) ended = WriteWhileItTakes("\n", piece) == 1;
    }
    if (ended) {
        LinesLeftOpen().erase(stream);
    } else {
        LinesLeftOpen().insert(stream);
    }
}

// A reader that has stopped reading would keep a writer waiting for ever, and a terminal may take
// less than a poll said that it would. So a pipe or a terminal is opened again, apart from whoever
// shares it (a shell keeps its terminal as it was), and written without blocking; a socket is
// written without blocking as it is; a file, or a device that is no terminal, as it is.
void WriteUnlocked(int stream, std::string_view text) {
    struct stat facts {};
    if (fstat(stream, &facts) != 0) return;
    const StreamId id{.device = facts.st_dev, .node = facts.st_ino};
    if (S_ISSOCK(facts.st_mode)) {
        WriteLine(id, text, [&](std::string_view piece) {
            return send(stream, piece.data(), piece.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        });
        return;
    }
    const bool pipe = S_ISFIFO(facts.st_mode);
    if (!pipe && !(S_ISCHR(facts.st_mode) && isatty(stream))) {
        WriteLine(id, text, [&](std::string_view piece) {
            return ::write(stream, piece.data(), piece.size());
        });
        return;
    }
    // Opened again, "/dev/tty" and "/dev/ptmx" would be some other terminal.
    const bool named = pipe || major(facts.st_rdev) != 5 ||
                       (minor(facts.st_rdev) != 0 && minor(facts.st_rdev) != 2);
    const std::string name = "/proc/self/fd/" + std::to_string(stream);
    const int own = named ? open(name.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC) : -1;
    if (own >= 0) {
        WriteLine(id, text,
                  [&](std::string_view piece) { return ::write(own, piece.data(), piece.size()); });
        close(own);
        return;
    }
    if (pipe && named && errno == ENXIO) return;  // nobody reads it any more
    // Not ours to open, or no file left to open it with: the stream as it is, once a poll says
    // that it has room, which a pipe's piece is sure to fit.
    WriteLine(id, text, [&](std::string_view piece) -> ssize_t {
        pollfd ready{.fd = stream, .events = POLLOUT, .revents = 0};
        if (poll(&ready, 1, 0) != 1 || (ready.revents & POLLOUT) == 0) return 0;
        return ::write(stream, piece.data(), piece.size());
    });
}

}  // namespace

void WriteWithoutWaiting(int stream, std::string_view text) noexcept {
    try {
        // Never destroyed, so that what ends last may still say so. The lock keeps one line whole,
        // keeps another from taking the room that a poll saw, and guards the lines left open.
        static auto& writing = *new std::mutex;
        const std::lock_guard lock(writing);
        WriteUnlocked(stream, text);
    } catch (...) {
    }
}

}  // namespace kvr
