// An answer on its way to its client: Beast's response, and the serializer that writes it as fast
// as the client's socket takes it.
#pragma once

#include <cstddef>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/serializer.hpp>
#include <boost/beast/http/string_body.hpp>

#include "server/call.h"

namespace kvr::server {

class Outgoing {
public:
    // Every answer closes its connection. Without its body, for a HEAD, it keeps its length.
    Outgoing(const Reply& reply, bool withBody);
    Outgoing(const Outgoing&) = delete;
    Outgoing& operator=(const Outgoing&) = delete;

    // As much of it as the socket takes without waiting; would_block once the socket is full.
    std::size_t WriteSome(boost::asio::ip::tcp::socket& socket, boost::system::error_code& error);
    bool Done() { return serializer.is_done(); }
    // The bytes that it holds, near enough.
    std::size_t Size() const;

private:
    using Message = boost::beast::http::response<boost::beast::http::string_body>;
    Message message;
    boost::beast::http::serializer<false, boost::beast::http::string_body> serializer{message};
};

}  // namespace kvr::server
