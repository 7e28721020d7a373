// The accepted connections, from their first byte to their close.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "server/incoming_request.h"

namespace kvr::server {

using Deadline = std::chrono::steady_clock::time_point;

// A connection waits here, costing no request thread, until its whole request has arrived, head and
// body; only then does one of the request threads answer it, and that thread never waits for a
// byte. One whose request is not there in time is closed unanswered, and one that is malformed or
// too large is refused at once. Everything held counts against one bound.
class Connections {
public:
    // Answers one whole request, by the deadline; the socket is closed after.
    using Serve = std::function<void(int socket, const std::string& request, Deadline deadline)>;

    struct Settings {
        std::size_t threads;
        std::chrono::milliseconds requestTime;  // for the whole request, and then for the answer
        RequestLimits limits;
        // Connections at once, each holding a file: waiting, queued for a thread or being
        // answered. Beyond it the oldest that still waits is closed first; a new one that finds
        // every place taken by requests that have arrived is refused.
        std::size_t held = 512;
    };

    Connections(const Settings& settings, Serve serve);
    ~Connections();
    Connections(const Connections&) = delete;
    Connections& operator=(const Connections&) = delete;

    // Takes over an accepted socket.
    void Admit(int socket);

private:
    struct Waiting {
        Deadline deadline;
        IncomingRequest request;
        bool continued = false;  // told to go on with its body
        bool refused = false;    // answered already; what it still sends is read and dropped
    };

    void Watch();
    void Read(int socket, Waiting& waiting);
    void Work();
    void Forget(int socket);
    void ForgetOldest();

    const Settings settings;
    const Serve serve;
    const int poller;  // epoll
    const int wake;    // an eventfd that the stop writes to

    std::mutex mutex;
    std::condition_variable arrived;
    bool stopping = false;
    std::map<int, Waiting> watched;
    std::size_t watchedBytes = 0;
    std::deque<std::pair<int, std::string>> complete;
    std::set<int> served;  // by a request thread now

    std::thread watcher;
    std::vector<std::thread> workers;
};

}  // namespace kvr::server
