// A disk that fails when a test says so, under the database files of this process.
#pragma once

namespace kvr::test {

// While one is alive, the chosen operations on the database's files fail as the system fails them
// on a disk at fault. The files opened before the first one was made are not affected: make one
// (or call Install) before the database is opened.
class FailingDisk {
public:
    enum Operations : unsigned {
        LogWrites = 1,       // what a commit writes
        LogSyncs = 2,        // the commit's wait for the disk
        DatabaseWrites = 4,  // what a checkpoint writes
        Writes = LogWrites | DatabaseWrites,
        LogReads = 8,
        DatabaseReads = 16,
        Reads = LogReads | DatabaseReads,
    };

    enum class Fault {
        // A full filesystem: a write fails with SQLite's "full", a sync with an I/O error whose
        // system error is ENOSPC. Reads do not fail.
        NoRoom,
        // A disk that has failed: each operation with the system error EIO, a read as SQLite's
        // own file layer answers it (it takes the file for damaged), the others as I/O errors.
        InputOutput,
        // A filesystem that has turned read-only: a write or a sync with an I/O error whose
        // system error is EROFS. Reads do not fail.
        ReadOnly,
        // A user's quota spent: a write or a sync with an I/O error whose system error is EDQUOT,
        // as SQLite's own file layer answers a write that fails otherwise than with ENOSPC.
        OverQuota,
    };

    // Passes every operation through to the system's own until a FailingDisk fails some.
    static void Install();

    // Of those operations, the first `spared` still succeed.
    FailingDisk(Fault fault, unsigned operations, int spared = 0);
    FailingDisk(const FailingDisk&) = delete;
    FailingDisk& operator=(const FailingDisk&) = delete;
    // The disk is sound again.
    ~FailingDisk();

    // How many operations have failed.
    int Failed() const;
};

// The disk runs out of room.
class FullDisk : public FailingDisk {
public:
    explicit FullDisk(unsigned operations, int spared = 0)
        : FailingDisk(Fault::NoRoom, operations, spared) {}

    // Or else the database's files may together grow by so many bytes more, and no further: what
    // they give back, as the log when it is emptied, another program takes at once. At 0 the disk
    // is full to its last byte, and a small commit fails as a large one does; a file is still
    // written over where it already has room.
    struct Room {
        long long bytes = 0;
    };
    explicit FullDisk(Room room);
};

}  // namespace kvr::test
