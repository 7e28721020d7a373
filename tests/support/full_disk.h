// A disk that runs out of room when a test says so, under the database files of this process.
#pragma once

namespace kvr::test {

// While one is alive, the chosen operations on the database's files fail as they do on a full
// filesystem: a write with SQLite's "full", a sync with an I/O error whose system error is
// ENOSPC. The files opened before the first one was made are not affected: make one (or call
// Install) before the database is opened.
class FullDisk {
public:
    enum Operations : unsigned {
        LogWrites = 1,       // what a commit writes
        LogSyncs = 2,        // the commit's wait for the disk
        DatabaseWrites = 4,  // what a checkpoint writes
        Writes = LogWrites | DatabaseWrites,
    };

    // Passes every operation through to the system's own until a FullDisk fails some.
    static void Install();

    // Of those operations, the first `spared` still succeed.
    explicit FullDisk(unsigned operations, int spared = 0);
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    // There is room again.
    ~FullDisk();

    // How many operations have failed for want of room.
    int Failed() const;
};

}  // namespace kvr::test
