// The room that the connections share: how many of them, and how many bytes, are held at once,
// and whom to close when they are too many.
#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <list>
#include <memory>
#include <vector>

#include "server/http/connection.h"
#include "server/http/room_bounds.h"

namespace kvr::server {

// The connections are kept in a list for each state, each in the order in which its connections
// would be closed to make room, so that the one to close is found without looking at the others.
class Room {
public:
    using Connected = std::shared_ptr<Connection>;
    using State = Connection::State;

    explicit Room(const Connections::Settings& settings) : settings(settings) {}

    std::size_t Size() const;
    bool Full() const { return Size() >= settings.held; }
    // A new connection, reading; returns its place.
    std::list<Connected>::iterator Add(Connected connection);
    // Of a connection that was `from` and is now in its new state, or has progressed in its own:
    // it goes last of those.
    void Moved(Connection& connection, State from);
    void Remove(Connection& connection, State from);
    // Of the connections whose request is not whole yet.
    void CloseReaders();
    void CloseAll();
    // Whether a request is being served, or its answer written.
    bool Answering() const;

    // Closes one connection to make room for another, if any may go: first one that only waits
    // for its client to close; then the reader silent for longest, once what has arrived for it is
    // taken in, if that has not made its request whole; then a writer whose client has taken
    // nothing of its answer for a while.
    bool MakeRoom();

    // Of the bytes held, the change that a connection's count makes.
    void Count(std::size_t before, std::size_t after);
    // Whether a reader holding so much must wait before it reads more.
    bool MustWait(std::size_t counted) const;
    void Pause(std::weak_ptr<Connection> reader) { paused.push_back(std::move(reader)); }
    // Lets the paused read again while the bytes held are within their bound.
    void Resume();
    // Closes connections while the bytes held are beyond their bound.
    void Enforce();

    std::size_t heldBytes = 0;
    std::size_t peakBytes = 0;  // since memory was last handed back

private:
    std::list<Connected>& Of(State state);
    bool Evict(std::size_t holding);

    const Connections::Settings& settings;
    std::array<std::list<Connected>, 4> lists;     // of each state but Closed
    std::deque<std::weak_ptr<Connection>> paused;  // waiting for room to read
    std::vector<Connection*> candidates;           // for bytes, kept to spare an allocation
};

}  // namespace kvr::server
