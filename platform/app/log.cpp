#include "platform/app/log.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <mutex>
#include <vector>

#include <fmt/core.h>
#include <poll.h>
#include <unistd.h>

namespace kvr {
namespace {

// Never destroyed, so that static objects can still log while the program ends.
std::vector<const LogListener::Callback*>& Listeners() {
    static auto& listeners = *new std::vector<const LogListener::Callback*>;
    return listeners;
}

// Straight to the stream, which is never waited for: a log that is closed, full, read by nobody any
// more, or read so seldom that it has no room left, loses the text, not the frame. A piece no
// longer than PIPE_BUF goes whole into a pipe that has room for anything, so that the write after
// a poll's "ready" does not wait; the lock keeps another thread's line from taking that room.
void WriteUnlessItWaits(std::string_view text) {
    static auto& writing = *new std::mutex;  // as the listeners
    const std::lock_guard lock(writing);
    while (!text.empty()) {
        pollfd ready{.fd = STDERR_FILENO, .events = POLLOUT, .revents = 0};
        if (poll(&ready, 1, 0) != 1 || (ready.revents & POLLOUT) == 0) return;
        const ssize_t wrote =
            ::write(STDERR_FILENO, text.data(), std::min<std::size_t>(text.size(), PIPE_BUF));
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return;
        text.remove_prefix(static_cast<std::size_t>(wrote));
    }
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    constexpr std::array Labels{"info", "warning", "error"};
    const std::string text = fmt::format("{}: {}\n", Labels[static_cast<int>(level)], line);
    WriteUnlessItWaits(text);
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
