#include "platform/app/log.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <mutex>
#include <vector>

#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kvr {
namespace {

// Never destroyed, so that static objects can still log while the program ends.
std::vector<const LogListener::Callback*>& Listeners() {
    static auto& listeners = *new std::vector<const LogListener::Callback*>;
    return listeners;
}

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

// Straight to the standard error, which no frame waits for: a log that is closed, full, read by
// nobody any more, or read so seldom that it has no room left, loses the text, not the frame. A
// terminal or a pipe is opened again, apart from whoever shares it (the shell, the file dialog),
// and written without blocking; a socket is written without blocking as it is; a file is written
// as it is, since it does not keep a writer waiting.
void WriteWithoutWaiting(std::string_view text) {
    struct stat facts {};
    if (fstat(STDERR_FILENO, &facts) != 0) return;
    if (S_ISSOCK(facts.st_mode)) {
        WriteWhileItTakes(text, [&](std::string_view piece) {
            return send(STDERR_FILENO, piece.data(), piece.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        });
        return;
    }
    if (!S_ISCHR(facts.st_mode) && !S_ISFIFO(facts.st_mode)) {
        WriteWhileItTakes(text, [&](std::string_view piece) {
            return ::write(STDERR_FILENO, piece.data(), piece.size());
        });
        return;
    }
    const int own = open("/proc/self/fd/2", O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (own < 0) {
        // A pipe that nobody reads any more, or a terminal that is not ours to open: only a pipe
        // is sure to take a piece whole once a poll says it has room.
        if (errno == ENXIO || !S_ISFIFO(facts.st_mode)) return;
        WriteWhileItTakes(text, [&](std::string_view piece) -> ssize_t {
            pollfd ready{.fd = STDERR_FILENO, .events = POLLOUT, .revents = 0};
            if (poll(&ready, 1, 0) != 1 || (ready.revents & POLLOUT) == 0) return 0;
            return ::write(STDERR_FILENO, piece.data(), piece.size());
        });
        return;
    }
    const std::size_t written = WriteWhileItTakes(
        text, [&](std::string_view piece) { return ::write(own, piece.data(), piece.size()); });
    // A line cut short still ends, if there is room for that, so that the next is not glued to it.
    if (written > 0 && written < text.size() && text.back() == '\n') (void)::write(own, "\n", 1);
    close(own);
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    constexpr std::array Labels{"info", "warning", "error"};
    const std::string text = fmt::format("{}: {}\n", Labels[static_cast<int>(level)], line);
    {
        static auto& writing = *new std::mutex;  // as the listeners
        const std::lock_guard lock(writing);
        WriteWithoutWaiting(text);
    }
    for (const auto* listener : Listeners()) (*listener)(level, line);
}

void Log::Exception(std::string_view where, const std::exception& error) {
    Error(fmt::format("[{}] {}", where, error.what()));
}

LogListener::LogListener(Callback callback) : callback(std::move(callback)) {
    Listeners().push_back(&this->callback);
}

LogListener::~LogListener() {
    std::erase(Listeners(), &callback);
}

}  // namespace kvr
