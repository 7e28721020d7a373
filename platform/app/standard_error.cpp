#include "platform/app/standard_error.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/standard_stream.h"

namespace kvr {
namespace {

// A library may print a line in parts (its prefix, its text, its newline), between which another
// writer's line could come: a line is handed on whole, unless its end is this late.
constexpr int LongestWaitForALineEndMs = 1000;

// As much as a process may give a pipe without privileges, for a burst of lines that comes while
// the forwarder is not running; the system's default where that is refused.
constexpr int PipeRoom = 1 << 20;

bool MayStopTaking(int stream) {
    struct stat facts {};
    if (fstat(stream, &facts) != 0) return false;
    return S_ISFIFO(facts.st_mode) || S_ISSOCK(facts.st_mode) || isatty(stream);
}

// Hands on what arrives on `lines` until every writer has closed it, a line at a time.
[[noreturn]] void HandOn(int lines) {
    std::string held;
    const auto handOnHeld = [&] {
        WriteWithoutWaiting(STDERR_FILENO, held);
        held.clear();
    };
    char buffer[1 << 16];
    for (;;) {
        pollfd ready{.fd = lines, .events = POLLIN, .revents = 0};
        const int waited = poll(&ready, 1, held.empty() ? -1 : LongestWaitForALineEndMs);
        if (waited < 0 && errno == EINTR) continue;
        if (waited < 0) break;
        if (waited == 0) {
            handOnHeld();
            continue;
        }
        const ssize_t count = read(lines, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) break;
        held.append(buffer, static_cast<std::size_t>(count));
        std::size_t begin = 0;
        for (std::size_t end; (end = held.find('\n', begin)) != std::string::npos; begin = end + 1)
            WriteWithoutWaiting(STDERR_FILENO,
                                std::string_view(held).substr(begin, end + 1 - begin));
        held.erase(0, begin);
        if (held.size() >= PIPE_BUF) handOnHeld();
    }
    if (!held.empty()) handOnHeld();
    _exit(0);
}

[[noreturn]] void BecomeForwarder(int lines) {
    // The pipe and the stream alone: anything else of the game's held here would stay open after
    // the game has ended.
    dup2(lines, STDIN_FILENO);
    dup2(STDERR_FILENO, STDOUT_FILENO);
    close_range(STDERR_FILENO + 1, ~0U, 0);
    // It ends when the game has, however the game ends: a Ctrl-C or a hang-up that reaches the
    // whole group leaves it to hand on the game's last lines.
    for (const int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM}) std::signal(signal, SIG_IGN);
    prctl(PR_SET_NAME, "karvu-stderr");
    HandOn(STDIN_FILENO);
}

}  // namespace

void ForwardStandardError() {
    if (!MayStopTaking(STDERR_FILENO)) return;
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return;
    const auto [reading, writing] = ends;
    fcntl(writing, F_SETPIPE_SZ, PipeRoom);
    const pid_t forwarder = fork();
    if (forwarder == 0) BecomeForwarder(reading);
    close(reading);
    if (forwarder > 0) {
        fcntl(writing, F_SETFL, O_NONBLOCK);
        dup2(writing, STDERR_FILENO);
    }
    close(writing);
}

}  // namespace kvr
