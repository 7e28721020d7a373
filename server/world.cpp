#include "server/world.h"

#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <unistd.h>

#include "base/embedded_file.h"
#include "base/error.h"
#include "base/scope_exit.h"
#include "server/database.h"
#include "server/log.h"
#include "server/queue.h"
#include "server/refusal.h"
#include "server/season.h"
#include "server/streaming.h"

namespace kvr {

std::span<const EmbeddedFile> EmbeddedServerFiles();

namespace server {
namespace {

// The folders that a first start made, the outermost first.
using Made = std::vector<std::filesystem::path>;

// What is left of them once the start has failed: each while it is empty, and nothing else, not
// even a link of that name.
void Unmake(const Made& made) {
    for (auto inner = made.rbegin(); inner != made.rend(); ++inner) rmdir(inner->c_str());
}

// The folder is made at the first start, one level at a time, so that only what this start made
// is counted as its own; it says why it could not be in the server's words.
Made MakeFolder(const std::string& folder) {
    Made made;
    std::filesystem::path level;
    std::error_code error;
    if (folder.empty()) error = std::make_error_code(std::errc::invalid_argument);
    for (const std::filesystem::path& name : std::filesystem::path(folder)) {
        level /= name;
        if (name.empty()) continue;
        if (std::filesystem::create_directory(level, error)) made.push_back(level);
        if (error) break;
    }
    if (error) {
        Unmake(made);
        std::string why = error.message();
        if (error == std::errc::read_only_file_system) why = "O disco não aceita escrita";
        if (error == std::errc::no_space_on_device) why = "O disco está cheio";
        if (error == std::errc::io_error) why = "O disco falhou";
        if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted) {
            why = "Permissão negada";
        }
        if (error == std::errc::file_exists || error == std::errc::not_a_directory) {
            why = "O caminho passa por algo que não é uma pasta";
        }
        throw IoError(
            fmt::format("Não foi possível criar a pasta dos dados em {}. {}.", folder, why));
    }
    return made;
}

// A first start that fails leaves neither the database's files nor the folders made for them.
Database OpenIn(const std::string& folder) {
    const Made made = MakeFolder(folder);
    try {
        return Database(folder + "/karvu.sqlite3", ServerFile("schema.sql"));
    } catch (...) {
        Unmake(made);
        throw;
    }
}

}  // namespace

std::string_view ServerFile(std::string_view name) {
    for (const EmbeddedFile& file : EmbeddedServerFiles()) {
        if (file.name == name) return file.text;
    }
    return {};
}

World::World(Options settings) : options(std::move(settings)), db(OpenIn(options.dataFolder)) {
    // A database made before the columns were added.
    db.Transact([&] {
        if (!db.Find("SELECT 1 FROM pragma_table_info('seats') WHERE name = 'result_read_at'")) {
            db.Run("ALTER TABLE seats ADD COLUMN result_read_at INTEGER");
        }
        if (!db.Find("SELECT 1 FROM pragma_table_info('matches') WHERE name = 'played'")) {
            db.Run("ALTER TABLE matches ADD COLUMN played INTEGER NOT NULL DEFAULT 0");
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
    std::uint64_t episode = 0;   // of the disk's faults, when it settled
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
    } catch (const StorageFault& error) {
        return std::make_exception_ptr(StorageFault(error.kind, error.what(), error.systemError));
    } catch (const std::exception& error) {
        return std::make_exception_ptr(IoError(error.what()));
    } catch (...) {
        return failure;
    }
}

// The fault of the disk that `error` is, if it is one.
std::optional<StorageFault> StorageFaultOf(const std::exception_ptr& error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const StorageFault& fault) {
        return StorageFault(fault.kind, fault.what(), fault.systemError);
    } catch (...) {
    }
    return std::nullopt;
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
    // A fault's time is taken as it is met, under the lock: were it taken once this part woke, a
    // commit of another's might first have said the disk sound again.
    std::uint64_t episode = faultEpisode;
    if (StorageFaultOf(refusal)) lastRefusal = options.clock();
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
    if (!refusal) episode = batch->episode;
    if (std::optional<StorageFault> fault = StorageFaultOf(refusal ? refusal : failure)) {
        std::optional<std::exception_ptr> stored;
        if (!actionWrote) stored = AsStored(lock, action);
        if (stored) {
            refusal = *stored;
            failure = nullptr;
            // The disk may fail the reading too.
            fault = StorageFaultOf(refusal);
            episode = faultEpisode;
        }
        // Not in a later episode, should the disk have been said sound since.
        if (fault && episode == faultEpisode) Refused(*fault);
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
        if (wrote) Recovered(options.clock());
    } catch (...) {
        failure = std::current_exception();
    }
    Settle(batch, failure);
}

// A fault of the disk would otherwise take a line of the log for each request as long as it lasts;
// and a disk that has room for small commits only, for each one that comes between two large ones.
constexpr UnixMs QuietBeforeRecovery = 10'000;

// What pays no heed to the fault goes on: only what needs the disk is refused.
constexpr std::string_view WhatIsRefused(StorageFault::Kind kind) {
    switch (kind) {
        case StorageFault::Kind::NoRoom: return "o que pede escrita é recusado até haver espaço";
        case StorageFault::Kind::ReadOnly:
            return "o que pede escrita é recusado até que ele volte a aceitá-la";
        case StorageFault::Kind::Moved:
            return "o que pede escrita é recusado até que voltem ao lugar ou o servidor seja "
                   "iniciado de novo";
        case StorageFault::Kind::InputOutput: break;
    }
    return "o que precisa dele é recusado até que ele volte";
}

// Said once for each kind of fault in an episode, with the system's reason.
void World::Refused(const StorageFault& fault) {
    ++refusedInFault;
    lastRefusal = options.clock();
    const unsigned kind = 1u << static_cast<unsigned>(fault.kind);
    if (std::exchange(faultsSaid, faultsSaid | kind) & kind) return;
    Log("{}: {}.", Described(fault), WhatIsRefused(fault.kind));
}

// Said once a commit has written for so long after the last refusal.
void World::Recovered(UnixMs now) {
    ++commitsWritten;
    if (faultsSaid == 0 || now - lastRefusal < QuietBeforeRecovery) return;
    const bool onlyRoom = faultsSaid == 1u << static_cast<unsigned>(StorageFault::Kind::NoRoom);
    faultsSaid = 0;
    ++faultEpisode;
    const int refused = std::exchange(refusedInFault, 0);
    const char* actions = refused == 1 ? "ação foi recusada" : "ações foram recusadas";
    if (onlyRoom) {
        Log("Há espaço no disco outra vez; {} {} sem ele.", refused, actions);
    } else {
        Log("O disco voltou a funcionar; {} {} enquanto falhava.", refused, actions);
    }
}

void World::Settle(Batch& batch, std::exception_ptr failure) {
    if (StorageFaultOf(failure)) lastRefusal = options.clock();
    batch.episode = faultEpisode;
    open.reset();
    batch.failure = std::move(failure);
    batch.settled = true;
    settled.notify_all();
}

}  // namespace server
}  // namespace kvr
