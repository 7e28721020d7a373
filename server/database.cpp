#include "server/database.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>
#include <thread>

#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/stat.h>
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

std::string FolderOf(const std::string& file) {
    const std::string folder = std::filesystem::path(file).parent_path().string();
    return folder.empty() ? "." : folder;
}

// SQLite opens a file that it may not write for reading, and then fails at its first write or
// lock for a reason that it does not keep; or fails to make it, or its log beside it. The system
// tells why, asked again.
int WhyNotWritable(const std::string& file) {
    for (const std::string& path : {file, file + "-wal", FolderOf(file)}) {
        if (::access(path.c_str(), W_OK) != 0 && errno != ENOENT) return errno;
    }
    return 0;
}

// Why a start could not open its files, for whoever started it. The log is made beside the file,
// so that a folder that may not be written fails a file that may.
std::string WhyNotOpened(const StorageFault& fault, const std::string& file) {
    const bool denied = fault.kind == StorageFault::Kind::ReadOnly &&
                        (fault.systemError == EACCES || fault.systemError == EPERM);
    if (!denied) return Described(fault);
    if (::access(FolderOf(file).c_str(), W_OK) != 0) {
        return "A pasta dos dados não aceita escrita (permissão negada): dê a quem inicia o "
               "servidor o direito de escrever nela";
    }
    const std::string log = file + "-wal";
    if (::access(file.c_str(), W_OK) != 0 || ::access(log.c_str(), F_OK) != 0 ||
        ::access(log.c_str(), W_OK) == 0) {
        return "O arquivo não aceita escrita (permissão negada): dê a quem inicia o servidor o "
               "direito de escrever nele";
    }
    return fmt::format(
        "O registro {}-wal não aceita escrita (permissão negada): dê a quem inicia o servidor o "
        "direito de escrever nele",
        std::filesystem::path(file).filename().string());
}

constexpr std::string_view Magic{"SQLite format 3\0", 16};

std::uintmax_t SizeOf(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    return error ? 0 : size;
}

// What SQLite would open only by changing it: it would throw a log without its file away, and copy
// a log into a file that is no database. The reason, with what to do; "" when there is none.
std::string WhyNotToOpen(const std::string& path) {
    namespace fs = std::filesystem;
    const std::string name = fs::path(path).filename().string();
    for (const std::string& file : {path, path + "-wal"}) {
        std::error_code error;
        const fs::file_status status = fs::status(file, error);
        const std::string which = fs::path(file).filename().string();
        if (fs::is_directory(status)) {
            return fmt::format("Há uma pasta no lugar do arquivo {}: tire-a dali", which);
        }
        if (fs::exists(status) && !fs::is_regular_file(status)) {
            return fmt::format("O que está no lugar do arquivo {} não é um arquivo: tire-o dali",
                               which);
        }
    }
    if (SizeOf(path) == 0 && SizeOf(path + "-wal") > 0) {
        return fmt::format(
            "O registro {0}-wal está na pasta sem o arquivo {0}, que ele completa: ponha o arquivo "
            "de volta ao lado dele ou, para começar com dados novos, tire o registro da pasta",
            name);
    }
    if (SizeOf(path) == 0) return "";
    std::ifstream file(path, std::ios::binary);
    std::string head(Magic.size(), '\0');
    file.read(head.data(), static_cast<std::streamsize>(head.size()));
    // One that may not be read, or whose read fails, SQLite says why.
    if (!file.is_open() || file.bad() || head == Magic) return "";
    return "O arquivo não é um banco de dados: ponha no lugar o arquivo certo ou, para começar com "
           "dados novos, tire-o da pasta com o seu registro";
}

// The files are another server's, or another start's that came at the same moment: they are left
// to it.
struct HeldByAnother {};

constexpr const char* DamagedFile =
    "O arquivo está danificado: ponha no lugar uma cópia sã ou, para começar com dados novos, "
    "tire-o da pasta com o seu registro";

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
        case StorageFault::Kind::Moved: return "Os arquivos dos dados foram removidos ou trocados";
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
    // Before the lock is let go, so that another start never finds them gone under it.
    const auto leaveNone = [&] {
        for (std::size_t i = 0; i < files.size(); ++i) {
            std::error_code error;
            if (!existed[i]) std::filesystem::remove(files[i], error);
        }
        prepared.clear();
        connection.reset();
    };
    const auto refuse = [&](const std::string& why) {
        return IoError(fmt::format("Não foi possível abrir os dados em {}. {}.", path, why));
    };
    if (const std::string why = WhyNotToOpen(path); !why.empty()) throw refuse(why);
    try {
        Open(path, schema, existed[0] && SizeOf(path) > 0);
    } catch (const HeldByAnother&) {
        // What the folder holds now is the other's, though this start found none of it.
        prepared.clear();
        connection.reset();
        throw refuse("Outro servidor os usa: pare-o, ou dê a este outra pasta de dados");
    } catch (const StorageFault& fault) {
        leaveNone();
        throw StorageFault(fault.kind, refuse(WhyNotOpened(fault, path)).what(), fault.systemError);
    } catch (const IoError& error) {
        leaveNone();
        std::string why = error.what();
        if (why.ends_with('.')) why.pop_back();
        throw refuse(why);
    } catch (...) {
        leaveNone();
        throw;
    }
}

