/*
 * Builds the whole response up front, then sends it piecemeal: WriteSome is repeated until Done(),
 * and the serializer keeps the position between calls.
 */
#include "server/http/outgoing.h"

#include <string>

#include <boost/beast/http/write.hpp>

namespace kvr::server {
namespace http = boost::beast::http;

// The fields in this order, and only these: the game reads none but the length and `Retry-After`.
Outgoing::Outgoing(const Reply& reply, bool withBody)
    : message(static_cast<http::status>(reply.status), 11) {
    message.set(http::field::connection, "close");
    // Counted from the reply, as message.body() is still empty here and stays so for a HEAD.
    message.set(http::field::content_length, std::to_string(reply.body.size()));
    message.set(http::field::content_type, reply.contentType);
    if (reply.status == HttpStatus::TooManyRequests || reply.status == HttpStatus::Unavailable) {
        message.set(http::field::retry_after, std::to_string(reply.retryAfterSeconds));
    }
    if (withBody) message.body() = reply.body;
}

std::size_t Outgoing::WriteSome(boost::asio::ip::tcp::socket& socket,
                                boost::system::error_code& error) {
    return http::write_some(socket, serializer, error);
}

// The head counts as a flat 256 bytes, unmeasured; the body counts by capacity, which can exceed
// its length.
std::size_t Outgoing::Size() const {
    constexpr std::size_t HeadBytes = 256;
    return HeadBytes + message.body().capacity();
}

}  // namespace kvr::server
