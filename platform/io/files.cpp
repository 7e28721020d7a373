/*
 * Reads, replaces and removes whole files through POSIX calls, raising IoError with the path and
 * the system's reason. A write goes to a draft beside the target, is synced and then renamed over
 * it, so a reader meets either the old content or the new one whole. Reading or removing a file
 * that isn't there is no error.
 */
#include "platform/io/files.h"

#include <array>
#include <cerrno>
#include <filesystem>

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include "base/error.h"
#include "base/scope_exit.h"

namespace kvr {
namespace {

namespace fs = std::filesystem;

// The default reason reads errno at the moment of the call, so call this right after the failed
// operation.
[[noreturn]] void Fail(const std::string& path,
                       std::error_code reason = {errno, std::generic_category()}) {
    throw IoError(fmt::format("{}: {}", path, reason.message()));
}

void MakeFolder(const fs::path& folder, FileAccess access) {
    if (folder.empty()) return;
    std::error_code error;
    fs::create_directories(folder, error);
    // Applies to the innermost folder, also when it already existed.
    if (!error && access == FileAccess::OwnerOnly)
        fs::permissions(folder, fs::perms::owner_all, error);
    if (error) Fail(folder, error);
}

void WriteDurably(const std::string& path, ByteView bytes, FileAccess access) {
    const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0666;
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (file < 0) Fail(path);
    const ScopeExit closeFile([&] { close(file); });
    while (!bytes.empty()) {
        // May take just part of the bytes, so the loop goes on with the rest. An interrupted call
        // takes none and is repeated.
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) Fail(path);
        if (written > 0) bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    // Must come before the rename, or a power cut could leave the new name on data that never
    // reached the disk.
    if (fsync(file) != 0) Fail(path);
}

}  // namespace

bool FileExists(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::optional<Bytes> ReadFile(const std::string& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0 && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
    if (file < 0) Fail(path);
    const ScopeExit closeFile([&] { close(file); });

    Bytes bytes;
    std::array<std::uint8_t, 65536> chunk;
    // Zero is the end of the file; -1 enters the loop, where an interruption is retried.
    while (const ssize_t count = read(file, chunk.data(), chunk.size())) {
        if (count < 0 && errno != EINTR) Fail(path);
        if (count > 0) bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + count);
    }
    return bytes;
}

void WriteFileAtomically(const std::string& path, ByteView bytes, FileAccess access) {
    MakeFolder(fs::path(path).parent_path(), access);
    // Named after the process, since two games may share a data folder.
    const std::string draft = fmt::format("{}.{}.new", path, getpid());
    // Set up before the write, so a half-written draft goes too. After a successful rename the
    // name is gone and this does nothing.
    const ScopeExit dropDraft([&] { unlink(draft.c_str()); });
    WriteDurably(draft, bytes, access);
    if (rename(draft.c_str(), path.c_str()) != 0) Fail(path);
}

void RemoveFile(const std::string& path) {
    if (unlink(path.c_str()) != 0 && errno != ENOENT && errno != ENOTDIR) Fail(path);
}

}  // namespace kvr
