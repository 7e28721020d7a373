// A streamed match: its live clock, its segments, and the result that pays for it.

#include "client/ui-toolkit/text/textos.h"
#include "tests/client/core/driver/flow_test.h"

namespace kvr::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Follows a streamed match against a scripted server, from its entry through the segments to the
// result, and checks when the reward is paid. Fragments reads the player's balance, which tells a
// reward that was paid from one merely announced. The tests script segment, status, result and
// active-match replies by route before the step that meets them, and Watch then plays a whole
// match to its verdict. The Breakdown tests let one route fail, and then restore the server and
// expect the match to be paid after all.
int Fragments() {
    return ProgressionSystem::GetStats().Fragments;
}

class Stream : public FlowTest {
protected:
    // To the reward, the result's failure or the menus.
    void Watch() {
        Launch();
        EnterMatch();
        Settle();
        AwaitVerdict();
    }

    void ExpectUnconfirmed() {
        EXPECT_EQ(Game().ResultFailure(), Textos::T("resultado.retryMessage"));
        EXPECT_FALSE(Game().Reward());
        EXPECT_EQ(Fragments(), 0);
    }
};

TEST_F(Stream, PlaybackFollowsRealTimeAndFetchesJustAhead) {
    Launch();
    EnterMatch();
    const ReplayPlayback& playback = *Game().Playback();
    Step();
    const int start = playback.Tick();
    EXPECT_LT(start, 20);

    StepSeconds(2);
    // Playback runs at 30 ticks a second, so two seconds make 60; the margin of 4 allows for
    // frames that fall between ticks.
    EXPECT_NEAR(playback.Tick(), start + 60, 4);
    EXPECT_EQ(server.Count(SegmentRoute(1)), 0);
    StepSeconds(2);
    EXPECT_EQ(playback.AvailableUntilTick(), 300);

    Game().RecolherPartida();
    StepSeconds(10);
    const int requests = server.Count();
    Game().TratarAcaoDoLobby(LobbyMenuAction::Primary);
    EXPECT_FALSE(Game().EmMenu());
    // The clock went on while the match was put away: 2 + 2 + 10 seconds at 30 ticks make 420.
    // Returning takes up the loaded match again, without a request.
    EXPECT_NEAR(playback.Tick(), start + 14 * 30, 10);
    EXPECT_EQ(server.Count(), requests);
}

TEST_F(Stream, UnreleasedSegmentsAndFourFailuresInARowAreWaitedOut) {
    // Four errors stay one short of the five requests after which ALostStreamIsResumedFromTheLobby
    // loses its stream. Twenty 409 replies go far beyond that, so an unreleased segment cannot
    // count as a failure.
    std::vector<Reply> replies(4, Reply::Error(500, "x"));
    replies.insert(replies.end(), 20, Reply::Error(409, "x"));
    replies.insert(replies.end(), 4, Reply::Error(429, "x"));
    replies.push_back(SegmentReply(1));
    server.OnEach(SegmentRoute(1), replies);
    Watch();
    ASSERT_TRUE(Game().Reward());
    EXPECT_EQ(Game().Reward()->Fragments, RewardFragments);
    EXPECT_EQ(Fragments(), RewardFragments);
    EXPECT_EQ(server.Count(ResultRoute), 1);
}

TEST_P(Breakdown, ALostStreamIsResumedFromTheLobby) {
    Launch();
    // Broken only after the launch, so that the lobby is reached as usual and the stream alone
    // fails.
    Break(SegmentRoute(1));
    Game().ConfirmarBusca(ModoPartida::Casual);
    Settle();
    EXPECT_EQ(server.Count(SegmentRoute(1)), 5);
    ExpectLobby("menu.retornar", "match.connectionLost");
    EXPECT_EQ(Game().LoadedMatch(), nullptr);

    ScriptHealthyServer();
    server.On(ActiveRoute, ActiveReply());
    Game().TratarAcaoDoLobby(LobbyMenuAction::Primary);
    Settle();
    AwaitVerdict();
    EXPECT_EQ(Fragments(), RewardFragments);
}

TEST_F(Stream, ARefusedReceiptIsRecoveredOnce) {
    server.On(ActiveRoute, ActiveReply("renewed-token"));
    server.OnEach(SegmentRoute(1), {Reply::Error(401, "x"), SegmentReply(1)});
    // The first refusal has used up the one recovery, so this one ends the stream after a single
    // request, with the renewed receipt still held.
    server.On(SegmentRoute(2), Reply::Error(404, "x"));
    Watch();
    ExpectLobby("menu.retornar", "match.connectionLost");
    EXPECT_EQ(server.Count(SegmentRoute(2)), 1);
    EXPECT_EQ(Game().HeldReceipt().value().accessToken, "renewed-token");
}

