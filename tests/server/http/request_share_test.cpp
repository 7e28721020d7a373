// The request threads' share: one key's flood waits behind everyone else, and past what a player
// asks for it is refused.
#include "server/http/request_share.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "tests/server/server_test.h"

namespace kvr::test {
namespace {

using server::RequestShare;
using std::chrono::milliseconds;
using std::chrono::seconds;

// What ran, in order, and a gate that holds the first work until the test opens it.
class Log {
public:
    std::function<void()> Entry(std::string name, bool gated = false) {
        return [this, name, gated] {
            std::unique_lock lock(mutex);
            if (gated) {
                ++gatesReached;
                changed.notify_all();
                changed.wait(lock, [&] { return open; });
            }
            ran.push_back(name);
            changed.notify_all();
        };
    }

    // Until so many gated works hold their threads.
    void AwaitGate(int count = 1) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return gatesReached >= count; });
    }

    // Until the named work has run, or so many gated works hold their threads; whether it ran.
    bool AwaitRunOrGates(const std::string& name, int gates) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return std::ranges::count(ran, name) || gatesReached >= gates; });
        return std::ranges::count(ran, name) > 0;
    }

    void Open() {
        const std::lock_guard lock(mutex);
        open = true;
        changed.notify_all();
    }

    std::vector<std::string> AwaitRuns(std::size_t count) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return ran.size() >= count; });
        return ran;
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    int gatesReached = 0;
    bool open = false;
    std::vector<std::string> ran;
};

// Declared after the share, so that its threads are let through before it joins them, also when an
// assertion has ended the test early.
struct OpenAtEnd {
    Log& log;
    ~OpenAtEnd() { log.Open(); }
};

// Moved by the test, and by work that takes so long on its thread.
struct FakeClock {
    std::atomic<std::chrono::steady_clock::duration> elapsed{};
    void Advance(std::chrono::steady_clock::duration by) { elapsed = elapsed.load() + by; }
    std::function<std::chrono::steady_clock::time_point()> Reader() {
        return [this] { return std::chrono::steady_clock::time_point(elapsed.load()); };
    }
    // Work that the share's clock sees take so long.
    std::function<void()> Costing(std::chrono::milliseconds cost, std::function<void()> work) {
        return [this, cost, work = std::move(work)] {
            Advance(cost);
            work();
        };
    }
};

// In the order of arrival, the other key's one request would run after all twelve of the flood.
TEST(RequestShare, TakesEachKeyInTurnWhateverItsQueue) {
    FakeClock clock;
    Log log;
    RequestShare share({.threads = 1, .clock = clock.Reader()});
    const OpenAtEnd opener{log};
    seconds retryAfter(0);
    ASSERT_TRUE(share.Post("account flood", log.Entry("gate", /*gated=*/true), &retryAfter));
    log.AwaitGate();
    for (int i = 0; i < 12; ++i) {
        ASSERT_TRUE(share.Post("account flood", log.Entry("flood"), &retryAfter));
    }
    ASSERT_TRUE(share.Post("connection #7", log.Entry("honest"), &retryAfter));
    log.Open();
    const std::vector<std::string> ran = log.AwaitRuns(14);
    const auto honest = std::ranges::find(ran, "honest") - ran.begin();
    EXPECT_EQ(honest, 2) << "ran after " << honest - 1 << " of the flood";
}

// Held by the flood, every thread would wait on its gate and the other key would never start.
TEST(RequestShare, LeavesThreadsForOtherKeys) {
    FakeClock clock;
    Log log;
    RequestShare share({.threads = 3, .threadsPerKey = 2, .clock = clock.Reader()});
    const OpenAtEnd opener{log};
    seconds retryAfter(0);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(share.Post("account flood", log.Entry("flood", /*gated=*/true), &retryAfter));
    }
    log.AwaitGate(2);
    ASSERT_TRUE(share.Post("connection #7", log.Entry("honest"), &retryAfter));
    EXPECT_TRUE(log.AwaitRunOrGates("honest", 3));
    log.Open();
    EXPECT_EQ(log.AwaitRuns(4).size(), 4u);
}

