// The threads that play the formed matches to their end and store what each player will receive.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <thread>

#include "server/played_matches.h"
#include "server/world.h"

namespace kvr::server {

// The database is the list of what is to be played, so a match that a crash or a stop cut short is
// played again from its seed and teams by the next server.
class MatchWorkers {
public:
    // Beside the database, once it is open: which matches were played to their end, should the
    // database have found no room to say so.
    static constexpr const char* PlayedFile = "karvu.played";

    // Takes on the matches formed, at once and then in each transaction of the world but the
    // workers' own.
    explicit MatchWorkers(World& world);
    ~MatchWorkers();

    // Returns once no match is queued or being played, or once waiting has been given up.
    void AwaitIdle();
    // From now on nothing waits in AwaitIdle: a server that stops answers what is waiting, though a
    // match may still be waiting for room on the disk.
    void StopAwaiting();

private:
    void ForgetStored();
    void TakeOn(const Context& context);
    void Work(std::stop_token stop);
    void Prepare(const std::string& matchId, std::stop_token stop);

    World& world;
    PlayedMatches marks;  // of the matches played to their end that wait for room
    std::mutex mutex;
    std::condition_variable_any queued;
    std::condition_variable idle;
    bool awaiting = true;
    std::deque<std::string> queue;
    std::set<std::string> taken;        // queued or being played
    std::vector<std::jthread> threads;  // last, so that they stop before the rest is destroyed
};

}  // namespace kvr::server
