#include "server/request_share.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace kvr::server {

// For now every request waits in one queue, first come first served.
std::string ShareKey(std::string_view, std::string_view, std::string_view, std::string_view,
                     std::string_view connection) {
    return std::string(connection);
}

struct RequestShare::State {
    std::mutex mutex;
    std::condition_variable posted;
    bool stopping = false;
    std::deque<std::function<void()>> queued;
    std::vector<std::thread> threads;

    void Work() {
        std::unique_lock lock(mutex);
        while (true) {
            posted.wait(lock, [&] { return stopping || !queued.empty(); });
            if (stopping) return;
            std::function<void()> work = std::move(queued.front());
            queued.pop_front();
            lock.unlock();
            work();
            work = nullptr;  // what it holds goes before the next is taken
            lock.lock();
        }
    }
};

RequestShare::RequestShare(Settings settings) : state(std::make_unique<State>()) {
    for (std::size_t i = 0; i < settings.threads; ++i) {
        state->threads.emplace_back([this] { state->Work(); });
    }
}

// What is still queued is dropped: its connections are being closed.
RequestShare::~RequestShare() {
    {
        const std::lock_guard lock(state->mutex);
        state->stopping = true;
    }
    state->posted.notify_all();
    for (std::thread& thread : state->threads) thread.join();
}

bool RequestShare::Post(const std::string&, std::function<void()> work, std::chrono::seconds*) {
    {
        const std::lock_guard lock(state->mutex);
        state->queued.push_back(std::move(work));
    }
    state->posted.notify_one();
    return true;
}

}  // namespace kvr::server
