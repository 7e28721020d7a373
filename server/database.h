// A SQLite file behind a small interface: statements with parameters in, rows out.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "base/bytes.h"
#include "base/error.h"

struct sqlite3;
struct sqlite3_stmt;

namespace kvr::server {

// Only a literal converts to this, so no outside text can become part of a statement.
struct Sql {
    consteval Sql(const char* literal) : text(literal) {}
    const char* text;
};

// Columns are read by name. Null reads as 0 or "".
class Row {
public:
    using Value = std::variant<std::monostate, std::int64_t, std::string>;

    void Add(std::string column, Value value);

    std::int64_t Long(std::string_view column) const;
    int Int(std::string_view column) const { return static_cast<int>(Long(column)); }
    bool Flag(std::string_view column) const { return Long(column) != 0; }
    const std::string& Text(std::string_view column) const;  // also a blob's bytes

private:
    const Value& At(std::string_view column) const;

    std::vector<std::pair<std::string, Value>> columns;
};

// What lies under the database fails, rather than the file in it: the disk has no room, it
// answers with an input/output error, or it takes no more writes; or the files are no longer those
// at their names. Nothing of what was being written is stored, and the same may succeed once the
// disk is sound again, or the files are back. A damaged file is not one.
class StorageFault : public IoError {
public:
    // Moved: the file or its log was removed, or another put in its place, under the server, so
    // that what it wrote would be in files that nobody can find.
    enum class Kind { NoRoom, InputOutput, ReadOnly, Moved };

    StorageFault(Kind kind, const std::string& message, int systemError)
        : IoError(message), kind(kind), systemError(systemError) {}

    Kind kind;
    int systemError;  // the system's reason, an errno; 0 when it gave none
};

// What failed, for a person: "O disco está cheio", "O disco falhou (erro de entrada e saída)".
std::string Described(const StorageFault& fault);

// For one thread at a time. Every failure raises IoError, StorageFault when the disk failed.
class Database {
public:
    // Holds the file exclusively, so a second server on the same folder fails here; of starts at
    // the same moment, one runs, and the others take none of its files away. Should it fail
    // to make a file that was not there, it leaves none behind, and says why in its own words.
    // What it cannot open as it is (a log without its file, a file that is no database or is
    // damaged, a folder in its place) it refuses before it writes anything, and leaves every file
    // as it was.
    Database(const std::string& path, std::string_view schema);

    // The arguments fill the parameters ?1, ?2 and so on.
    template <class... Arguments>
    std::vector<Row> Rows(Sql sql, const Arguments&... arguments) {
        return Execute(sql, {Parameter(arguments)...});
    }

    template <class... Arguments>
    std::optional<Row> Find(Sql sql, const Arguments&... arguments) {
        std::vector<Row> rows = Rows(sql, arguments...);
        return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
    }

    // For a row that must exist.
    template <class... Arguments>
    Row Get(Sql sql, const Arguments&... arguments) {
        return Find(sql, arguments...).value();
    }

    template <class... Arguments>
    void Run(Sql sql, const Arguments&... arguments) {
        Rows(sql, arguments...);
    }

    // What the action writes is on disk when this returns, or undone when it throws.
    void Transact(std::invocable auto action) {
        Begin();
        try {
            action();
        } catch (...) {
            RollBack();
            throw;
        }
        Commit();
    }

    // A transaction that several actions share, each a part of it.
    void Begin() {
        Run("BEGIN");
        changesAtBegin = Changes();
        scrubOnCommit = false;
    }
    // What the parts wrote is on disk when this returns; when it throws, nothing of them is.
    // A scrub that fails after the commit holds is only put off. Writes are refused while the
    // files are not those that were opened (StorageFault::Kind::Moved).
    void Commit();
    // When false, the transaction is over: an error has undone it whole.
    bool InTransaction() const;
    // Of rows written since the file was opened, counting those undone again.
    std::int64_t Changes() const;

    // Inside a transaction: a throw undoes what the action wrote, and only that.
    void Part(std::invocable auto action) {
        Run("SAVEPOINT part");
        try {
            action();
        } catch (...) {
            UndoPart();
            throw;
        }
        Run("RELEASE part");
    }

    // What this transaction deletes would otherwise stay readable in the files until the
    // write-ahead log next fills up. Should the scrub fail (for want of room), it is tried again
    // after each later commit that writes and at the next start, until it is done.
    void ScrubOnCommit() { scrubOnCommit = true; }

private:
    struct Parameter {
        Parameter(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
        Parameter(std::string_view text) : value(text) {}
        Parameter(const Bytes& blob) : value(ByteView(blob)) {}

        std::variant<std::int64_t, std::string_view, ByteView> value;
    };

    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    // Which file a name stood for when it was opened.
    struct Identity {
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
        bool operator==(const Identity&) const = default;
    };

    // What the log is copied into the file for, should it have to wait: at start, or to scrub a
    // deletion, which a start does too. In that order: a scrub that waits is the one to tell.
    enum class Copy { None, AtStart, Scrub };

    void Open(const std::string& path, std::string_view schema, bool lookForDamage);
    void LookForDamage();
    void CheckStart(int code, bool damaged = false) const;
    static std::optional<Identity> IdentityOf(const std::string& path);
    void RememberFiles();
    bool FilesMoved() const;
    std::vector<Row> Execute(Sql sql, std::initializer_list<Parameter> parameters);
    sqlite3_stmt* Prepare(Sql sql);
    void Bind(sqlite3_stmt* statement, int index, const Parameter& parameter);
    void RollBack();
    void UndoPart();
    void Scrub();
    void Check(int code, int expected = 0) const;

    std::string file;
    std::unique_ptr<sqlite3, Closer> connection;
    std::map<const char*, std::unique_ptr<sqlite3_stmt, Closer>> prepared;
    std::optional<Identity> fileOpened, logOpened;
    // At start the whole log is copied, which also does a scrub that a crash cut short or that
    // failed.
    Copy wanted = Copy::AtStart;
    Copy saidPutOff = Copy::None;     // since it was last done, so that the log tells it once
    std::int64_t changesAtBegin = 0;  // of the transaction under way
    bool scrubOnCommit = false;       // the same; a deletion undone wants no scrub
};

}  // namespace kvr::server
