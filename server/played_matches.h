// Which matches were played to their end and wait for room to be stored, kept in room that the
// server holds ahead of need, so that a later start knows them however full the disk is.
#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace kvr::server {

// A file of fixed size, made and allocated when there is room, whose slots are then only written
// over in place: a mark needs no new room on the disk. A mark that fails leaves the match to be
// marked in the database instead; the log says why once, unless the disk failed, which the
// database's refusals say.
class PlayedMatches {
public:
    // At most so many matches run at once, and so can wait to be stored.
    static constexpr int Slots = 128;
    // Each slot a sector of its own, so that a write cut short can spoil no other.
    static constexpr int SlotBytes = 512;

    // Opens the file, or makes it; never throws.
    explicit PlayedMatches(std::string path);
    ~PlayedMatches();
    PlayedMatches(const PlayedMatches&) = delete;
    PlayedMatches& operator=(const PlayedMatches&) = delete;

    bool Holds(const std::string& matchId);
    std::vector<std::string> Held();

    // Whether the mark is on the disk.
    bool Mark(const std::string& matchId);
    // Once the match is stored, or gone. Not waited for: a mark left behind by a crash is only of a
    // match that the next start no longer plays, and is cleared then.
    void Clear(const std::string& matchId);

    // Allocates whatever of the file is missing, should a start have found no room for it.
    void Complete();

private:
    void Open();
    void Read(int opened);
    void Allocate();
    void Failed(const char* doing, int systemError);

    const std::string path;
    std::mutex making;                // the file, at most one thread at a time
    std::mutex mutex;                 // of what follows, never held while the disk is waited for
    int file = -1;                    // set once
    std::vector<std::string> marked;  // by slot; "" when free
    std::vector<bool> held;           // by slot: it lies in room of the file's own
    std::vector<bool> busy;           // by slot: being written
    bool told = false;                // that the file failed, since it last worked
};

}  // namespace kvr::server
