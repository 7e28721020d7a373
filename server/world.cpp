#include "server/world.h"

#include <filesystem>
#include <optional>
#include <utility>

#include "base/embedded_file.h"
#include "base/error.h"
#include "base/scope_exit.h"
#include "server/log.h"
#include "server/queue.h"
#include "server/refusal.h"
#include "server/season.h"
#include "server/streaming.h"

namespace kvr {

std::span<const EmbeddedFile> EmbeddedServerFiles();

namespace server {
namespace {

std::string DatabasePath(const std::string& folder) {
    std::filesystem::create_directories(folder);
    return folder + "/karvu.sqlite3";
}

}  // namespace

std::string_view ServerFile(std::string_view name) {
    for (const EmbeddedFile& file : EmbeddedServerFiles()) {
        if (file.name == name) return file.text;
    }
    return {};
}

World::World(Options settings)
    : options(std::move(settings)), db(DatabasePath(options.dataFolder), ServerFile("schema.sql")) {
    // A database made before the column was added.
    db.Transact([&] {
        if (!db.Find("SELECT 1 FROM pragma_table_info('seats') WHERE name = 'result_read_at'")) {
            db.Run("ALTER TABLE seats ADD COLUMN result_read_at INTEGER");
        }
    });
}

// So many actions at most share a transaction, however many keep coming, so that the first of
// them waits for no more than their work before the disk's.
constexpr int MostParts = 16;

struct World::Batch {
    std::int64_t changesBefore = 0;  // of the database, when it began
    int parts = 0;
    bool settled = false;
    std::exception_ptr failure;  // that ended it, for every part
};

thread_local std::chrono::steady_clock::duration waitedOnThisThread{};

// What the parts that shared a transaction fail with when `error` of another part ended it: the
// database's failure, and never that part's refusal, whose status and sentence are its own.
std::exception_ptr ForTheOthers(std::exception_ptr error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const Refusal&) {
    } catch (...) {
        return error;
    }
    return std::make_exception_ptr(IoError("Banco de dados: a transação foi desfeita."));
}

// A copy of the failure for one part of it, made under the lock: the same error, thrown on several
// threads at once, would be freed by one of them while another still reads it.
std::exception_ptr OwnCopy(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const DiskFullError& error) {
        return std::make_exception_ptr(DiskFullError(error.what()));
    } catch (const std::exception& error) {
        return std::make_exception_ptr(IoError(error.what()));
    } catch (...) {
        return failure;
    }
}

bool ForWantOfRoom(const std::exception_ptr& error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const DiskFullError&) {
        return true;
    } catch (...) {
    }
    return false;
}

std::chrono::steady_clock::duration World::WaitedOnThisThread() {
    return waitedOnThisThread;
}

void World::Transact(const std::function<void(const Context&)>& action) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point arrived = Clock::now();
    ++arriving;
    std::unique_lock lock(mutex);
    --arriving;
    // An action that is to be read again alone goes before a new transaction.
    settled.wait(lock, [&] { return open || readingAlone == 0; });
    const Clock::time_point taken = Clock::now();
    if (!open) {
        db.Begin();
        open = std::make_shared<Batch>();
        open->changesBefore = db.Changes();
    }
    const std::shared_ptr<Batch> batch = open;
    ++batch->parts;
    const Context context{
        .db = db, .options = options, .now = options.clock(), .newAccounts = &newAccounts};
    std::exception_ptr refusal;
    std::optional<std::int64_t> beforeAction;  // once the due work is done
    try {
        // Apart from the action, so that its refusal does not undo them.
        db.Part([&] {
            SeatBots(context);
            SettleMatches(context);
            CloseEndedSeasons(context);
        });
        beforeAction = db.Changes();
        db.Part([&] {
            action(context);
            if (afterEachAction) afterEachAction(context);
        });
    } catch (...) {
        refusal = std::current_exception();
    }
    const bool actionWrote = beforeAction && db.Changes() != *beforeAction;
    const Clock::time_point done = Clock::now();
    if (!db.InTransaction()) {
        // The error undid the other parts too.
        Settle(*batch, ForTheOthers(refusal));
    } else if (arriving == 0 || batch->parts >= MostParts || db.Changes() == batch->changesBefore) {
        // What wrote nothing waits for no disk.
        Commit(*batch);
    }
    settled.wait(lock, [&] { return batch->settled; });
    std::exception_ptr failure = batch->failure ? OwnCopy(batch->failure) : nullptr;
    if (ForWantOfRoom(refusal ? refusal : failure)) {
        std::optional<std::exception_ptr> stored;
        if (!actionWrote) stored = AsStored(lock, action);
        if (stored) {
            refusal = *stored;
            failure = nullptr;
        } else {
            RefusedForRoom(context.now);
        }
    }
    lock.unlock();
    waitedOnThisThread += (taken - arrived) + (Clock::now() - done);
    if (refusal) std::rethrow_exception(refusal);
    if (failure) std::rethrow_exception(failure);
}

// With the lock held: once no transaction is open, and before another is, the action alone,
// without the due work, in a transaction that writes nothing and so needs no room. What it throws,
// if anything; nothing when it would write.
std::optional<std::exception_ptr> World::AsStored(
    std::unique_lock<std::mutex>& lock, const std::function<void(const Context&)>& action) {
    ++readingAlone;
    settled.wait(lock, [&] { return !open; });
    --readingAlone;
    const ScopeExit done([&] { settled.notify_all(); });
    const Context context{
        .db = db, .options = options, .now = options.clock(), .newAccounts = &newAccounts};
    struct WouldWrite {};
    try {
        db.Transact([&] {
            const std::int64_t before = db.Changes();
            action(context);
            if (afterEachAction) afterEachAction(context);
            if (db.Changes() != before) throw WouldWrite();
        });
    } catch (const WouldWrite&) {
        return std::nullopt;
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

void World::AfterEachAction(std::function<void(const Context&)> watcher) {
    const std::lock_guard lock(mutex);
    afterEachAction = std::move(watcher);
}

void World::Commit(Batch& batch) {
    std::exception_ptr failure;
    try {
        const bool wrote = db.Changes() != batch.changesBefore;
        db.Commit();
        if (wrote) FoundRoom(options.clock());
    } catch (...) {
        failure = std::current_exception();
    }
    Settle(batch, failure);
}

// A full disk would otherwise take a line of the log for each request as long as it lasts; and a
// disk that has room for small commits only, for each one that comes between two large ones.
constexpr UnixMs QuietBeforeRoom = 10'000;

void World::RefusedForRoom(UnixMs now) {
    ++refusedForRoom;
    lastRefusal = now;
    if (std::exchange(saidFull, true)) return;
    Log("O disco está cheio: o que pede escrita é recusado até haver espaço.");
}

// Said once a commit has had room for so long after the last refusal.
void World::FoundRoom(UnixMs now) {
    ++commitsWritten;
    if (!saidFull || now - lastRefusal < QuietBeforeRoom) return;
    saidFull = false;
    const int refused = std::exchange(refusedForRoom, 0);
    Log("Há espaço no disco outra vez; {} {} sem ele.", refused,
        refused == 1 ? "ação foi recusada" : "ações foram recusadas");
}

void World::Settle(Batch& batch, std::exception_ptr failure) {
    open.reset();
    batch.failure = std::move(failure);
    batch.settled = true;
    settled.notify_all();
}

}  // namespace server
}  // namespace kvr
