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
// as much of its body as is looked at); only then does one of the request threads serve it. One
// whose request is not there in time is closed unanswered. The thread has the same time again for
// what is left to read, however long the request waited for it.
class Connections {
public:
    // Reads the rest of one request by the deadline, and answers it; the socket is closed after.
    using Serve = std::function<void(int socket, Deadline deadline)>;

    Connections(std::size_t threads, std::chrono::milliseconds requestTime, Serve serve);
    ~Connections();
    Connections(const Connections&) = delete;
    Connections& operator=(const Connections&) = delete;

    // Takes over an accepted socket.
    void Admit(int socket);

private:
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
    std::deque<int> complete;
    std::set<int> served;  // by a request thread now

    std::thread watcher;
    std::vector<std::thread> workers;
};

}  // namespace kvr::server
