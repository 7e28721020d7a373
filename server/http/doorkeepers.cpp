#include "server/http/doorkeepers.h"

#include <array>
#include <cerrno>
#include <utility>

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include "base/error.h"

namespace kvr::server {
namespace {

// However many of a crowd are closed at once, at most so many tries before the loop is given
// those that are left.
constexpr std::size_t TriesAtOnce = 256;

}  // namespace

bool ClientHasGone(int client) {
    char first = 0;
    return ::recv(client, &first, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
}

// Each doorkeeper may take one more after it has looked, hence the doorkeepers less one.
Doorkeepers::Doorkeepers(int listening, std::size_t ahead, Hands hands)
    : listening(listening),
      ahead(ahead > Count - 1 ? ahead - (Count - 1) : 1),
      hands(std::move(hands)),
      leaving(::eventfd(0, EFD_CLOEXEC)) {
    if (leaving < 0) throw IoError("Não foi possível esperar por conexões.");
}

void Doorkeepers::Start() {
    for (int i = 0; i < Count; ++i) threads.emplace_back([this] { KeepDoor(); });
}

Doorkeepers::~Doorkeepers() {
    Stop();
    ::close(leaving);
}

void Doorkeepers::Stop() {
    ::eventfd_write(leaving, 1);
    for (std::thread& thread : threads) {
        if (thread.joinable()) thread.join();
    }
}

void Doorkeepers::Pause(int milliseconds) const {
    pollfd watched{.fd = leaving, .events = POLLIN};
    ::poll(&watched, 1, milliseconds);
}

void Doorkeepers::KeepDoor() {
    std::array<pollfd, 2> watched{pollfd{.fd = listening, .events = POLLIN},
                                  pollfd{.fd = leaving, .events = POLLIN}};
    std::vector<int> taken;
    while (true) {
        if (::poll(watched.data(), watched.size(), -1) < 0) {
            if (errno != EINTR) Pause(50);
            continue;
        }
        if (watched[1].revents != 0) return;
        if ((watched[0].revents & (POLLERR | POLLHUP | POLLNVAL)) != 0) {
            Pause(50);
            continue;
        }
        bool outOfFiles = false;
        bool failed = false;
        for (std::size_t tries = 0; tries < TriesAtOnce && handed < ahead; ++tries) {
            const int client = ::accept4(listening, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (client < 0) {
                if (errno == EINTR || errno == ECONNABORTED) continue;
                outOfFiles = errno == EMFILE || errno == ENFILE;
                failed = errno != EAGAIN && errno != EWOULDBLOCK;
                break;
            }
            if (ClientHasGone(client)) {
                ::close(client);
            } else {
                taken.push_back(client);
                ++handed;
            }
        }
        // What was taken goes first: it may be what the loop closes to make room.
        if (!taken.empty()) hands.handOver(std::exchange(taken, {}));
        // Rather than wait for the silent to reach their deadline, the loop frees a file as it
        // would make room for a new connection.
        if (outOfFiles && hands.makeRoom()) continue;
        if (failed) {
            Pause(50);
        } else if (handed >= ahead) {
            Pause(1);
        }
    }
}

}  // namespace kvr::server
