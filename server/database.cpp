#include "server/database.h"

#include <array>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

#include "base/error.h"
#include "base/scope_exit.h"
#include "server/log.h"

namespace kvr::server {
namespace {

constexpr const char* Settings = R"(
    PRAGMA locking_mode = EXCLUSIVE;
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;
    PRAGMA foreign_keys = ON;
    PRAGMA secure_delete = ON;
)";

Row::Value ColumnValue(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_NULL: return {};
        case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(statement, column)};
        default: {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
            return std::string(bytes, bytes + sqlite3_column_bytes(statement, column));
        }
    }
}

// The system's error in the server's words, for those that a disk gives.
std::string Reason(int systemError) {
    switch (systemError) {
        case 0: return "";
        case ENOSPC: return "sem espaço";
        case EIO: return "erro de entrada e saída";
        case EROFS: return "sistema de arquivos somente leitura";
        case EACCES:
        case EPERM: return "permissão negada";
        default: return std::generic_category().message(systemError);
    }
}

// SQLite opens a file that it may not write for reading, and then fails at its first write or
// lock for a reason that it does not keep; or fails to make it. The system tells why, asked again.
int WhyNotWritable(const std::string& file) {
    const std::string folder = std::filesystem::path(file).parent_path().string();
    for (const std::string& path : {file, folder.empty() ? std::string(".") : folder}) {
        if (::access(path.c_str(), W_OK) == 0) return 0;
        if (errno != ENOENT) return errno;
    }
    return 0;
}

}  // namespace

std::string Described(const StorageFault& fault) {
    const std::string reason = Reason(fault.systemError);
    const std::string words = reason.empty() ? "" : " (" + reason + ")";
    switch (fault.kind) {
        case StorageFault::Kind::NoRoom: return "O disco está cheio";
        case StorageFault::Kind::ReadOnly:
            return (fault.systemError == EACCES || fault.systemError == EPERM
                        ? "O arquivo não aceita escrita"
                        : "O disco não aceita escrita") +
                   words;
        case StorageFault::Kind::InputOutput: break;
    }
    return "O disco falhou" + words;
}

void Row::Add(std::string column, Value value) {
    columns.emplace_back(std::move(column), std::move(value));
}

const Row::Value& Row::At(std::string_view column) const {
    for (const auto& [name, value] : columns) {
        if (name == column) return value;
    }
    throw StateError(fmt::format("A consulta não tem a coluna '{}'.", column));
}

std::int64_t Row::Long(std::string_view column) const {
    const Value& value = At(column);
    return std::holds_alternative<std::monostate>(value) ? 0 : std::get<std::int64_t>(value);
}

const std::string& Row::Text(std::string_view column) const {
    static const std::string Empty;
    const Value& value = At(column);
    return std::holds_alternative<std::monostate>(value) ? Empty : std::get<std::string>(value);
}

void Database::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

void Database::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(const std::string& path, std::string_view schema) {
    // A file whose presence is unknown may be there, and is kept.
    const std::array<std::string, 3> files = {path, path + "-wal", path + "-shm"};
    std::array<bool, 3> existed{};
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::error_code error;
        existed[i] = std::filesystem::exists(files[i], error) || error;
    }
    const auto leaveNone = [&] {
        prepared.clear();
        connection.reset();
        for (std::size_t i = 0; i < files.size(); ++i) {
            std::error_code error;
            if (!existed[i]) std::filesystem::remove(files[i], error);
        }
    };
    try {
        Open(path, schema);
    } catch (const StorageFault& fault) {
        leaveNone();
        throw StorageFault(
            fault.kind,
            fmt::format("Não foi possível abrir os dados em {}. {}.", path, Described(fault)),
            fault.systemError);
    } catch (...) {
        leaveNone();
        throw;
    }
}

void Database::Open(const std::string& path, std::string_view schema) {
    file = path;
    sqlite3* opened = nullptr;
    errno = 0;
    const int code = sqlite3_open(path.c_str(), &opened);
    connection.reset(opened);
    Check(code);
    const std::string script = fmt::format("{} BEGIN EXCLUSIVE; {} COMMIT;", Settings, schema);
    errno = 0;
    Check(sqlite3_exec(opened, script.c_str(), nullptr, nullptr, nullptr));
    Scrub();
}

std::vector<Row> Database::Execute(Sql sql, std::initializer_list<Parameter> parameters) {
    sqlite3_stmt* const statement = Prepare(sql);
    const ScopeExit reset([&] {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    });
    for (int index = 1; const Parameter& parameter : parameters) {
        Bind(statement, index++, parameter);
    }

    std::vector<Row> rows;
    int code = 0;
    errno = 0;  // so that a system error after the step is the step's
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            row.Add(sqlite3_column_name(statement, column), ColumnValue(statement, column));
        }
    }
    Check(code, SQLITE_DONE);
    return rows;
}

