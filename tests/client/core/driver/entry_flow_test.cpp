// From a confirmed search to the first segment, whatever the server answers.

#include <algorithm>
#include <cstdlib>

#include "client/core/stores/perfil_store.h"
#include "sim/content/hero_roster.h"
#include "tests/client/core/driver/flow_test.h"

namespace kvr::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Falha = FalhaDeEntradaPartida;

class EntryFlow : public FlowTest {
protected:
    EntryFlow() { Launch(); }

    void Search() {
        Game().ConfirmarBusca(ModoPartida::Casual);
        Settle();
    }

    bool ReachesMatch() {
        return StepUntil([&] { return !Game().EmMenu(); });
    }
};

TEST_F(EntryFlow, WithoutAServerTheSearchFailsForGood) {
    // The game is launched again to start with this address. Spaces and a slash do not count as
    // one: the lobby still opens as usual, and only the search fails, without offering a retry.
    setenv("KVR_SERVER_URL", " / ", 1);
    Launch();
    ExpectLobby("menu.buscar", "menu.automatico");
    Search();
    EXPECT_EQ(EntryFailure(), Falha::Configuracao);
    EXPECT_FALSE(Game().EntryOverlay().PodeTentarNovamente());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("não configurado")));
}

TEST_F(EntryFlow, EachRefusalEndsInItsFailure) {
    const auto refusal = [](int status) { return Reply::Error(status, "x"); };
    // The number of requests shows how a refusal is treated. A 401 from the profile or the queue
    // is tried once more, a 409 or 429 while polling twice more, and the others end the entry at
    // once. A bare "ready" counts as a queue failure, just like an unknown state.
    const struct {
        std::string route;
        Reply reply;
        int requests;
        Falha failure;
        bool retry;
    } cases[] = {
        {ProfileReadRoute, refusal(401), 2, Falha::Conexao, true},
        {ProfileReadRoute, refusal(404), 1, Falha::Conexao, true},
        {JoinRoute, refusal(401), 2, Falha::Fila, true},
        {JoinRoute, refusal(404), 1, Falha::Fila, true},
        {JoinRoute, refusal(409), 1, Falha::Fila, true},
        {JoinRoute, refusal(410), 1, Falha::Fila, true},
        {JoinRoute, refusal(429), 1, Falha::Capacidade, true},
        {StatusRoute, refusal(409), 3, Falha::Conexao, true},
        {StatusRoute, refusal(429), 3, Falha::Conexao, true},
        {StatusRoute, StatusReply("ready"), 1, Falha::Fila, true},
        {StatusRoute, StatusReply("dancing"), 1, Falha::Fila, true},
        {SegmentRoute(0), refusal(409), 1, Falha::Replay, false},
    };
    for (const auto& [route, reply, requests, failure, retry] : cases) {
        SCOPED_TRACE(route + " " + std::to_string(reply.status) + " " + reply.body);
        // Undoes the route broken by the previous case. Requests keep adding up, though, hence the
        // count taken before the search.
        ScriptHealthyServer();
        server.On(route, reply);
        const int before = server.Count(route);
        Search();
        EXPECT_EQ(EntryFailure(), failure);
        EXPECT_EQ(Game().EntryOverlay().PodeTentarNovamente(), retry);
        EXPECT_EQ(server.Count(route) - before, requests);
        Game().TratarAcaoDaEntrada(AcaoDeEntradaPartida::Voltar);
        ExpectLobby("menu.buscar", "menu.automatico");
    }
}

TEST_P(Breakdown, EachStepOfTheEntryEndsInItsFailure) {
    Launch();
    // The receipt comes with the answer to the join request, so a breakdown up to that step leaves
    // none. From the polling on it is kept, and a retry can resume the match with it.
    const struct {
        std::string route;
        Falha failure;
        bool keepsReceipt;
    } steps[] = {{ProfileReadRoute, Falha::Conexao, false},
                 {JoinRoute, Falha::Fila, false},
                 {StatusRoute, Falha::Conexao, true},
                 {SegmentRoute(0), Falha::Replay, true}};
    for (const auto& [route, failure, keepsReceipt] : steps) {
        SCOPED_TRACE(route);
        ScriptHealthyServer();
        Break(route);
        Game().ConfirmarBusca(ModoPartida::Casual);
        Settle();
        EXPECT_EQ(EntryFailure(), failure);
        EXPECT_EQ(Game().HeldReceipt().has_value(), keepsReceipt);
        Game().VoltarAoLobby();
    }
}

