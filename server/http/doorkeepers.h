// The threads that take connections from the listening queue as fast as clients fill it, and hand
// them to the event loop.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <thread>
#include <vector>

namespace kvr::server {

// Whether a client has closed its side without sending anything.
bool ClientHasGone(int client);

// A crowd that connects and closes again and again could otherwise keep the listening queue full,
// and a new connection finding it full waits a second for the system to try again: the queue is
// emptied on threads of their own, and most of such a crowd is closed there without reaching the
// loop.
class Doorkeepers {
public:
    struct Hands {
        // Takes the connections; each is then taken in, or closed, and Admitted() told so.
        std::function<void(std::vector<int> clients)> handOver;
        // Closes a held connection to free its file, as room is made for a new one, and returns
        // once that is done: whether one was closed.
        std::function<bool()> makeRoom;
    };

    // Will take from `listening`, with at most `ahead` connections handed over and not yet
    // admitted.
    Doorkeepers(int listening, std::size_t ahead, Hands hands);
    ~Doorkeepers();
    Doorkeepers(const Doorkeepers&) = delete;
    Doorkeepers& operator=(const Doorkeepers&) = delete;

    // Takes connections until Stop(), which returns once every connection that they have taken
    // has been handed over.
    void Start();
    void Stop();
    // From the loop, once it has taken so many of them in.
    void Admitted(std::size_t count) { handed -= count; }

    static constexpr int Count = 2;

private:
    void KeepDoor();
    // Waits a while, unless the server stops meanwhile.
    void Pause(int milliseconds) const;

    const int listening;
    const std::size_t ahead;
    const Hands hands;
    const int leaving;  // readable once the server stops
    std::atomic<std::size_t> handed = 0;
    std::vector<std::thread> threads;
};

}  // namespace kvr::server