sqlite3_stmt* Database::Prepare(Sql sql) {
    auto& statement = prepared[sql.text];
    if (!statement) {
        sqlite3_stmt* fresh = nullptr;
        errno = 0;  // reading the schema may fail too; not with an earlier statement's error
        Check(sqlite3_prepare_v2(connection.get(), sql.text, -1, &fresh, nullptr));
        statement.reset(fresh);
    }
    return statement.get();
}

void Database::Bind(sqlite3_stmt* statement, int index, const Parameter& parameter) {
    if (const auto* number = std::get_if<std::int64_t>(&parameter.value)) {
        Check(sqlite3_bind_int64(statement, index, *number));
    } else if (const auto* blob = std::get_if<ByteView>(&parameter.value)) {
        Check(sqlite3_bind_blob64(statement, index, blob->data(), blob->size(), SQLITE_STATIC));
    } else {
        // An empty view may have no address, which SQLite would take for null.
        const std::string_view text = std::get<std::string_view>(parameter.value);
        Check(sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(),
                                  SQLITE_STATIC, SQLITE_UTF8));
    }
}

void Database::Commit() {
    const bool wrote = Changes() != changesAtBegin;
    try {
        Run("COMMIT");
    } catch (...) {
        RollBack();
        throw;
    }
    // Not after a commit that wrote nothing, which tells nothing of the room: while there is none,
    // each scrub copies what it can of the whole log again, under the world's lock.
    if (scrubWanted && wrote) Scrub();
}

// Copies the log into the database file and empties it, so that no page that was written over
// stays in either.
void Database::Scrub() {
    try {
        if (Get("PRAGMA wal_checkpoint(TRUNCATE)").Flag("busy")) {
            throw IoError("Banco de dados: o registro está em uso.");
        }
    } catch (const std::exception& error) {
        if (!std::exchange(scrubFailed, true)) {
            Log("A limpeza dos arquivos ficou para depois: {}", error.what());
        }
        return;
    }
    scrubWanted = false;
    if (std::exchange(scrubFailed, false)) {
        Log("A limpeza dos arquivos foi feita.");
    }
}

bool Database::InTransaction() const {
    return sqlite3_get_autocommit(connection.get()) == 0;
}

std::int64_t Database::Changes() const {
    return sqlite3_total_changes64(connection.get());
}

void Database::UndoPart() {
    // Should the part not be undone alone, nothing of the transaction may be kept.
    if (sqlite3_exec(connection.get(), "ROLLBACK TO part; RELEASE part", nullptr, nullptr,
                     nullptr) != SQLITE_OK) {
        RollBack();
    }
}

void Database::RollBack() {
    // Fails harmlessly when the error that brought us here has already ended the transaction.
    sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Check(int code, int expected) const {
    if (code == expected) return;
    using Kind = StorageFault::Kind;
    const int stepError = errno;  // of the system's calls since the step began
    const int primary = code & 0xff;
    const int kept = sqlite3_system_errno(connection.get());  // set by SQLite's I/O errors only
    const bool system = primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN;
    const int systemError = system && kept != 0 ? kept : stepError;
    const std::string message =
        fmt::format("Banco de dados: {}.", sqlite3_errmsg(connection.get()));
    // The filesystem's ENOSPC comes as SQLite's "full" from a write, as an I/O error from a sync;
    // SQLite does not always keep the system's error of the latter. A spent quota is the same want
    // of room, though SQLite takes it for an I/O error even from a write.
    const auto noRoom = [](int error) { return error == ENOSPC || error == EDQUOT; };
    if (primary == SQLITE_FULL ||
        (primary == SQLITE_IOERR && (noRoom(stepError) || noRoom(kept)))) {
        throw StorageFault(Kind::NoRoom, message, ENOSPC);
    }
    if (system && systemError == EROFS) throw StorageFault(Kind::ReadOnly, message, EROFS);
    if (primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN ||
        (system && sqlite3_db_readonly(connection.get(), "main") == 1)) {
        const int why = WhyNotWritable(file);
        if (why == EROFS || why == EACCES || why == EPERM || primary == SQLITE_READONLY) {
            throw StorageFault(Kind::ReadOnly, message, why);
        }
    }
    if (primary == SQLITE_IOERR || (primary == SQLITE_CANTOPEN && systemError == EIO)) {
        throw StorageFault(Kind::InputOutput, message, systemError);
    }
    // SQLite takes a read that the system failed with EIO for a damaged file, though the file
    // may be sound and the disk under it the one that failed.
    if (primary == SQLITE_CORRUPT && stepError == EIO) {
        throw StorageFault(Kind::InputOutput,
                           fmt::format("Banco de dados: {}.", sqlite3_errstr(SQLITE_IOERR)), EIO);
    }
    throw IoError(message);
}

}  // namespace kvr::server
