/*
 * Scripts a whole short match on a fake server and drives the windowless game through it. The
 * reply helpers build the JSON and the packed segments, and the fixture's constructor puts a
 * healthy set of them on the routes before any test body runs. A test then swaps single routes,
 * calls Launch, and waits with Settle, EnterMatch or AwaitVerdict, which step the game in virtual
 * time. The server's thread and the test share `stalled`: Breakdown's handler sets it, and Settle
 * takes it to jump the clock.
 */
#include "tests/client/core/driver/flow_test.h"

#include <cstdlib>

#include <fmt/core.h>

#include "base/encoding.h"
#include "client/core/stores/conta_local_store.h"
#include "client/core/stores/privacy_store.h"
#include "client/ui-toolkit/text/textos.h"
#include "contract/replay_codec.h"
#include "platform/app/app.h"
#include "platform/app/time.h"
#include "server/match_recording.h"
#include "tests/client/game-harness/game_test.h"

namespace kvr::test {
namespace {

constexpr double FlowFrameSeconds = 0.1;

// Doubled braces come out as single ones. Argument {2} is used twice, so the reward and the
// progression total both read 40.
std::string ResultJson(std::string_view result, std::string_view matchId) {
    return fmt::format(R"({{"matchId":"{0}","result":"{1}","reward":{{"fragments":{2},)"
                       R"("progression":{{"accountLevel":1,"fragments":{2}}}}}}})",
                       matchId, result, RewardFragments);
}

// Recorded on first use and then shared by the tests of the process, since the simulation need not
// run again for each one.
const std::vector<Replay>& Segments() {
    static const std::vector<Replay> segments = [] {
        std::vector<Replay> all =
            server::RecordMatch({.Seed = 7}, TeamSide::Team1, SegmentCount * server::SegmentTicks);
        // Only the last segment carries an outcome, and it is set by hand, so the short recording
        // ends as a win however far the simulation got.
        all.back().Desfecho = "Team1Wins";
        return all;
    }();
    return segments;
}

}  // namespace

std::string SegmentRoute(int number) {
    return fmt::format("GET /api/match/m1/replay/{}", number);
}

// `more` lands right before the closing brace, so an empty one still leaves a valid object.
Reply ReceiptReply(std::string_view more) {
    return Reply::Ok(fmt::format(
        R"({{"playerId":"p","accessToken":"receipt-token","status":"waiting"{}}})", more));
}

Reply ActiveReply(std::string_view token) {
    return Reply::Ok(fmt::format(
        R"({{"active":true,"playerId":"p","accessToken":"{}","status":"ready","mode":"ranked"}})",
        token));
}

Reply NoActiveReply() {
    return Reply::Ok(R"({"active":false})");
}

Reply InterruptedReply() {
    return ReceiptReply(R"(,"interrupted":true)");
}

Reply CompletedReply() {
    // The result goes in whole as a nested object; the receipt's own closing brace still comes
    // from ReceiptReply.
    return ReceiptReply(R"(,"completed":true,"result":)" + ResultJson("victory", "m1"));
}

Reply StatusReply(std::string_view status, std::string_view more) {
    return Reply::Ok(fmt::format(R"({{"status":"{}"{}}})", status, more));
}

// The live clock starts at tick 0.
Reply ReadyReply(std::string_view matchId, int side) {
    // The segment length has to agree with how Segments() was cut. Tick 210 lies past the end of
    // the first segment, 150, and short of the second's, 300.
    return StatusReply(
        "ready", fmt::format(R"(,"matchId":"{}","side":{},"segmentTicks":150,"availableTick":210)",
                             matchId, side));
}

Reply PackedReply(ByteView segment) {
    const Bytes packed = Gzip(segment);
    // Built from the iterator pair because compressed bytes may include zeros, which would cut a C
    // string short.
    return Reply::Ok(std::string(packed.begin(), packed.end()));
}

Reply SegmentReply(int number) {
    // Numbers run from 0 to 3; at() throws for others instead of reading past the recording.
    return PackedReply(ReplayCodec::Serializar(Segments().at(number)));
}

Reply ResultReply(std::string_view result, std::string_view matchId) {
    return Reply::Ok(ResultJson(result, matchId));
}

// The game is not started here, so a test can still change routes or stores before it calls
// Launch.
FlowTest::FlowTest() {
    setenv("KVR_SERVER_URL", server.Url().c_str(), 1);
    Time::UseVirtual(FlowFrameSeconds);
    PrivacyStore::Accept(PrivacyStore::AdultBand);
    ContaLocalStore::ConcluirOnboarding();
    ScriptHealthyServer();
}

// A destructor's body runs before the members are destroyed, which is what lets the reset come
// ahead of the server's end.
FlowTest::~FlowTest() {
    App::Reset();  // ends the requests in flight while the server is still there
}

void FlowTest::ScriptHealthyServer() {
    server.On(SessionRoute, SessionReply());
    server.On(ProfileReadRoute, ProfileReply(1, {}));
    server.On(ProfileSaveRoute, ProfileReply(9, {}));
    server.On(ActiveRoute, NoActiveReply());
    server.On(JoinRoute, ReceiptReply());
    server.On(StatusRoute, ReadyReply());
    server.On(CancelRoute, Reply::Ok());
    server.On(ResultRoute, ResultReply());
    for (int i = 0; i < SegmentCount; ++i) server.On(SegmentRoute(i), SegmentReply(i));
}

void FlowTest::Launch() {
    driver = LaunchGame();
    Settle();
}

// The clock stands still while a request is out, and jumps past its time-out once it has stalled:
// however slow the machine, no other request times out.
void FlowTest::Settle() {
    constexpr double PastAnyTimeout = 31;
    Http::SetVirtualTimePatience(0.001);
    // The limit is in real time because the virtual clock may be standing still and would never
    // reach it.
    for (const double end = Time::Real() + 600; Game().HasRunningFlow() && Time::Real() < end;) {
        Time::UseVirtual(Http::RequestsInFlight() > 0 ? 0 : FlowFrameSeconds);
        // Reading and clearing in one step keeps a stall that the server's thread reports
        // meanwhile, and gives one jump for each flag taken.
        if (stalled.exchange(false)) Time::Skip(PastAnyTimeout);
        Step();
    }
    // The clock settings are static and outlast this call, so both are put back for the frames
    // that follow.
    Time::UseVirtual(FlowFrameSeconds);
    Http::SetVirtualTimePatience(Http::DefaultPatience);
    EXPECT_FALSE(Game().HasRunningFlow()) << "A flow never ended.";
}

void FlowTest::EnterMatch() {
    Game().ConfirmarBusca(ModoPartida::Casual);
    EXPECT_TRUE(StepUntil([&] { return !Game().EmMenu(); }));
}

void FlowTest::AwaitVerdict() {
    // A running flow also ends this wait: Settle then takes over, as only its clock handling
    // carries a stalled request past its time-out.
    EXPECT_TRUE(StepUntil([&] {
        return Game().EmMenu() || Game().HasRunningFlow() || Game().Reward() ||
               !Game().ResultFailure().empty();
    }));
    Settle();
}

std::optional<FalhaDeEntradaPartida> FlowTest::EntryFailure() const {
    const EntradaPartidaUI& overlay = Game().EntryOverlay();
    if (overlay.Etapa() != EtapaEntradaPartida::Falha) return std::nullopt;
    return overlay.Falha();
}

void FlowTest::ExpectLobby(std::string_view primaryKey, std::string_view supportKey) const {
    EXPECT_TRUE(Game().EmMenu());
    EXPECT_FALSE(Game().EntryOverlay().Ativa());
    EXPECT_EQ(Game().LobbyState().PrimaryLabel, Textos::T(primaryKey));
    EXPECT_EQ(Game().LobbyState().SupportText, Textos::T(supportKey));
}

void Breakdown::Break(const std::string& route) {
    const std::map<std::string, Reply> replies = {{"Error500", Reply::Error(500, "Falhou.")},
                                                  {"Garbage", Reply::Garbage()},
                                                  {"Drop", Reply::Drop()},
                                                  {"Stall", Reply::Stall()}};
    // The reply is captured by value because the handler runs after the map is gone. Each request
    // rewrites `stalled`, and at() throws for a parameter that the map does not name.
    server.On(route, [this, reply = replies.at(GetParam())](const ReceivedRequest&) {
        stalled = reply.stalled;
        return reply;
    });
}

// The parameter doubles as the test's name suffix, so a new one may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Each, Breakdown, ::testing::Values("Error500", "Garbage", "Drop", "Stall"),
                         [](const auto& test) { return test.param; });

}  // namespace kvr::test
