// The accepted connections, from their first byte to their close.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace kvr::server {

using Deadline = std::chrono::steady_clock::time_point;

// A connection waits here, costing no request thread, until its request has arrived (its head, and
// a body of a declared length that fits in the socket's buffer); only then does one of the request
// threads serve it. A connection whose request is not there by its deadline is closed unanswered.
class Connections {
public:
    // Reads and answers one request by its deadline; the socket is closed after it.
    using Serve = std::function<void(int socket, Deadline deadline)>;

    Connections(std::size_t threads, std::chrono::milliseconds requestTime, Serve serve);
    ~Connections();
    Connections(const Connections&) = delete;
    Connections& operator=(const Connections&) = delete;

    // Takes over an accepted socket.
    void Admit(int socket);

private:
    struct Waiting {
        int socket;
        Deadline deadline;
    };

    void Watch();
    void Work();
    void Forget(int socket);

    const std::chrono::milliseconds requestTime;
    const Serve serve;
    const int poller;  // epoll
    const int wake;    // an eventfd that the stop writes to

    std::mutex mutex;
    std::condition_variable arrived;
    bool stopping = false;
    std::map<int, Deadline> watched;  // by the watcher alone
    std::deque<Waiting> complete;
    std::set<int> served;  // by a request thread now

    std::thread watcher;
    std::vector<std::thread> workers;
};

}  // namespace kvr::server
