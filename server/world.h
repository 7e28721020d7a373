// The server's state and the one way into it.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "server/call.h"

namespace kvr::server {

// A file of data/server; "" when there is none of that name.
std::string_view ServerFile(std::string_view name);

class World {
public:
    explicit World(Options options);

    const Options& Settings() const { return options; }

    // Runs the action alone and as one transaction, from any thread: what it writes is on disk
    // when this returns, or undone when it throws.
    //
    // There are no timers. Whatever the clock has made due (a bot, a reward, the end of a season)
    // is done first, which nobody can tell from its having been done on time.
    //
    // Writing to disk is what takes long, so the actions that come while one runs share its
    // transaction, one part each, and its one wait for the disk; each returns when that is over.
    //
    // When the disk fails it (no room, an input/output error, no writes taken), it throws
    // StorageFault. An action that writes nothing is still answered then, from what is stored:
    // should only the due work, or the actions that shared its transaction, have met the fault, it
    // is run again alone, without the due work. The log says when the fault began, with its
    // reason, and when a commit wrote again, with how many actions were refused in between.
    void Transact(const std::function<void(const Context&)>& action);

    // Of the transactions that wrote something, those whose commit succeeded, from any thread.
    std::uint64_t CommitsWritten() const { return commitsWritten; }

    // Run in each transaction after its action, for what acts outside the world on what it holds;
    // nothing once set to null. Set before any thread may ask for a transaction of its own.
    void AfterEachAction(std::function<void(const Context&)> watcher);

    // Of this thread's transactions: the time that they waited for others' (for the lock, and for
    // the disk while a transaction that they shared was written).
    static std::chrono::steady_clock::duration WaitedOnThisThread();

private:
    struct Batch;

    void Commit(Batch& batch);
    void Settle(Batch& batch, std::exception_ptr failure);
    std::optional<std::exception_ptr> AsStored(std::unique_lock<std::mutex>& lock,
                                               const std::function<void(const Context&)>& action);
    void Refused(const StorageFault& fault);
    void Recovered(UnixMs now);

    const Options options;
    std::mutex mutex;
    std::condition_variable settled;
    std::atomic<int> arriving = 0;  // callers that wait for the mutex
    std::shared_ptr<Batch> open;    // the transaction that the next action joins
    int readingAlone = 0;           // actions that wait to be read again alone, for want of room
    std::function<void(const Context&)> afterEachAction;
    // The kinds of fault that the log has said since it last said that the disk was sound, one bit
    // for each.
    unsigned faultsSaid = 0;
    int refusedInFault = 0;          // actions refused since then
    UnixMs lastRefusal = 0;          // when a fault was last met
    std::uint64_t faultEpisode = 0;  // how many times the log has said the disk sound again
    std::atomic<std::uint64_t> commitsWritten = 0;
    // Every client is on this computer, so that this is what keeps one of them from taking any
    // number of accounts at once, each with a match of its own.
    Allowance newAccounts{50, 1000};  // then one a second
    Database db;
};

}  // namespace kvr::server