// By turns, the cheap key would wait out a whole round of the costly keys for each request.
TEST(RequestShare, ACheapKeyWaitsForNoRoundOfCostlyOnes) {
    FakeClock clock;
    Log log;
    RequestShare share({.threads = 1, .clock = clock.Reader()});
    const OpenAtEnd opener{log};
    seconds retryAfter(0);
    constexpr int Costly = 45;
    const auto costly = [&](int i) {
        return share.Post("account " + std::to_string(i),
                          clock.Costing(milliseconds(20), log.Entry("costly")), &retryAfter);
    };
    // Each has been served once when the gate takes the thread, and then has two more waiting.
    for (int i = 0; i < Costly; ++i) ASSERT_TRUE(costly(i));
    ASSERT_TRUE(share.Post("account gate", log.Entry("gate", /*gated=*/true), &retryAfter));
    log.AwaitGate();
    for (int i = 0; i < 2 * Costly; ++i) ASSERT_TRUE(costly(i % Costly));
    // It asks again each time that it is answered, as a player's game does.
    int cheapLeft = 10;
    seconds cheapRetryAfter(0);
    std::function<void()> cheap = [&] {
        log.Entry("cheap")();
        if (--cheapLeft > 0)
            share.Post("account cheap", clock.Costing(milliseconds(1), cheap), &cheapRetryAfter);
    };
    ASSERT_TRUE(share.Post("account cheap", clock.Costing(milliseconds(1), cheap), &retryAfter));
    log.Open();

    const std::vector<std::string> ran = log.AwaitRuns(3 * Costly + 1 + 10);
    const auto first = std::ranges::find(ran, "cheap");
    EXPECT_EQ(first - ran.begin(), Costly + 1) << "after so many";
    EXPECT_EQ(std::count(first, std::min(first + 10, ran.end()), "cheap"), 10);
}

// After a gate, the runs of `count` requests of a key, each taking `cost` on the one thread of
// which it says it waited `waited` for others, and of `cheap` requests of 1 ms of another key.
std::vector<std::string> RunBesideCheap(milliseconds cost, milliseconds waited, int count,
                                        int cheap) {
    FakeClock clock;
    Log log;
    RequestShare share({.threads = 1, .clock = clock.Reader()});
    const OpenAtEnd opener{log};
    seconds retryAfter(0);
    if (!share.Post("account gate", log.Entry("gate", /*gated=*/true), &retryAfter)) {
        ADD_FAILURE() << "the gate was refused";
        return {};
    }
    log.AwaitGate();
    const auto costly = [&, entry = log.Entry("costly")] {
        RequestShare::Waited(waited);
        entry();
    };
    for (int i = 0; i < count; ++i) {
        EXPECT_TRUE(share.Post("account costly", clock.Costing(cost, costly), &retryAfter));
    }
    for (int i = 0; i < cheap; ++i) {
        EXPECT_TRUE(share.Post("account cheap", clock.Costing(milliseconds(1), log.Entry("cheap")),
                               &retryAfter));
    }
    log.Open();
    return log.AwaitRuns(1 + count + cheap);
}

// Shared by turns, the costly key would have every other request; by time, it has as much of the
// thread as the cheap one.
TEST(RequestShare, AKeyOfCostlyRequestsHasItsShareOfTimeNotOfTurns) {
    const std::vector<std::string> ran = RunBesideCheap(milliseconds(8), {}, 2, 16);
    const auto first = std::ranges::find(ran, "costly");
    const auto second = std::find(first + 1, ran.end(), "costly");
    const auto cheapBetween = std::count(first, second, "cheap");
    EXPECT_GE(cheapBetween, 7);
    EXPECT_LE(cheapBetween, 9);
}