// The lock is taken before anything is read, and kept: two starts that had each read would wait
// for each other. Until the start has succeeded, closing copies no log into the file.
void Database::Open(const std::string& path, std::string_view schema, bool lookForDamage) {
    file = path;
    sqlite3* opened = nullptr;
    // Two starts that came at the same moment may each have read the file and wait for the other:
    // each lets it go and tries again after a while of its own, so that one of them runs.
    for (int attempt = 1;; ++attempt) {
        errno = 0;
        const int code = sqlite3_open(path.c_str(), &opened);
        connection.reset(opened);
        Check(code);
        sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        errno = 0;
        const int locked =
            sqlite3_exec(opened, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT;",
                         nullptr, nullptr, nullptr);
        if ((locked & 0xff) != SQLITE_BUSY || attempt == 8) {
            CheckStart(locked);
            break;
        }
        connection.reset();
        std::this_thread::sleep_for(std::chrono::milliseconds(1 + std::random_device()() % 5));
    }
    if (lookForDamage) LookForDamage();
    const std::string script = fmt::format("{} BEGIN EXCLUSIVE; {} COMMIT;", Settings, schema);
    errno = 0;
    CheckStart(sqlite3_exec(opened, script.c_str(), nullptr, nullptr, nullptr));
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    RememberFiles();
    Scrub();
}

// Reads the whole file, its log applied, so that damage is found before anything is written.
void Database::LookForDamage() {
    sqlite3_stmt* check = nullptr;
    errno = 0;
    int code = sqlite3_prepare_v2(connection.get(), "PRAGMA quick_check(1)", -1, &check, nullptr);
    bool damaged = false;
    if (code == SQLITE_OK && (code = sqlite3_step(check)) == SQLITE_ROW) {
        const auto* result = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        damaged = result == nullptr || std::string_view(result) != "ok";
        code = SQLITE_OK;
    }
    const int stepError = errno;
    sqlite3_finalize(check);
    errno = stepError;
    CheckStart(code, damaged);
    // Its pages are read from the disk again when asked for, as at any other start.
    sqlite3_db_release_memory(connection.get());
}

// As Check, but for the lock that another holds, and a damaged file, which a start tells apart. A
// read that the disk fails is no damage.
void Database::CheckStart(int code, bool damaged) const {
    const int stepError = errno;
    const int primary = code & 0xff;
    if (primary == SQLITE_BUSY) throw HeldByAnother();
    if (damaged || primary == SQLITE_NOTADB || (primary == SQLITE_CORRUPT && stepError != EIO)) {
        throw IoError(DamagedFile);
    }
    Check(code);
}

std::optional<Database::Identity> Database::IdentityOf(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return std::nullopt;
    return Identity{.device = status.st_dev, .inode = status.st_ino};
}

void Database::RememberFiles() {
    fileOpened = IdentityOf(file);
    logOpened = IdentityOf(file + "-wal");
}

// A stat or two for each commit that writes: the folder removed, or a file moved aside or another
// put in its place, is found before the commit is answered. A name that the disk cannot look up
// says nothing of the file: the commit meets that fault itself.
bool Database::FilesMoved() const {
    const auto moved = [](const std::string& path, const std::optional<Identity>& opened) {
        errno = 0;
        const std::optional<Identity> now = IdentityOf(path);
        if (!now) return errno == ENOENT || errno == ENOTDIR;
        return now != opened;
    };
    return moved(file, fileOpened) || (logOpened && moved(file + "-wal", logOpened));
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
        if (wrote && FilesMoved()) {
            throw StorageFault(StorageFault::Kind::Moved,
                               fmt::format("Banco de dados: {} não é mais o arquivo aberto.", file),
                               0);
        }
        Run("COMMIT");
    } catch (...) {
        RollBack();
        throw;
    }
    if (std::exchange(scrubOnCommit, false)) wanted = Copy::Scrub;
    // Not after a commit that wrote nothing, which tells nothing of the room: while there is none,
    // each scrub copies what it can of the whole log again, under the world's lock.
    if (wanted != Copy::None && wrote) Scrub();
}

// Copies the log into the database file and empties it, so that no page that was written over
// stays in either.
void Database::Scrub() {
    const auto said = [](Copy copy) {
        return copy == Copy::Scrub ? "A limpeza dos arquivos"
                                   : "A cópia do registro para o arquivo dos dados";
    };
    try {
        if (Get("PRAGMA wal_checkpoint(TRUNCATE)").Flag("busy")) {
            throw IoError("o registro está em uso");
        }
    } catch (const std::exception& error) {
        // A deletion's scrub is said though the start's copy was: an account's bytes now wait.
        if (std::exchange(saidPutOff, std::max(saidPutOff, wanted)) < wanted) {
            const auto* fault = dynamic_cast<const StorageFault*>(&error);
            std::string why = fault ? Described(*fault) : error.what();
            if (why.ends_with('.')) why.pop_back();
            if (why.starts_with("O ")) why[0] = 'o';
            Log("{} ficou para depois: {}.", said(wanted), why);
        }
        return;
    }
    wanted = Copy::None;
    if (const Copy put = std::exchange(saidPutOff, Copy::None); put != Copy::None) {
        Log("{} foi feita.", said(put));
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
