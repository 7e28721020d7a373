/*
 * Puts a layer between SQLite and the system's file layer that can refuse reads, writes and syncs
 * on demand. Install registers it as the default VFS; from then on Open wraps each file, notes
 * whether it is a database or a log, and the file methods consult the shared settings before they
 * forward a call. A FailingDisk sets these for its lifetime and its destructor clears them. They
 * belong to the whole process, so only one such object may be alive at a time.
 */
#include "tests/support/full_disk.h"

#include <atomic>
#include <cerrno>
#include <mutex>
#include <utility>

#include <sqlite3.h>

#include "base/error.h"

namespace kvr::test {
namespace {

using Fault = FailingDisk::Fault;

// The operations that fail now, as a mask of FailingDisk::Operations; 0 lets everything through.
std::atomic<unsigned> failing = 0;
std::atomic<Fault> fault = Fault::NoRoom;
// How many more of the chosen operations succeed first. It goes on falling below 0 once they are
// used up.
std::atomic<int> spare = 0;
std::atomic<int> failed = 0;
constexpr long long Unbounded = -1;
std::atomic<long long> room = Unbounded;  // of a full disk that has some, for the files to grow
thread_local int refusedWith = 0;         // so that SQLite, asking, reads the system's error

// The system's error of the fault, as a failed call leaves it.
int SystemError() {
    switch (fault.load()) {
        case Fault::NoRoom: return ENOSPC;
        case Fault::ReadOnly: return EROFS;
        case Fault::OverQuota: return EDQUOT;
        case Fault::InputOutput: break;
    }
    return EIO;
}

// The SQLite code of a failed operation, the system's error left where SQLite reads it.
int Failure(int code) {
    refusedWith = errno = SystemError();
    return code;
}

sqlite3_vfs* system = nullptr;  // the default before ours

// A file of ours: the system's own follows it in the same block.
struct File {
    // Must stay first: SQLite knows the file by this address and reads the methods from it, and Of
    // casts the same pointer back.
    sqlite3_file base;
    unsigned writes;  // the operation that writes it: LogWrites, DatabaseWrites, or none
    unsigned reads;   // and that reads it
    sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

File* Of(sqlite3_file* file) {
    return reinterpret_cast<File*>(file);
}

// Whether this operation fails for want of room.
bool Refused(unsigned operation) {
    // Files that are neither database nor log have operation 0 and are never refused, nor do they
    // use up a spared one.
    if (operation == 0 || (failing & operation) == 0) return false;
    // The subtraction answers the value before it. With 2 spared, the calls see 2, 1 and 0, so the
    // third is the first to fail, even when several threads call.
    if (spare.fetch_sub(1) > 0) return false;
    ++failed;
    return true;
}

int Close(sqlite3_file* file) {
    return Of(file)->Real()->pMethods->xClose(Of(file)->Real());
}

int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    // The fault is tested first, so that under the other faults a read neither fails nor uses up a
    // spared operation.
    if (fault == Fault::InputOutput && Refused(Of(file)->reads)) {
        return Failure(SQLITE_IOERR_CORRUPTFS);
    }
    return Of(file)->Real()->pMethods->xRead(Of(file)->Real(), buffer, amount, offset);
}

// Whether a write that would end at `end` grows its file past the room that is left; what it
// grows by is taken.
bool PastRoom(File* file, sqlite3_int64 end) {
    if (file->writes == 0 || room == Unbounded) return false;
    sqlite3_int64 size = 0;
    // Writing over existing bytes takes no room. If the size cannot be learnt, the write goes on
    // to the system's layer.
    if (file->Real()->pMethods->xFileSize(file->Real(), &size) != SQLITE_OK || end <= size) {
        return false;
    }
    long long left = room;
    // Several connections may draw on the same room, so it is taken in one atomic exchange; one
    // that fails reloads what is left and the test is made again. With 100 bytes left, growing by
    // 60 leaves 40, and growing by 60 once more is refused and leaves the 40 untouched.
    while (left >= end - size && !room.compare_exchange_weak(left, left - (end - size))) {
    }
    // A successful exchange leaves this variable at the amount before the taking, so it is too
    // small only when nothing was taken.
    if (left >= end - size) return false;
    ++failed;
    return true;
}

int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    if (PastRoom(Of(file), offset + amount)) return SQLITE_FULL;
    if (Refused(Of(file)->writes)) {
        // SQLite has a code of its own for a full disk; the other faults are I/O errors told apart
        // by the system error.
        return fault == Fault::NoRoom ? SQLITE_FULL : Failure(SQLITE_IOERR_WRITE);
    }
    return Of(file)->Real()->pMethods->xWrite(Of(file)->Real(), buffer, amount, offset);
}

int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    return Of(file)->Real()->pMethods->xTruncate(Of(file)->Real(), size);
}

