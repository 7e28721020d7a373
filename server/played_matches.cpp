#include "server/played_matches.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/crypto.h"
#include "server/log.h"

namespace kvr::server {
namespace {

using Slot = std::array<std::uint8_t, PlayedMatches::SlotBytes>;

constexpr std::uint8_t Version = 1;
constexpr std::size_t DigestBytes = 32;
constexpr std::size_t LongestId = 255;

ByteView Covered(const Slot& slot) {
    return ByteView(slot.data(), slot.size() - DigestBytes);
}

// The version, the id's length, the id, and a digest of them all; the rest is zeros, and a free
// slot is zeros throughout.
Slot Encoded(const std::string& matchId) {
    Slot slot{};
    if (matchId.empty()) return slot;
    slot[0] = Version;
    slot[1] = static_cast<std::uint8_t>(matchId.size());
    std::copy(matchId.begin(), matchId.end(), slot.begin() + 2);
    const auto digest = Sha256(Covered(slot));
    std::copy(digest.begin(), digest.end(), slot.end() - DigestBytes);
    return slot;
}

// "" for a free slot, and for one that a crash cut short.
std::string Decoded(const Slot& slot) {
    if (slot[0] != Version || slot[1] == 0) return "";
    const auto digest = Sha256(Covered(slot));
    if (!std::equal(digest.begin(), digest.end(), slot.end() - DigestBytes)) return "";
    return std::string(slot.begin() + 2, slot.begin() + 2 + slot[1]);
}

// Whole, or false with the system's reason in errno.
bool WriteAt(int file, const Slot& slot, int index) {
    const ssize_t written =
        ::pwrite(file, slot.data(), slot.size(), static_cast<off_t>(index) * slot.size());
    if (written == std::ssize(slot)) return true;
    if (written >= 0) errno = ENOSPC;
    return false;
}

// On a filesystem that writes what changes to new room, a file is written over in place only if it
// was made so while it was empty. Elsewhere the flag is refused, and not needed.
void KeepInPlace(int file) {
    int flags = 0;
    if (::ioctl(file, FS_IOC_GETFLAGS, &flags) != 0) return;
    flags |= FS_NOCOW_FL;
    ::ioctl(file, FS_IOC_SETFLAGS, &flags);
}

// So that the file's name outlives a crash.
void SyncFolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    const int handle =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    ::fsync(handle);
    ::close(handle);
}

bool FaultOfTheDisk(int systemError) {
    return systemError == ENOSPC || systemError == EDQUOT || systemError == EIO ||
           systemError == EROFS;
}

std::string Why(int systemError) {
    switch (systemError) {
        case EACCES:
        case EPERM: return "Permissão negada";
        case ENOENT:
        case ENOTDIR: return "A pasta dos dados não existe mais";
        case EISDIR: return "Há uma pasta com esse nome";
        default: return fmt::format("O sistema recusou (erro {})", systemError);
    }
}

}  // namespace

PlayedMatches::PlayedMatches(std::string where)
    : path(std::move(where)), marked(Slots), held(Slots, false), busy(Slots, false) {
    const std::lock_guard lock(making);
    Open();
}

PlayedMatches::~PlayedMatches() {
    if (file >= 0) ::close(file);
}

void PlayedMatches::Open() {
    bool made = false;
    int opened = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (opened < 0 && errno == ENOENT) {
        opened = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        made = opened >= 0;
    }
    if (opened < 0) {
        const std::lock_guard lock(mutex);
        Failed("aberto", errno);
        return;
    }
    struct stat status {};
    if (::fstat(opened, &status) == 0 && status.st_size == 0) KeepInPlace(opened);
    Read(opened);
    Allocate();
    if (made) SyncFolderOf(path);
}

void PlayedMatches::Read(int opened) {
    std::vector<std::string> found(Slots);
    struct stat status {};
    const auto whole = ::fstat(opened, &status) == 0
                           ? std::min<off_t>(status.st_size / SlotBytes, Slots)
                           : off_t{0};
    for (int i = 0; i < whole; ++i) {
        Slot slot{};
        if (::pread(opened, slot.data(), slot.size(), static_cast<off_t>(i) * SlotBytes) ==
            std::ssize(slot)) {
            found[i] = Decoded(slot);
        }
    }
    const std::lock_guard lock(mutex);
    file = opened;
    marked = std::move(found);
    // Where a mark was written, its room is the file's.
    for (int i = 0; i < Slots; ++i) held[i] = !marked[i].empty();
}