TEST_F(Stream, AFailedRecoveryKeepsTheReceiptUnlessTheMatchIsGone) {
    server.On(SegmentRoute(1), Reply::Error(410, "x"));
    const struct {
        Reply active;
        const char* primary;
        const char* support;
        bool showsResult;
    } cases[] = {
        {NoActiveReply(), "menu.buscar", "match.interrupted", false},
        {InterruptedReply(), "menu.buscar", "match.interrupted", false},
        {Reply::Error(500, "x"), "menu.retornar", "match.connectionLost", false},
        {ActiveReply(), "menu.retornar", "match.connectionLost", false},
        {CompletedReply(), "menu.buscar", "menu.automatico", true},
    };
    for (const auto& [active, primary, support, showsResult] : cases) {
        SCOPED_TRACE(active.body);
        // The first reply is for the launch, which must find no match; the second answers the
        // recovery that the 410 sets off.
        server.OnEach(ActiveRoute, {NoActiveReply(), active});
        // The second status names another match, so even an active match that is found cannot be
        // resumed in the fourth case.
        server.OnEach(StatusRoute, {ReadyReply(), ReadyReply("another-match")});
        Watch();
        ExpectLobby(primary, support);
        EXPECT_EQ(Game().RemoteResult().has_value(), showsResult);
    }
}

TEST_F(Stream, AnUndecodableSegmentReturnsToTheLobbyWithoutANotice) {
    server.On(SegmentRoute(2), PackedReply(AsBytes("no replay")));
    Watch();
    ExpectLobby("menu.buscar", "menu.automatico");
    // The log alone tells of the bad segment; the lobby shows its ordinary texts.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("segmento de replay inválido")));
}

TEST_F(Stream, OnlyAResultThatAgreesWithTheReplayPays) {
    // Side 1 wins this replay, so a defeat for side 1 or a victory for side 2 contradicts it. The
    // third result has the right outcome but belongs to another match.
    const struct {
        int side;
        Reply result;
    } mismatches[] = {{1, ResultReply("defeat")},
                      {2, ResultReply("victory")},
                      {1, ResultReply("victory", "another-match")}};
    for (const auto& [side, result] : mismatches) {
        server.On(StatusRoute, ReadyReply("m1", side));
        server.On(ResultRoute, result);
        Watch();
        ExpectUnconfirmed();
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("não conferem")));
    }

    // Side 2 did lose the replay, so this defeat agrees with it and is paid: the reward does not
    // depend on winning.
    server.On(StatusRoute, ReadyReply("m1", 2));
    server.On(ResultRoute, ResultReply("defeat"));
    Watch();
    EXPECT_EQ(Fragments(), RewardFragments);
}

TEST_P(Breakdown, TheResultIsAskedForFourTimesAndThenOnRequest) {
    Launch();
    Break(ResultRoute);
    EnterMatch();
    Settle();
    AwaitVerdict();
    EXPECT_EQ(server.Count(ResultRoute), 4);
    EXPECT_EQ(Game().ResultFailure(), Textos::T("resultado.retryMessage"));
    EXPECT_FALSE(Game().Reward());

    ScriptHealthyServer();
    Game().AskForResultAgain();
    AwaitVerdict();
    EXPECT_EQ(Fragments(), RewardFragments);
}

TEST_F(Stream, EveryRefusedResultRequestRecoversTheReceipt) {
    server.On(ActiveRoute, ActiveReply());
    // Each of the three refusals leads to a recovery through the active match, and the fourth
    // request gets the result.
    server.OnEach(ResultRoute, {Reply::Error(401, "x"), Reply::Error(404, "x"),
                                Reply::Error(409, "x"), ResultReply()});
    Watch();
    EXPECT_EQ(Fragments(), RewardFragments);

    server.On(ActiveRoute, NoActiveReply());
    server.On(ResultRoute, Reply::Error(410, "x"));
    Watch();
    ExpectUnconfirmed();

    // The receipt is gone by now.
    server.On(ActiveRoute, CompletedReply());
    // Without a receipt the request can only go by the active-match route. That now reports a
    // completed match, whose result arrives as the remote one and clears the failure.
    Game().AskForResultAgain();
    AwaitVerdict();
    EXPECT_TRUE(Game().RemoteResult());
    EXPECT_EQ(Game().ResultFailure(), "");
}

}  // namespace
}  // namespace kvr::test
