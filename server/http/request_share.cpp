#include "server/http/request_share.h"

#include <algorithm>

#include "base/crypto.h"
#include "base/text.h"
#include "server/http/share_keys.h"
#include "server/json.h"

namespace kvr::server {
namespace {

// A login names its credential, its terms and its age band: far less than this.
constexpr std::size_t LoginBytes = 4096;

// A key that has been idle this long is forgotten, also when it has been served more than the
// others have reached: its share goes by the time that it has used lately. Were it kept until
// they caught up, a crowd of keys seen once each would be kept for as long as it lasted.
constexpr std::chrono::seconds Lately(1);

// Of the work that runs on this thread, by its own account.
thread_local std::chrono::steady_clock::duration waitedInWork{};

// The body's resume credential, or "" for a new account or a body that is not one.
std::string ResumeCredential(std::string_view body) {
    try {
        const JsonBody members(body);
        return members.Has("resumeToken") ? members.Text("resumeToken") : "";
    } catch (...) {
        return "";
    }
}

}  // namespace

std::string ShareKey(std::string_view method, std::string_view path, std::string_view bearerToken,
                     std::string_view body, std::string_view connection,
                     std::string_view contentEncoding) {
    try {
        if (const auto account = KnownAccount(bearerToken)) return "account " + *account;
        if (method == "POST" && path.substr(0, path.find('?')) == "/api/session/guest") {
            if ((!contentEncoding.empty() && !EqualsIgnoreCase(contentEncoding, "identity")) ||
                body.size() > LoginBytes) {
                return "logins unlike the game's";
            }
            const std::string credential = ResumeCredential(body);
            if (const auto account = KnownAccount(credential)) return "account " + *account;
            if (!credential.empty()) return "resume " + Sha256Hex(credential);
        }
        return "connection " + std::string(connection);
    } catch (...) {
        // Out of memory, at worst; then the request counts against nobody else.
        return {};
    }
}

RequestShare::RequestShare(Settings chosen) : settings(std::move(chosen)) {
    for (std::size_t i = 0; i < std::max<std::size_t>(settings.threads, 1); ++i) {
        threads.emplace_back([this] { Work(); });
    }
}

RequestShare::~RequestShare() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    ready.notify_all();
    for (std::thread& thread : threads) thread.join();
    // What is still queued is dropped, which its poster can tell from the work's destruction.
    turns.clear();
    shares.clear();
}

bool RequestShare::Post(const std::string& key, std::function<void()> work,
                        std::chrono::seconds* retryAfter) {
    {
        const std::lock_guard lock(mutex);
        if (stopping) return true;  // and dropped, when this returns
        const Clock::time_point now = settings.clock();
        if (++postsSinceForgetting >= 1024) ForgetIdle(now);

        const auto share = shares.try_emplace(key).first;
        Share& asking = share->second;
        const Clock::time_point start = std::max(asking.nextAt, now);
        const auto room = (settings.burst - 1) * settings.interval;
        const bool queueFull = asking.queued.size() >= settings.queuedPerKey;
        if (queueFull || start - now > room) {
            if (retryAfter) {
                const auto wait = std::chrono::ceil<std::chrono::seconds>(start - now - room);
                *retryAfter = std::max(wait, std::chrono::seconds(1));
            }
            return false;
        }
        asking.nextAt = start + settings.interval;
        asking.queued.push_back(std::move(work));
        OfferTurn(share);
    }
    ready.notify_one();
    return true;
}

// Among the keys that have a request to start, where its time of service puts it, unless it has its
// threads already. Offered again once it has been charged for a request, as that moves it on.
void RequestShare::OfferTurn(Shares::iterator share) {
    Share& offered = share->second;
    if (offered.queued.empty() || offered.running >= settings.threadsPerKey) return;
    Turn turn{.start = std::max(served, offered.used),
              .used = offered.used,
              .order = offers,
              .share = share};
    if (offered.turn) {
        const Turn& standing = **offered.turn;
        if (standing.start == turn.start && standing.used == turn.used) return;
        turn.order = standing.order;
        turns.erase(*offered.turn);
    } else {
        ++offers;
    }
    offered.turn = turns.insert(turn).first;
    ready.notify_one();
}

void RequestShare::ForgetIdle(Clock::time_point now) {
    postsSinceForgetting = 0;
    std::erase_if(shares, [&](const auto& entry) {
        const Share& share = entry.second;
        return !share.turn && share.queued.empty() && share.running == 0 && share.nextAt <= now &&
               (share.used <= served || share.nextAt + Lately <= now);
    });
}

void RequestShare::Waited(Clock::duration waited) {
    waitedInWork += waited;
}

void RequestShare::Work() {
    std::unique_lock lock(mutex);
    while (true) {
        ready.wait(lock, [&] { return stopping || !turns.empty(); });
        if (stopping) return;
        const Turn turn = *turns.begin();
        turns.erase(turns.begin());
        Share& chosen = turn.share->second;
        chosen.turn.reset();
        served = std::max(served, turn.start);
        chosen.used = std::max(chosen.used, turn.start);
        std::function<void()> work = std::move(chosen.queued.front());
        chosen.queued.pop_front();
        ++chosen.running;
        OfferTurn(turn.share);
        const Clock::time_point began = settings.clock();
        lock.unlock();
        waitedInWork = {};

        try {
            work();
        } catch (...) {
            // The work answers its own failures; one that escapes must not end the thread.
        }
        work = nullptr;

        lock.lock();
        chosen.used += std::max(settings.clock() - began - waitedInWork, Clock::duration::zero());
        --chosen.running;
        OfferTurn(turn.share);
    }
}

}  // namespace kvr::server