// Charged for waiting, the key whose requests wait for others' (at the world's lock, for the disk)
// would have one of them for every eight of the cheap key's, though it uses no more.
TEST(RequestShare, TimeWaitingForOthersIsNotCharged) {
    const std::vector<std::string> ran = RunBesideCheap(milliseconds(8), milliseconds(7), 8, 8);
    // After the gate, they take turns.
    EXPECT_GE(std::count(ran.begin() + 1, ran.begin() + 9, "costly"), 3);
    EXPECT_GE(std::count(ran.begin() + 1, ran.begin() + 9, "cheap"), 3);
}

// A key that was idle while another was served starts from where that one has reached: the time
// that it did not use is not banked, to be spent later ahead of everyone.
TEST(RequestShare, AKeyBanksNoTimeWhileIdle) {
    FakeClock clock;
    Log log;
    RequestShare share({.threads = 1, .clock = clock.Reader()});
    const OpenAtEnd opener{log};
    seconds retryAfter(0);
    const auto post = [&](const std::string& key) {
        return share.Post("account " + key, clock.Costing(milliseconds(10), log.Entry(key)),
                          &retryAfter);
    };
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(post("busy"));
    log.AwaitRuns(10);
    ASSERT_TRUE(share.Post("account gate", log.Entry("gate", /*gated=*/true), &retryAfter));
    log.AwaitGate();
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(post("idle"));
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(post("busy"));
    log.Open();
    const std::vector<std::string> ran = log.AwaitRuns(21);
    const auto gate = std::ranges::find(ran, "gate");
    EXPECT_LE(std::find(gate, ran.end(), "busy") - gate, 3) << "after the idle key's banked time";
}

TEST(RequestShare, RefusesAKeyPastItsRateUntilItsTimeComes) {
    struct Case {
        int burst;
        std::chrono::milliseconds interval;
        seconds retryAfter;
    };
    for (const Case& rate : {Case{3, std::chrono::milliseconds(1000), seconds(1)},
                             Case{1, std::chrono::milliseconds(2500), seconds(3)}}) {
        FakeClock clock;
        Log log;
        RequestShare share({.threads = 2,
                            .burst = rate.burst,
                            .interval = rate.interval,
                            .clock = clock.Reader()});
        seconds retryAfter(0);
        for (int i = 0; i < rate.burst; ++i) {
            ASSERT_TRUE(share.Post("account a", log.Entry("a"), &retryAfter));
        }
        EXPECT_FALSE(share.Post("account a", log.Entry("refused"), &retryAfter));
        EXPECT_EQ(retryAfter, rate.retryAfter);
        ASSERT_TRUE(share.Post("account b", log.Entry("b"), &retryAfter)) << "another key";

        clock.Advance(rate.interval);
        ASSERT_TRUE(share.Post("account a", log.Entry("a"), &retryAfter)) << "after its interval";
        const std::vector<std::string> ran = log.AwaitRuns(rate.burst + 2);
        EXPECT_EQ(std::ranges::count(ran, "a"), rate.burst + 1);
        EXPECT_EQ(std::ranges::count(ran, "refused"), 0);
    }
}

TEST(RequestShare, RefusesAKeyWhoseQueueIsFull) {
    FakeClock clock;
    Log log;
    RequestShare share({.threads = 1, .queuedPerKey = 2, .clock = clock.Reader()});
    const OpenAtEnd opener{log};
    seconds retryAfter(0);
    ASSERT_TRUE(share.Post("account a", log.Entry("gate", /*gated=*/true), &retryAfter));
    log.AwaitGate();
    ASSERT_TRUE(share.Post("account a", log.Entry("a"), &retryAfter));
    ASSERT_TRUE(share.Post("account a", log.Entry("a"), &retryAfter));
    EXPECT_FALSE(share.Post("account a", log.Entry("refused"), &retryAfter));
    EXPECT_EQ(retryAfter, seconds(1));
    ASSERT_TRUE(share.Post("account b", log.Entry("b"), &retryAfter));
    log.Open();
    const std::vector<std::string> ran = log.AwaitRuns(4);
    EXPECT_EQ(std::ranges::count(ran, "refused"), 0);
}

