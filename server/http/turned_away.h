// A connection turned away at the door for want of room: its refusal is written, and what its
// client still sends is read and dropped until the client closes, so that the refusal is not
// reset away by a close with the request unread, or by a request that comes after it.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>

#include "server/call.h"
#include "server/http/connection.h"

namespace kvr::server {

class TurnedAway : public std::enable_shared_from_this<TurnedAway> {
public:
    // `gone` is told, once, when its file is closed.
    TurnedAway(boost::asio::ip::tcp::socket client, std::array<char, ReadBytes>& readBuffer,
               std::function<void()> gone);

    // Writes `refusal`, and then reads for at most `time`, and `MaxDrainedBytes`.
    void Start(const Reply& refusal, std::chrono::milliseconds time);
    void Close();

private:
    void Read();

    boost::asio::ip::tcp::socket socket;
    boost::asio::steady_timer timer;
    std::array<char, ReadBytes>& readBuffer;
    const std::function<void()> gone;
    std::size_t drained = 0;
};

}  // namespace kvr::server
