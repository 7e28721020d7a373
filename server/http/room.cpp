#include "server/http/room.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace kvr::server {
namespace {

// What a connection may always hold while it reads, bounds or not: a head, and the read under way.
constexpr std::size_t FreeReadBytes = 64 * 1024 + ReadBytes;

}  // namespace

std::list<Room::Connected>& Room::Of(State state) {
    return lists.at(static_cast<std::size_t>(state));
}

std::size_t Room::Size() const {
    std::size_t size = 0;
    for (const auto& list : lists) size += list.size();
    return size;
}

std::list<Room::Connected>::iterator Room::Add(Connected connection) {
    auto& readers = Of(State::Reading);
    readers.push_back(std::move(connection));
    return std::prev(readers.end());
}

void Room::Moved(Connection& connection, State from) {
    auto& to = Of(connection.state);
    to.splice(to.end(), Of(from), connection.place);
}

void Room::Remove(Connection& connection, State from) {
    Of(from).erase(connection.place);
}

void Room::CloseReaders() {
    paused.clear();
    // What has arrived may make a request whole, which is then answered.
    const std::vector<Connected> readers(Of(State::Reading).begin(), Of(State::Reading).end());
    for (const auto& reader : readers) {
        reader->TakeIn();
        if (reader->state == State::Reading) reader->Close();
    }
}

bool Room::Answering() const {
    return !lists.at(static_cast<std::size_t>(State::Serving)).empty() ||
           !lists.at(static_cast<std::size_t>(State::Writing)).empty();
}

void Room::CloseAll() {
    paused.clear();
    std::vector<Connected> all;
    for (const auto& list : lists) all.insert(all.end(), list.begin(), list.end());
    for (const auto& connection : all) connection->Close();
}

bool Room::MakeRoom() {
    if (auto& draining = Of(State::Draining); !draining.empty()) {
        draining.front()->Close();
        return true;
    }
    // What has arrived may make a request whole, which is never closed for room; a byte or two of
    // a request that is not whole make it no less silent than the others.
    auto& readers = Of(State::Reading);
    while (!readers.empty()) {
        const Connected reader = readers.front();
        reader->TakeIn();
        if (reader->state == State::Reading) reader->Close();
        if (reader->state == State::Closed) return true;
    }
    const auto now = Connection::Clock::now();
    for (const Connected& writer : Of(State::Writing)) {
        if (now - writer->lastProgress < settings.stalledTime) break;
        if (writer->stalled) {
            writer->Close();
            return true;
        }
    }
    return false;
}

void Room::Count(std::size_t before, std::size_t after) {
    heldBytes = heldBytes - before + after;
    peakBytes = std::max(peakBytes, heldBytes);
    if (after < before) Resume();
}

bool Room::MustWait(std::size_t counted) const {
    return heldBytes > settings.heldBytes && counted + ReadBytes > FreeReadBytes;
}

void Room::Resume() {
    while (!paused.empty() && heldBytes <= settings.heldBytes) {
        const auto connection = paused.front().lock();
        paused.pop_front();
        if (connection && connection->state == State::Reading) connection->Read();
    }
}

// Only those that hold more than a head: the rest would give back next to nothing.
void Room::Enforce() {
    while (heldBytes > settings.heldBytes && Evict(FreeReadBytes)) {
    }
}

// The connections of whoever holds the most bytes go first, so that a crowd of large requests of
// one client makes room at its own cost rather than at another player's; of them, the one silent
// for longest. A request that is not whole goes whatever waits in its socket: it is held, and
// reads no more, until the bytes are back within their bound. One that only waits for its client
// to close holds no bytes, and one being served cannot go.
bool Room::Evict(std::size_t holding) {
    candidates.clear();
    for (const State state : {State::Reading, State::Writing}) {
        for (const Connected& connection : Of(state)) {
            if (connection->Held() >= holding) candidates.push_back(connection.get());
        }
    }
    if (candidates.empty()) return false;
    std::unordered_map<std::string_view, std::size_t> heldBy;
    for (const Connection* connection : candidates) {
        heldBy[connection->Owner()] += connection->Held();
    }
    const std::string_view most =
        std::ranges::max_element(heldBy, {}, &decltype(heldBy)::value_type::second)->first;
    Connection* first = nullptr;
    for (Connection* connection : candidates) {
        if (connection->Owner() == most &&
            (!first || connection->lastProgress < first->lastProgress)) {
            first = connection;
        }
    }
    first->Close();
    return true;
}

}  // namespace kvr::server
