#include "server/connections.h"

#include <algorithm>
#include <cerrno>
#include <string_view>

#include <fmt/core.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include "base/error.h"
#include "server/json.h"

namespace kvr::server {
namespace {

using Clock = std::chrono::steady_clock;

// What the connections still waiting have sent so far; beyond it the oldest of them is closed.
constexpr std::size_t MaxWaitingBytes = 64 << 20;

constexpr std::size_t ReadBytes = 64 * 1024;

const char* ReasonPhrase(HttpStatus status) {
    switch (status) {
        case HttpStatus::TooLarge: return "Payload Too Large";
        case HttpStatus::Unavailable: return "Service Unavailable";
        default: return "Bad Request";
    }
}

void Close(int socket) {
    ::shutdown(socket, SHUT_RDWR);
    ::close(socket);
}

// Small enough to go at once into the socket's empty buffer.
void SendNow(int socket, std::string_view bytes) {
    [[maybe_unused]] const ssize_t sent =
        ::send(socket, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
}

void SendRefusal(int socket, const Refusal& refusal) {
    const std::string body = Json::Object({{"error", refusal.what()}}).Text();
    const bool busy = refusal.status == HttpStatus::Unavailable;
    SendNow(socket, fmt::format("HTTP/1.1 {} {}\r\nContent-Type: application/json\r\n"
                                "Content-Length: {}\r\nConnection: close\r\n{}\r\n{}",
                                static_cast<int>(refusal.status), ReasonPhrase(refusal.status),
                                body.size(), busy ? "Retry-After: 1\r\n" : "", body));
}

}  // namespace

Connections::Connections(const Settings& chosen, Serve served)
    : settings(chosen),
      serve(std::move(served)),
      poller(epoll_create1(EPOLL_CLOEXEC)),
      wake(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (poller < 0 || wake < 0) throw IoError("Não foi possível vigiar as conexões.");
    epoll_event event{.events = EPOLLIN, .data = {.fd = wake}};
    epoll_ctl(poller, EPOLL_CTL_ADD, wake, &event);
    watcher = std::thread([this] { Watch(); });
    for (std::size_t i = 0; i < settings.threads; ++i) workers.emplace_back([this] { Work(); });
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
    for (const auto& [socket, request] : complete) Close(socket);
    ::close(wake);
    ::close(poller);
}

void Connections::Admit(int socket) {
    const std::lock_guard lock(mutex);
    if (stopping) {
        Close(socket);
        return;
    }
    if (watched.size() + complete.size() + served.size() >= settings.held) {
        if (watched.empty()) {
            SendRefusal(socket, Refusal(HttpStatus::Unavailable,
                                        "O servidor está ocupado. Tente novamente em instantes."));
            Close(socket);
            return;
        }
        ForgetOldest();
    }
    watched.emplace(socket, Waiting{.deadline = Clock::now() + settings.requestTime,
                                    .request = IncomingRequest(settings.limits)});
    // Edge-triggered: each event is read to its end.
    epoll_event event{.events = EPOLLIN | EPOLLRDHUP | EPOLLET, .data = {.fd = socket}};
    epoll_ctl(poller, EPOLL_CTL_ADD, socket, &event);
}

void Connections::Forget(int socket) {
    const auto entry = watched.find(socket);
    watchedBytes -= entry->second.request.Size();
    watched.erase(entry);
    epoll_ctl(poller, EPOLL_CTL_DEL, socket, nullptr);
    Close(socket);
}

void Connections::ForgetOldest() {
    // Not through views::values, which clang 14 cannot compile with libstdc++ 12.
    Forget(std::ranges::min_element(watched, {}, [](const auto& entry) {
               return entry.second.deadline;
           })->first);
}

void Connections::Read(int socket, Waiting& waiting) {
    static thread_local std::string buffer(ReadBytes, '\0');
    IncomingRequest& request = waiting.request;
    bool whole = false;
    bool ended = false;  // by the client, or by an error
    while (!whole && !ended) {
        const ssize_t size = ::recv(socket, buffer.data(), buffer.size(), MSG_DONTWAIT);
        if (size < 0 && errno == EINTR) continue;
        if (size < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        ended = size <= 0;
        if (ended || waiting.refused) continue;

        const std::size_t before = request.Size();
        const auto progress = request.Add({buffer.data(), static_cast<std::size_t>(size)});
        watchedBytes += request.Size() - before;
        whole = progress == IncomingRequest::Progress::Whole;
        if (progress == IncomingRequest::Progress::Refused) {
            const HttpStatus status = request.Refusal();
            SendRefusal(socket,
                        Refusal(status, status == HttpStatus::TooLarge ? "Pedido grande demais."
                                                                       : "Pedido inválido."));
            // Read on to the client's end, so that it gets the answer rather than a reset.
            ::shutdown(socket, SHUT_WR);
            waiting.refused = true;
        }
    }

    if (whole) {
        watchedBytes -= request.Size();
        complete.emplace_back(socket, request.Take());
        watched.erase(socket);
        epoll_ctl(poller, EPOLL_CTL_DEL, socket, nullptr);
        arrived.notify_one();
    } else if (ended) {
        Forget(socket);
    } else if (request.AwaitsContinue() && !waiting.continued) {
        SendNow(socket, "HTTP/1.1 100 Continue\r\n\r\n");
        waiting.continued = true;
    }
}

void Connections::Watch() {
    std::array<epoll_event, 64> events{};
    std::unique_lock lock(mutex);
    while (!stopping) {
        int waitMs = -1;
        if (!watched.empty()) {
            const auto first = std::ranges::min_element(
                watched, {}, [](const auto& entry) { return entry.second.deadline; });
            const auto left =
                std::chrono::ceil<std::chrono::milliseconds>(first->second.deadline - Clock::now());
            waitMs = static_cast<int>(std::max<long long>(left.count(), 0));
        }
        lock.unlock();
        const int count =
            epoll_wait(poller, events.data(), static_cast<int>(events.size()), waitMs);
        lock.lock();

        for (int i = 0; i < count; ++i) {
            const int socket = events[i].data.fd;
            const auto entry = watched.find(socket);
            if (socket != wake && entry != watched.end()) Read(socket, entry->second);
        }
        while (watchedBytes > MaxWaitingBytes && !watched.empty()) ForgetOldest();

        const Deadline now = Clock::now();
        std::vector<int> late;
        for (const auto& [socket, waiting] : watched) {
            if (waiting.deadline <= now) late.push_back(socket);
        }
        for (const int socket : late) Forget(socket);
    }
    while (!watched.empty()) Forget(watched.begin()->first);
}

void Connections::Work() {
    std::unique_lock lock(mutex);
    while (true) {
        arrived.wait(lock, [&] { return stopping || !complete.empty(); });
        if (stopping) return;
        auto [socket, request] = std::move(complete.front());
        complete.pop_front();
        served.insert(socket);
        lock.unlock();
        serve(socket, request, Clock::now() + settings.requestTime);
        lock.lock();
        served.erase(socket);
        Close(socket);
    }
}

}  // namespace kvr::server
