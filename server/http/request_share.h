// The request threads, shared fairly by time: the key that has used least lately goes next, so that
// neither one client's flood nor a crowd of costly requests queues ahead of everyone else.
#pragma once
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>
#include <vector>

namespace kvr::server {

// Who a request counts against: the account its session token names where the server knows it,
// else the resume credential it logs in with, else its connection. Never blocks, never throws;
// reads the body only for the few requests that log in, and never inflates one: logins sent
// compressed or far larger than any the game sends all count against one key.
std::string ShareKey(std::string_view method, std::string_view path, std::string_view bearerToken,
                     std::string_view body, std::string_view connection,
                     std::string_view contentEncoding = {});

class RequestShare {
public:
    struct Settings {
        std::size_t threads = 16;
        // Of one key at once; its other requests wait for their turn.
        std::size_t threadsPerKey = 2;
        // Of one key waiting for a thread; one more is refused.
        std::size_t queuedPerKey = 16;
        // Requests of one key taken at once, and then one more each interval (25 a second). The
        // burst holds the longest match's 361 segments fetched one after another by a player who
        // comes back to it near its end.
        int burst = 600;
        std::chrono::milliseconds interval{40};
        // Of the rates, and of the time that each request takes on its thread. For the tests,
        // which move it, also from within the work. Read under the share's lock only.
        std::function<std::chrono::steady_clock::time_point()> clock =
            std::chrono::steady_clock::now;
    };

    explicit RequestShare(Settings settings);
    ~RequestShare();  // runs or drops what is queued, then joins its threads
    RequestShare(const RequestShare&) = delete;
    RequestShare& operator=(const RequestShare&) = delete;

    // Queues `work` to run on one of the request threads and returns at once, true. False, with
    // `work` dropped, when that key already asks for more than a player can; then *retryAfter is
    // set and the caller answers 429 with that `Retry-After` and the server's usual JSON sentence.
    bool Post(const std::string& key, std::function<void()> work, std::chrono::seconds* retryAfter);

    // From within a request's work: so much of its time it spent waiting for other requests (for
    // the world, or for the disk that they share). That time is theirs, and is not counted
    // against its key.
    static void Waited(std::chrono::steady_clock::duration waited);

private:
    using Clock = std::chrono::steady_clock;
    struct Share;
    using Shares = std::map<std::string, Share>;

    // Where a key's next request stands: by the time of service at which it may start, then by
    // the time that its key has used, then by the order of arrival.
    struct Turn {
        Clock::duration start;
        Clock::duration used;
        std::uint64_t order;
        Shares::iterator share;
        bool operator<(const Turn& other) const {
            return std::tie(start, used, order) < std::tie(other.start, other.used, other.order);
        }
    };
    using Turns = std::set<Turn>;

    struct Share {
        std::deque<std::function<void()>> queued;
        std::size_t running = 0;
        // The time of service through which the key has been served: its requests' time on their
        // threads, added as each ends, from where the last of them started.
        Clock::duration used{};
        std::optional<Turns::iterator> turn;  // while it has a request that may start
        // When the next request would be taken, were they taken one by one; a key whose time has
        // come with nothing queued or running, and which has used no more than the others have
        // reached, is as good as new, and is forgotten.
        Clock::time_point nextAt{};
    };

    void Work();
    void OfferTurn(Shares::iterator share);
    void ForgetIdle(Clock::time_point now);

    const Settings settings;
    std::mutex mutex;
    std::condition_variable ready;
    bool stopping = false;
    Shares shares;
    // The keys with a request that may start. The first goes next; a key that has waited
    // while others were served starts from where they have reached, so that idle time is not
    // banked.
    Turns turns;
    Clock::duration served{};  // the time of service reached: where the last request started
    std::uint64_t offers = 0;
    std::size_t postsSinceForgetting = 0;
    std::vector<std::thread> threads;
};

}  // namespace kvr::server
