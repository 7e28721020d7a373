// karvu-server: serves the game on this computer until it is told to stop.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <utility>

#include <fmt/core.h>
#include <malloc.h>
#include <poll.h>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/signalfd.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "base/error.h"
#include "base/numbers.h"
#include "base/scope_exit.h"
#include "server/game_server.h"
#include "server/log.h"

namespace kvr::server {
namespace {

constexpr const char* Usage =
    "usage: karvu-server --data DIR [--port N] [--bot-wait SECONDS] [--release-all] [--seed N]"
    " [--parent PID]\n";

constexpr int MaxPort = 65535;

struct Command {
    Options options;
    pid_t parent = 0;  // none
};

std::optional<Command> ReadCommand(const std::vector<std::string>& words) {
    Command command;
    Options& options = command.options;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& name = words[i];
        if (name == "--release-all") {
            options.releaseAll = true;
            continue;
        }
        if (++i == words.size()) return std::nullopt;
        if (name == "--data") {
            options.dataFolder = words[i];
        } else if (name == "--port") {
            options.port = ParseInt(words[i]).value_or(-1);
        } else if (name == "--bot-wait") {
            options.botWaitMs = RoundToInt(ParseDouble(words[i]).value_or(-1) * 1000);
        } else if (name == "--seed") {
            options.seed = ParseInt(words[i]).value_or(-1);
        } else if (name == "--parent") {
            command.parent = ParseInt(words[i]).value_or(-1);
        } else {
            return std::nullopt;
        }
    }
    const bool valid = !options.dataFolder.empty() && options.port >= 0 &&
                       options.port <= MaxPort && options.botWaitMs >= 0 &&
                       options.seed.value_or(0) >= 0 && command.parent >= 0;
    return valid ? std::optional(command) : std::nullopt;
}

// A log whose reader has gone answers a write with an error, as a full one does, and the line is
// lost; left to the default, the signal would end the server.
void IgnoreBrokenPipes() {
    std::signal(SIGPIPE, SIG_IGN);
}

// Blocks of answers and bodies, which come and go by the hundred under a crowd of clients, are
// mapped apart and given back when freed, rather than left in the heap for good: the allocator
// would otherwise raise this threshold past them.
void KeepLargeBlocksApart() {
    constexpr int LargeBytes = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, LargeBytes);
}

// Each connection holds a file, and the soft limit that the shell gives is often far below what
// the system allows. Returns the limit.
rlim_t RaiseFileLimit() {
    rlimit files{};
    if (::getrlimit(RLIMIT_NOFILE, &files) != 0) return RLIM_INFINITY;
    if (files.rlim_cur < files.rlim_max) {
        const rlim_t before = std::exchange(files.rlim_cur, files.rlim_max);
        if (::setrlimit(RLIMIT_NOFILE, &files) != 0) return before;
    }
    return files.rlim_cur;
}

// The signals that stop it, as a descriptor that the wait below reads, blocked before any thread
// starts so that no thread of the server receives them. A terminal that hangs up stops it too,
// unless it was started to outlive one, with the hangup ignored.
int StopSignals() {
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    struct sigaction hangUp {};
    if (sigaction(SIGHUP, nullptr, &hangUp) == 0 && hangUp.sa_handler != SIG_IGN) {
        sigaddset(&stopSignals, SIGHUP);
    }
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    const int signals = signalfd(-1, &stopSignals, SFD_CLOEXEC);
    if (signals < 0) throw IoError(fmt::format("Sem sinais de parada: {}.", std::strerror(errno)));
    return signals;
}

// The process that started the server, which it serves for, whatever program that process has
// become since; none with 0. Only the parent: any other process may have ended, and its number
// gone to a new one, by the time the server looks, while the parent's number is not free until the
// server has been handed to another parent.
int WatchParent(pid_t parent) {
    if (parent == 0) return -1;
    // By its number: the C library's declaration of it is not one that C++ can link.
    const int watched = static_cast<int>(syscall(SYS_pidfd_open, parent, 0));
    if (watched < 0 && errno != ESRCH) {
        throw IoError(fmt::format("Não foi possível acompanhar o processo {}: {}.", parent,
                                  std::strerror(errno)));
    }
    if (watched < 0 || getppid() != parent) {
        if (watched >= 0) close(watched);
        throw IoError(fmt::format("O processo {} não iniciou o servidor, ou já terminou.", parent));
    }
    return watched;
}

// Returns once a stop signal has come, or once the parent watched has ended.
void AwaitStop(int signals, int parent) {
    pollfd ready[] = {{.fd = signals, .events = POLLIN, .revents = 0},
                      {.fd = parent, .events = POLLIN, .revents = 0}};
    while (poll(ready, std::size(ready), -1) < 0 && errno == EINTR) {
    }
}

void Serve(const Command& command) {
    KeepLargeBlocksApart();
    const rlim_t files = RaiseFileLimit();
    const int signals = StopSignals();
    const ScopeExit closeSignals([&] { close(signals); });
    const int parent = WatchParent(command.parent);
    const ScopeExit closeParent([&] {
        if (parent >= 0) close(parent);
    });

    const GameServer server(command.options);
    Print(stdout, "listening on {}\n", server.Url());
    const ConnectionBounds bounds = server.Bounds();
    Log("{} arquivos: {} conexões de uma vez e {} à espera do laço",
        files == RLIM_INFINITY ? "sem limite de" : fmt::format("até {}", files), bounds.held,
        bounds.ahead);
    AwaitStop(signals, parent);
}

}  // namespace
}  // namespace kvr::server

int main(int argc, char** argv) {
    kvr::server::IgnoreBrokenPipes();
    const auto command = kvr::server::ReadCommand({argv + 1, argv + argc});
    if (!command) {
        kvr::server::Write(stderr, kvr::server::Usage);
        return 2;
    }
    try {
        kvr::server::Serve(*command);
        return 0;
    } catch (const std::exception& error) {
        kvr::server::Print(stderr, "karvu-server: {}\n", error.what());
        return 1;
    }
}