// Every free slot is written, with zeros, so that its room is the file's own whatever the file
// was: new, cut short or with holes.
void PlayedMatches::Allocate() {
    std::vector<int> slots;
    {
        const std::lock_guard lock(mutex);
        for (int i = 0; i < Slots; ++i) {
            if (held[i] || busy[i]) continue;
            busy[i] = true;
            slots.push_back(i);
        }
    }
    std::vector<int> written;
    int error = 0;
    for (const int i : slots) {
        if (WriteAt(file, Encoded(""), i)) {
            written.push_back(i);
        } else if (error == 0) {
            error = errno;
        }
    }
    if (!written.empty() && ::fsync(file) != 0) {
        error = errno;
        written.clear();
    }
    const std::lock_guard lock(mutex);
    for (const int i : slots) busy[i] = false;
    for (const int i : written) held[i] = true;
    if (error != 0) {
        Failed("preparado", error);
    } else {
        told = false;
    }
}

bool PlayedMatches::Holds(const std::string& matchId) {
    const std::lock_guard lock(mutex);
    return !matchId.empty() && std::ranges::find(marked, matchId) != marked.end();
}

std::vector<std::string> PlayedMatches::Held() {
    const std::lock_guard lock(mutex);
    std::vector<std::string> matches;
    for (const std::string& matchId : marked) {
        if (!matchId.empty()) matches.push_back(matchId);
    }
    return matches;
}

// The slot is taken for the write, which waits for the disk with no lock held: a look at the
// marks, which a worker makes inside the world's transaction, never waits for the disk.
bool PlayedMatches::Mark(const std::string& matchId) {
    int slot = 0;
    {
        const std::lock_guard lock(mutex);
        if (matchId.empty() || matchId.size() > LongestId || file < 0) return false;
        if (std::ranges::find(marked, matchId) != marked.end()) return true;
        while (slot < Slots && (!held[slot] || busy[slot] || !marked[slot].empty())) ++slot;
        if (slot == Slots) return false;
        busy[slot] = true;
    }
    const bool written = WriteAt(file, Encoded(matchId), slot) && ::fdatasync(file) == 0;
    const int error = errno;
    const std::lock_guard lock(mutex);
    busy[slot] = false;
    if (!written) {
        // Its room may not be the file's after all, as where what is written over takes new room.
        held[slot] = false;
        Failed("escrito", error);
        return false;
    }
    marked[slot] = matchId;
    told = false;
    return true;
}

// The slot is free only once it has been written over, so that no mark made meanwhile is lost.
void PlayedMatches::Clear(const std::string& matchId) {
    int slot = 0;
    {
        const std::lock_guard lock(mutex);
        if (matchId.empty()) return;
        while (slot < Slots && (busy[slot] || marked[slot] != matchId)) ++slot;
        if (slot == Slots) return;
        busy[slot] = true;
    }
    const bool written = WriteAt(file, Encoded(""), slot);
    const std::lock_guard lock(mutex);
    busy[slot] = false;
    marked[slot].clear();
    if (!written) held[slot] = false;
}

void PlayedMatches::Complete() {
    const std::lock_guard lock(making);
    bool opened = false;
    bool whole = false;
    {
        const std::lock_guard state(mutex);
        opened = file >= 0;
        whole = std::ranges::find(held, false) == held.end();
    }
    if (!opened) {
        Open();
    } else if (!whole) {
        Allocate();
    }
}

// A fault of the disk is said by the database's refusals, once for each time that it fails.
void PlayedMatches::Failed(const char* doing, int systemError) {
    if (FaultOfTheDisk(systemError) || std::exchange(told, true)) return;
    Log("O arquivo das partidas jogadas, {}, não pôde ser {}: {}.", path, doing, Why(systemError));
}

}  // namespace kvr::server
