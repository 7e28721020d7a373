// The accepted connections, from their first byte to their close.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "server/call.h"
#include "server/http/request_reader.h"

namespace kvr::server {

// Every connection is read and written by one event loop, which never waits for any of them. A
// request is handed on only once it has arrived whole, head and body, and its answer is written by
// the loop as fast as the client takes it: a client that is slow, silent or never reads holds its
// connection and its bytes, never a request thread. One whose request is not there in time, or
// whose answer is not taken in time, is closed; one that is malformed or too large is refused at
// once. Everything held counts against one bound of connections and one of bytes.
class Connections {
public:
    // To be called once, from any thread, with the answer to the request.
    using Answer = std::function<void(const Reply& reply)>;
    // Given each whole request on the event loop, with a name for its connection; returns at once.
    using Serve =
        std::function<void(ReceivedRequest request, const std::string& connection, Answer answer)>;

    struct Settings {
        std::chrono::milliseconds requestTime{5000};  // from the connection to its whole request
        // To write the answer, and then for the client to close its side.
        std::chrono::milliseconds answerTime{5000};
        RequestLimits limits;
        // Connections at once, each holding a file: reading, being answered or writing. Beyond it
        // the one that has sent the least for the longest is closed, never one whose request has
        // arrived whole and waits for its answer or is being written to a client that takes it; a
        // new one that finds every place so taken is refused with 503.
        std::size_t held = 512;
        // Taken from the listening queue and not yet taken in by the loop; with those held, the
        // connections' files. One refused for want of room counts among them until it closes,
        // which such connections may delay for at most `answerTime`, and they are at most half.
        std::size_t ahead = 256;
        // A connection writing its answer may be closed for room once its client has taken none
        // of it for so long, and only then.
        std::chrono::milliseconds stalledTime{500};
        // Of requests being read, requests waiting for their answer and answers being written.
        // Beyond it connections are closed as above, and while only whole requests hold it, no
        // more is read of a request that already holds more than a head.
        std::size_t heldBytes = 64 << 20;
        // Who a connection's bytes count against when they are over that bound, from its head's
        // `Authorization`: the connections of whoever holds the most go first. By default, each
        // credential as sent.
        std::function<std::string(std::string_view authorization)> owner;
    };

    Connections(const Settings& settings, Serve serve);
    // Closes every connection.
    ~Connections();
    Connections(const Connections&) = delete;
    Connections& operator=(const Connections&) = delete;

    // Listens on 127.0.0.1, and returns the port; 0 takes any free one. Raises IoError when the
    // port is taken.
    int Listen(int port);

    // Takes no more connections and closes those whose request is not whole; once those whose
    // request is have been answered, or the time that a client has to take an answer is up,
    // closes every connection, and what is answered afterwards is dropped. The loop itself runs on
    // until the destruction.
    void Stop();

private:
    class Loop;
    std::unique_ptr<Loop> loop;
};

}  // namespace kvr::server
