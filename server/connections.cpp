#include "server/connections.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <string_view>

#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include "base/error.h"
#include "base/numbers.h"
#include "base/text.h"

namespace kvr::server {
namespace {

using Clock = std::chrono::steady_clock;

// As much as is looked at before a request is served. Well past any head; a longer body is read by
// its request thread, within what is left of its time.
constexpr std::size_t LookedAtBytes = 64 * 1024;

// Each one holds a file; the oldest go first beyond these.
constexpr std::size_t MaxWaiting = 512;

// The head and the body are there, or the rest will not come by waiting here: the client waits to
// be told to go on. A chunked body counts as there at its last chunk.
bool Arrived(std::string_view received) {
    const std::size_t headEnd = received.find("\r\n\r\n");
    if (headEnd == std::string_view::npos) return false;
    std::string head(received.substr(0, headEnd + 2));
    std::ranges::transform(head, head.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    if (head.find("\r\nexpect:") != std::string::npos) return true;
    if (head.find("\r\ntransfer-encoding:") != std::string::npos) {
        return received.find("\r\n0\r\n\r\n", headEnd) != std::string_view::npos;
    }
    constexpr std::string_view LengthField = "\r\ncontent-length:";
    const std::size_t field = head.find(LengthField);
    if (field == std::string::npos) return true;
    const std::size_t value = field + LengthField.size();
    const std::optional<std::int64_t> length =
        ParseInt64(Trim(std::string_view(head).substr(value, head.find("\r\n", value) - value)));
    if (!length || *length < 0) return true;  // for the library to refuse
    return static_cast<std::int64_t>(received.size() - (headEnd + 4)) >= *length;
}

void Close(int socket) {
    ::shutdown(socket, SHUT_RDWR);
    ::close(socket);
}

}  // namespace

Connections::Connections(std::size_t threads, std::chrono::milliseconds time, Serve served)
    : requestTime(time),
      serve(std::move(served)),
      poller(epoll_create1(EPOLL_CLOEXEC)),
      wake(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (poller < 0 || wake < 0) throw IoError("Não foi possível vigiar as conexões.");
    epoll_event event{.events = EPOLLIN, .data = {.fd = wake}};
    epoll_ctl(poller, EPOLL_CTL_ADD, wake, &event);
    watcher = std::thread([this] { Watch(); });
    for (std::size_t i = 0; i < threads; ++i) workers.emplace_back([this] { Work(); });
}

// Every connection is closed, also one being answered: its thread then finds it gone.
Connections::~Connections() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
        for (const int socket : served) ::shutdown(socket, SHUT_RDWR);
    }
    arrived.notify_all();
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(wake, &one, sizeof one);
    watcher.join();
    for (std::thread& worker : workers) worker.join();
    for (const int socket : complete) Close(socket);
    ::close(wake);
    ::close(poller);
}

void Connections::Admit(int socket) {
    const std::lock_guard lock(mutex);
    if (stopping) {
        Close(socket);
        return;
    }
    if (watched.size() >= MaxWaiting) {
        const auto oldest =
            std::ranges::min_element(watched, {}, [](const auto& entry) { return entry.second; });
        Forget(oldest->first);
        watched.erase(oldest);
    }
    watched.emplace(socket, Clock::now() + requestTime);
    // Edge-triggered: what has arrived stays unread until the request is complete.
    epoll_event event{.events = EPOLLIN | EPOLLRDHUP | EPOLLET, .data = {.fd = socket}};
    epoll_ctl(poller, EPOLL_CTL_ADD, socket, &event);
}

void Connections::Forget(int socket) {
    epoll_ctl(poller, EPOLL_CTL_DEL, socket, nullptr);
    Close(socket);
}

void Connections::Watch() {
    std::array<epoll_event, 64> events{};
    std::string received(LookedAtBytes, '\0');
    std::unique_lock lock(mutex);
    while (!stopping) {
        int waitMs = -1;
        if (!watched.empty()) {
            // Not through views::values, which clang 14 cannot compile with libstdc++ 12.
            const auto first = std::ranges::min_element(
                watched, {}, [](const auto& entry) { return entry.second; });
            const auto left =
                std::chrono::ceil<std::chrono::milliseconds>(first->second - Clock::now());
            waitMs = static_cast<int>(std::max<long long>(left.count(), 0));
        }
        lock.unlock();
        const int count =
            epoll_wait(poller, events.data(), static_cast<int>(events.size()), waitMs);
        lock.lock();

        for (int i = 0; i < count; ++i) {
            const int socket = events[i].data.fd;
            const auto entry = watched.find(socket);
            if (socket == wake || entry == watched.end()) continue;
            const ssize_t size =
                ::recv(socket, received.data(), received.size(), MSG_PEEK | MSG_DONTWAIT);
            if (size < 0 && (errno == EAGAIN || errno == EINTR)) continue;
            const bool whole =
                size > 0 && (Arrived({received.data(), static_cast<std::size_t>(size)}) ||
                             static_cast<std::size_t>(size) == received.size());
            const bool hungUp = size <= 0 || (events[i].events & (EPOLLRDHUP | EPOLLERR)) != 0;
            if (!whole && !hungUp) continue;
            if (whole) {
                epoll_ctl(poller, EPOLL_CTL_DEL, socket, nullptr);
                complete.push_back(socket);
                arrived.notify_one();
            } else {
                Forget(socket);
            }
            watched.erase(entry);
        }

        const Deadline now = Clock::now();
        std::erase_if(watched, [&](const auto& entry) {
            if (entry.second > now) return false;
            Forget(entry.first);
            return true;
        });
    }
    for (const auto& [socket, deadline] : watched) Forget(socket);
    watched.clear();
}

void Connections::Work() {
    std::unique_lock lock(mutex);
    while (true) {
        arrived.wait(lock, [&] { return stopping || !complete.empty(); });
        if (stopping) return;
        const int socket = complete.front();
        complete.pop_front();
        served.insert(socket);
        lock.unlock();
        serve(socket, Clock::now() + requestTime);
        lock.lock();
        served.erase(socket);
        Close(socket);
    }
}

}  // namespace kvr::server