class ShareKeys : public ServerTest {};

// The rates go by the server's clock, as its other rates do: a player's pace on it is never
// refused, however fast the requests come in real time, and a clock set back refuses nobody.
TEST_F(ShareKeys, AreMetredByTheServersClock) {
    const Player player = NewPlayer();
    const auto refusedAtAPlayersPace = [&](int requests) {
        int refused = 0;
        for (int i = 0; i < requests; ++i) {
            now += 50;  // 20 a second, past the burst
            refused += player.Get("/match/active").status == 429;
        }
        return refused;
    };
    now += 120'000;
    EXPECT_EQ(refusedAtAPlayersPace(700), 0);
    now -= 60'000;
    EXPECT_EQ(refusedAtAPlayersPace(700), 0);
}

// Every session of an account, its receipts and its resume logins count against it; what names
// nobody known counts against its connection.
TEST_F(ShareKeys, CountARequestAgainstItsAccount) {
    Player player = NewPlayer();
    const std::string first = player.session.at("accessToken");
    player.LogIn();
    const std::string second = player.session.at("accessToken");
    player.Join("training").Ok();
    const std::string receipt = player.receipt.at("accessToken");
    const std::string resume =
        Json{{"resumeToken", player.session.at("resumeToken")}, {"ageBand", "adult"}}.dump();

    const std::string account = "account " + player.Id();
    EXPECT_EQ(server::ShareKey("GET", "/api/profile", first, "", "#1"), account);
    EXPECT_EQ(server::ShareKey("PUT", "/api/profile", second, "{}", "#2"), account);
    EXPECT_EQ(server::ShareKey("GET", "/api/match/status", receipt, "", "#3"), account);
    EXPECT_EQ(server::ShareKey("POST", "/api/session/guest", "", resume, "#4"), account);

    const std::string stranger = R"({"resumeToken": "not known"})";
    const std::string resumeKey =
        server::ShareKey("POST", "/api/session/guest", "", stranger, "#5");
    EXPECT_TRUE(resumeKey.starts_with("resume ")) << resumeKey;
    EXPECT_EQ(server::ShareKey("POST", "/api/session/guest", "", stranger, "#6"), resumeKey);
    EXPECT_EQ(resumeKey.find("not known"), std::string::npos) << "only its digest";

    for (const auto& [token, body] :
         {std::pair{"", R"({"ageBand": "adult"})"}, std::pair{"not a token", ""},
          std::pair{"", "{\"resumeToken\": "}, std::pair{"", "[1]"}}) {
        EXPECT_EQ(server::ShareKey("POST", "/api/session/guest", token, body, "#8"),
                  "connection #8")
            << body;
    }
    // Only a login's body is read.
    EXPECT_EQ(server::ShareKey("POST", "/api/match/join", "", resume, "#9"), "connection #9");
    // And never inflated, nor read when it is far larger than a login: however many connections
    // send them, such logins share one key.
    const std::string compressed = "\x1f\x8b\x08 not inflated here";
    const std::string padded = Json{
        {"resumeToken", player.session.at("resumeToken")},
        {"x",
         std::string(5000, ' ')}}.dump();
    const std::string unlikeTheGame =
        server::ShareKey("POST", "/api/session/guest", "", compressed, "#10", "gzip");
    EXPECT_NE(unlikeTheGame, "connection #10");
    EXPECT_EQ(server::ShareKey("POST", "/api/session/guest", "", compressed, "#11", "Deflate"),
              unlikeTheGame);
    EXPECT_EQ(server::ShareKey("POST", "/api/session/guest", "", padded, "#13"), unlikeTheGame);
    EXPECT_EQ(server::ShareKey("POST", "/api/session/guest", "", resume, "#12", "identity"),
              account);
}

}  // namespace
}  // namespace kvr::test