int Sync(sqlite3_file* file, int flags) {
    // Only the log's sync can be refused; that of the database file goes straight through.
    if (Of(file)->writes == FailingDisk::LogWrites && Refused(FailingDisk::LogSyncs)) {
        return Failure(SQLITE_IOERR_FSYNC);
    }
    return Of(file)->Real()->pMethods->xSync(Of(file)->Real(), flags);
}

int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    return Of(file)->Real()->pMethods->xFileSize(Of(file)->Real(), size);
}

int Lock(sqlite3_file* file, int level) {
    return Of(file)->Real()->pMethods->xLock(Of(file)->Real(), level);
}

int Unlock(sqlite3_file* file, int level) {
    return Of(file)->Real()->pMethods->xUnlock(Of(file)->Real(), level);
}

int CheckReservedLock(sqlite3_file* file, int* reserved) {
    return Of(file)->Real()->pMethods->xCheckReservedLock(Of(file)->Real(), reserved);
}

int FileControl(sqlite3_file* file, int operation, void* argument) {
    return Of(file)->Real()->pMethods->xFileControl(Of(file)->Real(), operation, argument);
}

int SectorSize(sqlite3_file* file) {
    return Of(file)->Real()->pMethods->xSectorSize(Of(file)->Real());
}

int DeviceCharacteristics(sqlite3_file* file) {
    return Of(file)->Real()->pMethods->xDeviceCharacteristics(Of(file)->Real());
}

int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
    return Of(file)->Real()->pMethods->xShmMap(Of(file)->Real(), region, size, extend, memory);
}

int ShmLock(sqlite3_file* file, int offset, int count, int flags) {
    return Of(file)->Real()->pMethods->xShmLock(Of(file)->Real(), offset, count, flags);
}

void ShmBarrier(sqlite3_file* file) {
    Of(file)->Real()->pMethods->xShmBarrier(Of(file)->Real());
}

int ShmUnmap(sqlite3_file* file, int remove) {
    return Of(file)->Real()->pMethods->xShmUnmap(Of(file)->Real(), remove);
}

// Memory-mapped reads are off, so that every byte goes through Read and Write.
int Fetch(sqlite3_file*, sqlite3_int64, int, void** pointer) {
    *pointer = nullptr;
    // Success with a null pointer tells SQLite that there is no mapping, and it falls back to
    // xRead.
    return SQLITE_OK;
}

int Unfetch(sqlite3_file*, sqlite3_int64, void*) {
    return SQLITE_OK;
}

// Version 3 covers the shared-memory methods, which a write-ahead log uses, and the two for mapped
// pages. SQLite does not call methods beyond the version stated.
const sqlite3_io_methods Methods = {
    .iVersion = 3,
    .xClose = Close,
    .xRead = Read,
    .xWrite = Write,
    .xTruncate = Truncate,
    .xSync = Sync,
    .xFileSize = FileSize,
    .xLock = Lock,
    .xUnlock = Unlock,
    .xCheckReservedLock = CheckReservedLock,
    .xFileControl = FileControl,
    .xSectorSize = SectorSize,
    .xDeviceCharacteristics = DeviceCharacteristics,
    .xShmMap = ShmMap,
    .xShmLock = ShmLock,
    .xShmBarrier = ShmBarrier,
    .xShmUnmap = ShmUnmap,
    .xFetch = Fetch,
    .xUnfetch = Unfetch,
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    File* ours = Of(file);
    // Cleared before anything can fail, as SQLite looks at it even after a failed open.
    ours->base.pMethods = nullptr;
    ours->writes = ours->reads = 0;
    if (flags & SQLITE_OPEN_MAIN_DB) {
        ours->writes = FailingDisk::DatabaseWrites;
        ours->reads = FailingDisk::DatabaseReads;
    }
    if (flags & SQLITE_OPEN_WAL) {
        ours->writes = FailingDisk::LogWrites;
        ours->reads = FailingDisk::LogReads;
    }
    // The system's layer gets its own VFS object and its own part of the block, here and in the
    // calls below, because its functions may read their data from them.
    const int code = system->xOpen(system, name, ours->Real(), flags, outFlags);
    // SQLite closes a file that it could not open only when it has methods.
    if (ours->Real()->pMethods) ours->base.pMethods = &Methods;
    return code;
}