TEST_F(EntryFlow, AFirstSegmentThatIsNoReplayFailsItsIntegrity) {
    // The packing is sound and only the content is wrong, so this ends in Integridade, whereas a
    // refused segment ends in Replay.
    server.On(SegmentRoute(0), PackedReply(AsBytes("no replay")));
    Search();
    EXPECT_EQ(EntryFailure(), Falha::Integridade);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("replay de desafio inválido")));
}

TEST_F(EntryFlow, ItOutlastsOneRefusalOfEachKindAndScatteredFailures) {
    const Reply down = Reply::Error(500, "x");
    server.OnEach(JoinRoute, {Reply::Error(401, "x"), ReceiptReply()});
    // Three polls failing in a row would end the entry. Here a good answer follows each pair of
    // failures, so the four do not add up. The 410 then sends the client to the active match,
    // whose renewed token it uses from there on.
    server.OnEach(StatusRoute, {down, down, StatusReply("waiting"), down, down,
                                StatusReply("preparing"), Reply::Error(410, "x"), ReadyReply()});
    server.On(ActiveRoute, ActiveReply("renewed-token"));
    EnterMatch();
    EXPECT_EQ(server.Requests(SegmentRoute(0)).at(0).headers["Authorization"],
              "Bearer renewed-token");
    EXPECT_EQ(server.Requests(JoinRoute)[0].body, server.Requests(JoinRoute)[1].body);
}

TEST_F(EntryFlow, ARefusedReceiptIsLookedUpOnce) {
    for (const int status : {401, 404, 410}) {
        server.On(StatusRoute, Reply::Error(status, "x"));
        // Even an active match found by the lookup ends in the lobby, because its status is
        // refused again and no second lookup follows.
        for (const Reply& active : {NoActiveReply(), InterruptedReply(), ActiveReply()}) {
            server.On(ActiveRoute, active);
            Search();
            ExpectLobby("menu.buscar", "match.interrupted");
        }
    }

    // Polling is still refused with 410 from the last round, so the lookup alone decides how these
    // searches end.
    server.On(ActiveRoute, CompletedReply());
    Search();
    ASSERT_TRUE(Game().RemoteResult());
    EXPECT_EQ(Game().RemoteResult()->matchId, "m1");
    ExpectLobby("menu.buscar", "menu.automatico");  // the last entry's notice is gone

    server.On(ActiveRoute, Reply::Error(500, "x"));
    Search();
    EXPECT_EQ(EntryFailure(), Falha::Conexao);
}

// A cancelled search leaves the lobby ready for another, unless the server made the match before it
// heard of the cancellation, or cannot say whether it did: then the lobby returns to that match.
TEST_F(EntryFlow, ACancelledSearchKeepsTheReceiptOnlyOfAMatchTheServerReports) {
    const struct {
        const char* what;
        Reply active;
        bool kept;
    } cases[] = {{"still waiting", NoActiveReply(), false},
                 {"made meanwhile", ActiveReply(), true},
                 {"not known", Reply::Error(500, "x"), true}};
    for (const auto& [what, active, kept] : cases) {
        SCOPED_TRACE(what);
        ScriptHealthyServer();
        server.On(StatusRoute, StatusReply("waiting"));
        const int joins = server.Count(JoinRoute);
        const int cancels = server.Count(CancelRoute);
        Game().ConfirmarBusca(ModoPartida::Casual);
        // Ignored while the first search runs: only one join request is expected below.
        Game().ConfirmarBusca(ModoPartida::Ranqueada);
        // Gives the search time to join and poll, so that the back key has a place in the queue to
        // cancel.
        StepSeconds(3);
        server.On(ActiveRoute, active);
        EXPECT_TRUE(Game().TratarVoltarDoSistema());
        Settle();
        EXPECT_EQ(server.Count(JoinRoute) - joins, 1);
        EXPECT_EQ(server.Count(CancelRoute) - cancels, 1);
        EXPECT_EQ(Game().HeldReceipt().has_value(), kept);
        if (!kept) {
            ExpectLobby("menu.buscar", "menu.automatico");
            continue;
        }
        ExpectLobby("menu.retornar", "menu.partidaAtiva");
        // In the last case the lookup still fails with 500 and polling still says "waiting", so
        // both routes have to change before the lobby can return to the match.
        server.On(ActiveRoute, ActiveReply());
        server.On(StatusRoute, ReadyReply());
        Game().TratarAcaoDoLobby(LobbyMenuAction::Primary);
        EXPECT_TRUE(ReachesMatch());
        Game().VoltarAoLobby();
    }
}

