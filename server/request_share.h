// The request threads, shared fairly: each key's requests are served in turn with every other
// key's, so that one client's flood never queues ahead of everyone else.
#pragma once
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace kvr::server {

// Who a request counts against: the account its session token names where the server knows it,
// else the resume credential it logs in with, else its connection. Never blocks, never throws;
// reads the body only for the few requests that log in.
std::string ShareKey(std::string_view method, std::string_view path, std::string_view bearerToken,
                     std::string_view body, std::string_view connection);

class RequestShare {
public:
    struct Settings {
        std::size_t threads = 16;
    };

    explicit RequestShare(Settings settings);
    ~RequestShare();  // runs or drops what is queued, then joins its threads
    RequestShare(const RequestShare&) = delete;
    RequestShare& operator=(const RequestShare&) = delete;

    // Queues `work` to run on one of the request threads and returns at once, true. False, with
    // `work` dropped, when that key already asks for more than a player can; then *retryAfter is
    // set and the caller answers 429 with that `Retry-After` and the server's usual JSON sentence.
    bool Post(const std::string& key, std::function<void()> work, std::chrono::seconds* retryAfter);

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace kvr::server