int Delete(sqlite3_vfs*, const char* name, int syncDirectory) {
    return system->xDelete(system, name, syncDirectory);
}

int Access(sqlite3_vfs*, const char* name, int flags, int* result) {
    return system->xAccess(system, name, flags, result);
}

int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return system->xFullPathname(system, name, size, out);
}

void* DlOpen(sqlite3_vfs*, const char* name) {
    return system->xDlOpen(system, name);
}

void DlError(sqlite3_vfs*, int size, char* message) {
    system->xDlError(system, size, message);
}

void (*DlSym(sqlite3_vfs*, void* library, const char* symbol))(void) {
    return system->xDlSym(system, library, symbol);
}

void DlClose(sqlite3_vfs*, void* library) {
    system->xDlClose(system, library);
}

int Randomness(sqlite3_vfs*, int size, char* out) {
    return system->xRandomness(system, size, out);
}

int Sleep(sqlite3_vfs*, int microseconds) {
    return system->xSleep(system, microseconds);
}

int CurrentTime(sqlite3_vfs*, double* now) {
    return system->xCurrentTime(system, now);
}

// The system error of a failure, as SQLite asks for it: the fault's after ours.
int GetLastError(sqlite3_vfs*, int size, char* message) {
    // Handed out once and cleared, so that a later, real failure on this thread is answered by the
    // system's layer.
    if (const int error = std::exchange(refusedWith, 0)) return error;
    return system->xGetLastError ? system->xGetLastError(system, size, message) : 0;
}

int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* now) {
    return system->xCurrentTimeInt64(system, now);
}

// The file size and the longest path depend on the system's layer, so Install fills them in before
// registering.
sqlite3_vfs vfs = {
    .iVersion = 2,
    .mxPathname = 0,
    .zName = "kvr-full-disk",
    .xOpen = Open,
    .xDelete = Delete,
    .xAccess = Access,
    .xFullPathname = FullPathname,
    .xDlOpen = DlOpen,
    .xDlError = DlError,
    .xDlSym = DlSym,
    .xDlClose = DlClose,
    .xRandomness = Randomness,
    .xSleep = Sleep,
    .xCurrentTime = CurrentTime,
    .xGetLastError = GetLastError,
    .xCurrentTimeInt64 = CurrentTimeInt64,
};

}  // namespace

void FailingDisk::Install() {
    static std::once_flag once;
    std::call_once(once, [] {
        // Looked up before ours becomes the default; afterwards this would find our own layer, and
        // each call would forward to itself.
        system = sqlite3_vfs_find(nullptr);
        // SQLite allocates this much for each file: our part, then the system's, where Real looks
        // for it.
        vfs.szOsFile = static_cast<int>(sizeof(File)) + system->szOsFile;
        vfs.mxPathname = system->mxPathname;
        if (sqlite3_vfs_register(&vfs, 1) != SQLITE_OK) {
            throw StateError("The failing disk could not be installed.");
        }
    });
}

FailingDisk::FailingDisk(Fault kind, unsigned operations, int spared) {
    Install();
    failed = 0;
    spare = spared;
    fault = kind;
    // Set last, so that no operation on another thread is refused with the count or fault of an
    // earlier disk.
    failing = operations;
}

FailingDisk::~FailingDisk() {
    // With no operation chosen the fault and the spared count are no longer consulted, so they can
    // stay as they are.
    failing = 0;
    room = Unbounded;
}

// No operation is chosen, so only the growth of a file can fail. The room is set after the base
// constructor has installed the layer.
FullDisk::FullDisk(Room left) : FailingDisk(Fault::NoRoom, 0) {
    room = left.bytes;
}

int FailingDisk::Failed() const {
    return failed;
}

}  // namespace kvr::test