TEST_F(EntryFlow, ARetryResumesTheSameMatchEvenAfterTheBackKey) {
    server.On(StatusRoute, Reply::Error(500, "x"));
    Search();
    // Unlike during a search, the back key cancels nothing here: the entry has already failed, and
    // its receipt has to stay for the retry.
    Game().TratarVoltarDoSistema();

    server.On(StatusRoute, ReadyReply());
    server.On(ActiveRoute, ActiveReply());
    Game().TratarAcaoDaEntrada(AcaoDeEntradaPartida::TentarNovamente);
    EXPECT_TRUE(ReachesMatch());
    EXPECT_EQ(server.Count(JoinRoute), 1);
    EXPECT_EQ(server.Count(CancelRoute), 0);
}

TEST_F(EntryFlow, ALockedOperatorIsNotSentToTheQueue) {
    const auto roster = HeroRoster::For(HeroRole::Top);
    // Edits the live profile, not a copy. The second operator in the roster is not unlocked, so
    // the first is sent in its place.
    PerfilStore::Atual()->Rota("Top")->Operador = roster[1].Id;
    EnterMatch();
    const std::string sent = server.Requests(JoinRoute).at(0).body;
    EXPECT_THAT(sent, HasSubstr(roster[0].Id));
    EXPECT_THAT(sent, ::testing::Not(HasSubstr(roster[1].Id)));
}

// The accepted challenge brings its own token, so polls sent with it can be told apart from those
// of an ordinary search, which use the same route.
class Challenge : public EntryFlow {
protected:
    Challenge() {
        server.On("POST /api/social/challenges/c1/response",
                  Reply::Ok(R"({"challengeId":"c1","match":)"
                            R"({"playerId":"p","accessToken":"challenge-token"}})"));
    }

    void Accept() { Game().TratarAcaoAmigos({.Tipo = TipoAcaoAmigos::AceitarDesafio, .Id = "c1"}); }

    int ChallengePolls() const {
        return static_cast<int>(std::ranges::count_if(server.Requests(StatusRoute), [](auto poll) {
            return poll.headers["Authorization"] == "Bearer challenge-token";
        }));
    }
};

TEST_F(Challenge, AcceptingEntersItsMatch) {
    Accept();
    EXPECT_TRUE(ReachesMatch());
    EXPECT_EQ(Game().EntryOverlay().Modo(), ModoPartida::Desafio);
    EXPECT_EQ(ChallengePolls(), 1);
}

TEST_F(Challenge, ItStartsNoSecondMatch) {
    Accept();
    EnterMatch();  // begun before the answer arrives
    // An unchanged serial after the second Accept means that the game went back to the match
    // already running instead of loading another. No poll with the challenge's token may have been
    // sent either.
    const std::uint64_t watched = Game().Playback()->Serial();

    Game().RecolherPartida();
    Accept();
    EXPECT_TRUE(ReachesMatch());
    EXPECT_EQ(Game().Playback()->Serial(), watched);
    EXPECT_EQ(ChallengePolls(), 0);
}

}  // namespace
}  // namespace kvr::test
