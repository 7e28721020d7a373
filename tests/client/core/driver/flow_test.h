// The driver without a window, against a scripted server that plays one short match by default.
#pragma once

#include <atomic>
#include <string>

#include <gmock/gmock.h>

#include "client/core/driver/match_driver.h"
#include "tests/client/harness/fresh_stores.h"
#include "tests/client/harness/server_answers.h"
#include "tests/harness/app_test.h"

namespace kvr::test {

inline constexpr const char* ActiveRoute = "GET /api/match/active";
inline constexpr const char* JoinRoute = "POST /api/match/join";
inline constexpr const char* StatusRoute = "GET /api/match/status";
inline constexpr const char* CancelRoute = "DELETE /api/match/queue";
inline constexpr const char* ResultRoute = "GET /api/match/m1/result";
std::string SegmentRoute(int number);

// The match "m1": the first team wins it, in segments of 150 ticks.
inline constexpr int SegmentCount = 4;
inline constexpr int RewardFragments = 40;

// `more` is further members of the JSON object, each after a comma.
Reply ReceiptReply(std::string_view more = "");
Reply ActiveReply(std::string_view token = "receipt-token");
Reply NoActiveReply();
Reply InterruptedReply();
// Nothing is left of the match but its result.
Reply CompletedReply();
Reply StatusReply(std::string_view status, std::string_view more = "");
Reply ReadyReply(std::string_view matchId = "m1", int side = 1);
Reply PackedReply(ByteView segment);
Reply SegmentReply(int number);
Reply ResultReply(std::string_view result = "victory", std::string_view matchId = "m1");

class FlowTest : public AppTest {
protected:
    FlowTest();
    ~FlowTest() override;

    // Scripts every route for a search that goes well.
    void ScriptHealthyServer();

    // Restarts the game and lets the initial synchronisation end.
    void Launch();
    // Until no flow runs; a flow that never ends fails the test.
    void Settle();
    // Until the match is on screen.
    void EnterMatch();
    // Until the reward is applied, the result has failed, or the menus are back.
    void AwaitVerdict();

    MatchDriver& Game() const { return *driver; }
    // None unless the overlay shows a failure.
    std::optional<FalhaDeEntradaPartida> EntryFailure() const;
    // The lobby's primary label and support text, by their keys.
    void ExpectLobby(std::string_view primaryKey, std::string_view supportKey) const;

    // Set by the server's thread. It outlives the server.
    std::atomic<bool> stalled = false;
    ScriptedServer server;

private:
    FreshStores stores;
    Handle<MatchDriver> driver;
};

// Runs once for each failure that says nothing of the request: a 500, garbage, a dropped connection
// and a stall.
class Breakdown : public FlowTest, public ::testing::WithParamInterface<std::string> {
protected:
    void Break(const std::string& route);
};

}  // namespace kvr::test
