// karvu-server: serves the game on this computer until it is told to stop.
#include <csignal>
#include <cstdio>
#include <utility>

#include <fmt/core.h>
#include <malloc.h>
#include <pthread.h>
#include <sys/resource.h>

#include "base/numbers.h"
#include "server/game_server.h"
#include "server/log.h"

namespace kvr::server {
namespace {

constexpr const char* Usage =
    "usage: karvu-server --data DIR [--port N] [--bot-wait SECONDS] [--release-all] [--seed N]\n";

constexpr int MaxPort = 65535;

std::optional<Options> ReadOptions(const std::vector<std::string>& words) {
    Options options;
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
        } else {
            return std::nullopt;
        }
    }
    const bool valid = !options.dataFolder.empty() && options.port >= 0 &&
                       options.port <= MaxPort && options.botWaitMs >= 0 &&
                       options.seed.value_or(0) >= 0;
    return valid ? std::optional(options) : std::nullopt;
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

void Serve(const Options& options) {
    KeepLargeBlocksApart();
    const rlim_t files = RaiseFileLimit();
    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const GameServer server(options);
    Print(stdout, "listening on {}\n", server.Url());
    const ConnectionBounds bounds = server.Bounds();
    Log("{} arquivos: {} conexões de uma vez e {} à espera do laço",
        files == RLIM_INFINITY ? "sem limite de" : fmt::format("até {}", files), bounds.held,
        bounds.ahead);
    int received = 0;
    sigwait(&stopSignals, &received);
}

}  // namespace
}  // namespace kvr::server

int main(int argc, char** argv) {
    kvr::server::IgnoreBrokenPipes();
    const auto options = kvr::server::ReadOptions({argv + 1, argv + argc});
    if (!options) {
        kvr::server::Write(stderr, kvr::server::Usage);
        return 2;
    }
    try {
        kvr::server::Serve(*options);
        return 0;
    } catch (const std::exception& error) {
        kvr::server::Print(stderr, "karvu-server: {}\n", error.what());
        return 1;
    }
}
