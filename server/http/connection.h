// One accepted connection on the event loop, from its first byte to its close: its request read
// whole, handed on, and its answer written as fast as the client takes it.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <string>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>

#include "server/http/connections.h"
#include "server/http/outgoing.h"
#include "server/http/request_reader.h"

namespace kvr::server {

class Room;

// Of each read, into the loop's one buffer, from which the request takes it in at once.
constexpr std::size_t ReadBytes = 16 * 1024;
// What a client may still send after its request, or after it was refused, while its answer is
// on its way; it is read so that the client gets the answer rather than a reset.
constexpr std::size_t MaxDrainedBytes = 256 * 1024;

// Where the request threads send their answers: the loop, for as long as it lasts.
struct Outbox {
    std::mutex mutex;
    boost::asio::io_context* loop;
};

// What the connections share, all on the loop's thread but the outbox.
struct ConnectionCommons {
    const Connections::Settings& settings;
    const Connections::Serve& serve;
    std::shared_ptr<Outbox> outbox;
    Room& room;
    std::array<char, ReadBytes>& readBuffer;  // every read goes here, and is taken in at once
};

class Connection : public std::enable_shared_from_this<Connection> {
public:
    using Clock = std::chrono::steady_clock;
    enum class State { Reading, Serving, Writing, Draining, Closed };

    Connection(const ConnectionCommons& commons, boost::asio::ip::tcp::socket client,
               std::uint64_t number);

    // Once the room holds it.
    void Start(std::list<std::shared_ptr<Connection>>::iterator where);
    // Waits for bytes, unless it must wait for room to read them.
    void Read();
    // Takes in what has arrived and not been read yet, all of it that its bounds let it read, as
    // if it had just become readable.
    void TakeIn();
    void Send(std::unique_ptr<Outgoing> reply);
    void Close();

    State state = State::Reading;
    Clock::time_point lastProgress = Clock::now();  // of the last byte read or written
    // Its answer fills the socket, which waits for the client to take some of it.
    bool stalled = false;
    std::list<std::shared_ptr<Connection>>::iterator place;  // in the room

    std::size_t Held() const { return counted; }
    // Who it is for: the credential that its head presents, else the connection alone.
    const std::string& Owner() const { return owner; }

private:
    void OnReadable(boost::system::error_code error);
    // The bytes just read into the buffer; whether it goes on reading.
    bool Absorb(std::size_t size);
    void TellToGoOn();
    void Serve();
    void Write();
    void Finish();
    void Moved(State next);
    void Progressed();
    void Arm(std::chrono::milliseconds time);
    void Disarm();
    // The bytes that this connection holds now.
    void Count(std::size_t bytes);

    const ConnectionCommons commons;
    boost::asio::ip::tcp::socket socket;
    boost::asio::steady_timer timer;
    std::uint64_t deadlines = 0;  // armed so far; a deadline that has been moved does nothing
    bool waitingToRead = false;   // for the socket to be readable
    RequestReader reader;
    const std::string name;
    std::string owner;
    bool ownerKnown = false;  // once its head has been read

    std::unique_ptr<Outgoing> answer;
    std::size_t drained = 0;
    std::size_t counted = 0;
    bool continued = false;  // told to go on with its body
};

}  // namespace kvr::server
