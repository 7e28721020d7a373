// What every operation sends, and how it ends for each kind of answer.

#include "base/encoding.h"
#include "base/error.h"
#include "client/core/stores/progression_system.h"
#include "platform/app/time.h"
#include "tests/client/core/api/api_test.h"

namespace kvr {
namespace {

using test::Reply;
using ::testing::StartsWith;

// One row of the table that the tests below run through: how to start an operation, the request it
// must send and the texts it must end in. The defaults suit the social operations, so those rows
// state only what differs.
struct Operation {
    // A function and not a routine, because each operation is started several times, once for
    // every answer tried.
    std::function<Routine()> start;
    std::string route;
    std::string query;
    std::string body;
    std::string token = "session-token";
    std::string answer = "{}";
    std::string whenEmpty = "Resposta social incompleta.";
    // Takes the text for an empty answer unless a row says otherwise. This works because whenEmpty
    // is declared, and so initialised, before it.
    std::string whenGarbage = whenEmpty;
};

class Operations : public test::ApiTest {
protected:
    // The operations on the account, which are given the session. Two other tests rely on the
    // order: reading the profile comes first and the hire last.
    std::vector<Operation> AccountOperations() {
        const std::string profile = R"({"version":3,"profileData":"QQ=="})";
        return {
            {.start = [this] { return client.ObterPerfil(session, Success(), Failure()); },
             .route = "GET /api/profile",
             .answer = profile,
             .whenEmpty = "Resposta de perfil incompleta."},
            {.start =
                 [this] { return client.SalvarPerfil(session, 2, "QQ==", Success(), Failure()); },
             .route = "PUT /api/profile",
             .body = R"({"baseVersion":2,"profileData":"QQ=="})",
             .answer = profile,
             .whenEmpty = "Confirmação de perfil incompleta."},
            {.start =
                 [this] { return client.ComprarOperador(session, "op", Success(), Failure()); },
             .route = "POST /api/progression/operator",
             .body = R"({"operatorId":"op"})",
             .answer = R"({"accountLevel":1})",
             .whenEmpty = "Resposta de progressão incompleta."},
        };
    }

    std::vector<Operation> MatchOperations() {
        // Makes the start function for a mode. The team holds a line break and a quotation mark,
        // so the expected bodies also prove that text is escaped in JSON. The mode decides the
        // route: training has its own and ranked uses the general one.
        const auto join = [this](const char* mode) {
            return [this, mode] {
                return client.Entrar(session, "a\n\"b", mode, Success(), Failure());
            };
        };
        // The polls, the replay segment and the result carry the receipt's token instead of the
        // session's. Status and result tell an empty answer from an unreadable one, so these rows
        // give both texts.
        return {
            {.start = join("training"),
             .route = "POST /api/match/training",
             .body = R"({"teamBuild":"a\n\"b","mode":"training"})",
             .answer = R"({"accessToken":"t"})",
             .whenEmpty = "Resposta de ingresso incompleta."},
            {.start = join("ranked"),
             .route = "POST /api/match/join",
             .body = R"({"teamBuild":"a\n\"b","mode":"ranked"})",
             .answer = R"({"accessToken":"t"})",
             .whenEmpty = "Resposta de ingresso incompleta."},
            {.start =
                 [this] { return client.ConsultarPartidaAtiva(session, Success(), Failure()); },
             .route = "GET /api/match/active",
             .whenEmpty = "Recibo da partida ativa incompleto."},
            {.start = [this] { return Poll(); },
             .route = StatusRoute,
             .query = "?playerId=p%261",
             .token = "receipt-token",
             .answer = R"({"status":"waiting"})",
             .whenEmpty = "Resposta de status incompleta.",
             .whenGarbage = "Resposta de status inválida."},
            {.start =
                 [this] { return client.BaixarSegmento(ready, receipt, 12, Success(), Failure()); },
             .route = SegmentRoute,
             .query = "?playerId=p%261",
             .token = "receipt-token",
             .answer = std::string(AsText(Gzip(AsBytes("segment")))),
             .whenEmpty = "Segmento comprimido inválido: "},
            {.start =
                 [this] { return client.ObterResultado(ready, receipt, Success(), Failure()); },
             .route = "GET /api/match/m?1/result",
             .query = "?playerId=p%261",
             .token = "receipt-token",
             .answer = R"({"matchId":"m","result":"draw"})",
             .whenEmpty = "Resultado autoritativo incompleto.",
             .whenGarbage = "Resposta de resultado inválida."},
        };
    }

    // These calls are given no session, yet must send the session's token. Names with an accent, a
    // space or a "#" test the query's encoding: "Zé A" becomes Z%C3%A9%20A. Ids such as "r?" test
    // the path, where a bare question mark would begin a query. A report needs nothing from the
    // answer, so even an empty or unreadable one counts as success.
    std::vector<Operation> SocialOperations() {
        const auto ok = Success();
        const auto failed = Failure();
        // The lambdas copy both callbacks, because they run after this function has returned.
        return {
            {.start = [=, this] { return client.ObterTemporada(ok, failed); },
             .route = "GET /api/season",
             .query = "?limit=50"},
            {.start = [=, this] { return client.ObterSocial(ok, failed); },
             .route = "GET /api/social"},
            {.start = [=, this] { return client.BuscarJogador("Zé A", "#1", ok, failed); },
             .route = "GET /api/social/search",
             .query = "?codename=Z%C3%A9%20A&code=%231"},
            {.start =
                 [=, this] { return client.AtualizarPerfilSocial("Zé", true, "away", ok, failed); },
             .route = "PUT /api/social/profile",
             .body = R"({"codename":"Zé","hidePresence":true,"presence":"away"})"},
            {.start = [=, this] { return client.EnviarSolicitacao("Zé", "C", ok, failed); },
             .route = "POST /api/social/friend-request",
             .body = R"({"codename":"Zé","code":"C"})"},
            {.start = [=, this] { return client.ResponderSolicitacao("r?", false, ok, failed); },
             .route = "POST /api/social/friend-request/r?/response",
             .body = R"({"accept":false})"},
            {.start = [=, this] { return client.RemoverAmigo("a?", ok, failed); },
             .route = "DELETE /api/social/friend/a?"},
            {.start = [=, this] { return client.Bloquear("a", ok, failed); },
             .route = "POST /api/social/block",
             .body = R"({"accountId":"a"})"},
            {.start = [=, this] { return client.Denunciar("a", "why", ok, failed); },
             .route = "POST /api/social/report",
             .body = R"({"accountId":"a","reason":"why"})",
             .whenEmpty = Succeeded},
            {.start = [=, this] { return client.CriarDesafio("a", "team", true, ok, failed); },
             .route = "POST /api/social/challenges",
             .body = R"({"accountId":"a","teamBuild":"team","laboratory":true})"},
            {.start = [=, this] { return client.ResponderDesafio("c?", true, "team", ok, failed); },
             .route = "POST /api/social/challenges/c?/response",
             .body = R"({"accept":true,"teamBuild":"team"})"},
        };
    }

    std::vector<Operation> All() {
        std::vector<Operation> all;
        // The account's group goes first, so that all[0] is the reading of the profile, which the
        // test of the flags uses.
        for (const auto& group : {AccountOperations(), MatchOperations(), SocialOperations()}) {
            all.insert(all.end(), group.begin(), group.end());
        }
        return all;
    }

    // Sets the route's reply anew and then runs the operation, so one operation can meet several
    // answers in turn.
    std::string Answered(const Operation& operation, const Reply& reply) {
        server.On(operation.route, reply);
        return Outcome(operation.start());
    }

    Routine Poll() { return client.Consultar(receipt, Success(), Failure()); }

    static constexpr const char* StatusRoute = "GET /api/match/status";
    static constexpr const char* SegmentRoute = "GET /api/match/m?1/replay/12";

    // The ids hold characters with a meaning in an address: "p&1" must arrive as p%261 in the
    // query, and "m?1" must stay within the path.
    const api::Receipt receipt{.playerId = "p&1", .accessToken = "receipt-token"};
    const api::Status ready{.matchId = "m?1"};
};

TEST_F(Operations, EachSendsItsRequestAndAcceptsASoundAnswer) {
    for (const Operation& operation : All()) {
        SCOPED_TRACE(operation.route);
        EXPECT_EQ(Answered(operation, Reply::Ok(operation.answer)), Succeeded);
        // A copy that is not const, because reading a header with [] adds an empty entry when it
        // is missing. That is how an absent Content-Type compares equal to "".
        test::ReceivedRequest request = server.Requests().back();
        // Without a question mark, find gives npos; the smaller of it and the length makes the
        // substring empty, as the row's query is then.
        const std::size_t query = std::min(request.target.find('?'), request.target.size());
        EXPECT_EQ(request.target.substr(query), operation.query);
        EXPECT_EQ(request.body, operation.body);
        EXPECT_EQ(request.headers["Authorization"], "Bearer " + operation.token);
        EXPECT_EQ(request.headers["Content-Type"], request.body.empty() ? "" : "application/json");
    }
    // All the operations that had to get a session for themselves share a single one.
    EXPECT_EQ(server.Count(test::SessionRoute), 1);
}

TEST_F(Operations, EachEndsInItsOwnTextForABadAnswer) {
    for (const Operation& operation : All()) {
        SCOPED_TRACE(operation.route);
        // Only the start is compared, because some texts go on with a detail, as the one for a bad
        // segment does after its colon.
        EXPECT_THAT(Answered(operation, Reply::Ok()), StartsWith(operation.whenEmpty));
        EXPECT_THAT(Answered(operation, Reply::Garbage()), StartsWith(operation.whenGarbage));
        // The server's own sentence is passed on as it is; when that is empty, the status code
        // takes its place.
        EXPECT_EQ(Answered(operation, Reply::Error(500, "Manutenção.")), "Manutenção.");
        EXPECT_EQ(Answered(operation, Reply::Error(503, "")), "HTTP 503");
    }
}

TEST_F(Operations, FlagsDescribeTheLastRequestOfTheirKind) {
    // Joins the names of the flags that are set. Comparing the whole text also shows that no other
    // flag is on, and an empty text means that none is.
    const auto flags = [&] {
        const std::pair<bool, const char*> all[] = {
            {client.UltimoPerfilNaoAutorizado(), "profile401 "},
            {client.UltimoPerfilEmConflito(), "profile409 "},
            {client.UltimaCompraNaoAutorizada(), "hire401 "},
            {client.UltimoIngressoNaoAutorizado(), "join401 "},
            {client.UltimoIngressoSemCapacidade(), "join429 "},
            {client.UltimoSegmentoAindaNaoLiberado(), "unreleased "},
            {client.UltimaPartidaRequerRecuperacao(), "recover "}};
        std::string set;
        for (const auto& [on, name] : all) set += on ? name : "";
        return set;
    };
    // Which flag each refusal must raise. The 500 for a status poll is there for contrast: an
    // ordinary server error raises none of them.
    const std::map<std::pair<std::string, int>, std::string> expected = {
        {{"GET /api/profile", 401}, "profile401 "},
        {{"PUT /api/profile", 401}, "profile401 "},
        {{"PUT /api/profile", 409}, "profile409 "},
        {{"POST /api/progression/operator", 401}, "hire401 "},
        {{"POST /api/match/join", 401}, "join401 "},
        {{"POST /api/match/join", 429}, "join429 "},
        {{"GET /api/match/active", 401}, "recover "},
        {{StatusRoute, 410}, "recover "},
        {{StatusRoute, 500}, ""},
        {{SegmentRoute, 409}, "unreleased "},
        {{"GET /api/match/m?1/result", 404}, "recover "}};
    const std::vector<Operation> all = All();
    for (const auto& [request, set] : expected) {
        // Finds the row by its route, so every route in the table above must be one that All()
        // gives; the result is used without a check.
        const Operation& operation = *std::ranges::find(all, request.first, &Operation::route);
        Answered(operation, Reply::Error(request.second, "no"));
        EXPECT_EQ(flags(), set) << request.first;
        // A save clears nothing: a read always comes before it.
        const Operation& next = operation.route == "PUT /api/profile" ? all[0] : operation;
        // A sound answer of the same kind must lower the flag again, which also leaves the client
        // clear for the next case.
        Answered(next, Reply::Ok(next.answer));
        EXPECT_EQ(flags(), "") << request.first;
    }
}

TEST_F(Operations, ADroppedConnectionOrAStallIsAFailureWithoutAStatus) {
    server.On(StatusRoute, Reply::Drop());
    // The text of a dropped connection is left open: it only has to be a failure, reported once
    // and with no HTTP status, hence the 0.
    EXPECT_NE(Outcome(Poll()), Succeeded);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(client.UltimoErroPartidaHttp(), 0);

    Http::SetVirtualTimePatience(0);
    // Neither route answers now, so each operation ends by its own limit of time.
    server.On(StatusRoute, Reply::Stall());
    server.On("DELETE /api/match/queue", Reply::Stall());
    const double start = Time::Real();
    EXPECT_EQ(Outcome(Poll()), "Request timeout");
    // The poll gives up after 12 seconds of the application's clock.
    EXPECT_NEAR(Time::Real() - start, 12, 0.2);
    // Cancelling has no failure callback and counts as done even without an answer. Its limit is 8
    // seconds, so both together take 20.
    EXPECT_EQ(Outcome(client.Cancelar(receipt, Success())), Succeeded);
    EXPECT_NEAR(Time::Real() - start, 12 + 8, 0.4);
}

TEST_F(Operations, TokensNeverTravelUnsafely) {
    // An unencrypted address outside this machine: the client must refuse it before sending
    // anything.
    MatchmakingClient remote("http://192.0.2.1");
    EXPECT_EQ(Outcome(remote.AbrirSessao(Success(), Failure())), "Insecure connection not allowed");
    // The line break in the token would end its header and begin another, "X-Admin: 1", so the
    // request must fail before it is sent.
    const api::Receipt forged{.accessToken = "a\r\nX-Admin: 1"};
    EXPECT_EQ(Outcome(client.Consultar(forged, Success(), Failure())), "Invalid header");
    // Not even a session was asked for: both refusals come before any request reaches the server.
    EXPECT_EQ(server.Count(), 0);
}

TEST_F(Operations, ASegmentIsInflatedUpToALimit) {
    // Serves the content compressed and returns how the download ended; the inflated bytes go into
    // the second argument.
    const auto download = [&](const Bytes& content, Bytes& received) {
        server.On(SegmentRoute, Reply::Ok(std::string(AsText(Gzip(content)))));
        return Outcome(client.BaixarSegmento(ready, receipt, 12, Keep(received), Failure()));
    };
    Bytes received;
    // The zero in the middle shows that the data is handled as bytes with a length and not as text
    // that ends at the first zero.
    download({1, 0, 2}, received);
    EXPECT_EQ(received, (Bytes{1, 0, 2}));
    // One byte over 64 MiB, 67,108,865 in all. The repeated zeros compress to little, so the limit
    // has to act on the inflated size and not on what was received.
    EXPECT_THAT(download(Bytes((64 << 20) + 1), received),
                StartsWith("Segmento comprimido inválido"));
}

TEST_F(Operations, AStatusIsStampedOnArrivalAndOddFieldsKeepTheirDefaults) {
    // Most fields are wrong in some way: a number as text, one too large for 32 bits, a null, an
    // unknown name, a 1 in place of true, and an object where mastery is a list. None of them may
    // spoil the rest of the answer.
    server.On(StatusRoute, Reply::Ok(R"({"status":"ready","side":"2","availableTick":1e99,
        "receivedAt":-50,"reward":null,"extra":[],"completed":1,"result":{"durationTicks":90,
        "reward":{"progression":{"unlockedOperatorIds":["a",null,3,"b"],"operatorMastery":{}}}}})"));
    api::Status status;
    ASSERT_EQ(Outcome(client.Consultar(receipt, Keep(status), Failure())), Succeeded);
    // The time of arrival comes from the client's clock, whatever the server wrote, here -50.
    EXPECT_DOUBLE_EQ(status.receivedAt, Time::Real());
    EXPECT_EQ(status.side, 0);
    // A number out of range is brought to the nearest limit, unlike the text in "side", which
    // leaves the default 0.
    EXPECT_EQ(status.availableTick, INT32_MAX);
    EXPECT_FALSE(status.reward || status.completed);
    EXPECT_EQ(status.result.value().durationTicks, 90);
    // Entries that are not text are left out one by one, so "a", null, 3, "b" gives "a" and "b".
    EXPECT_THAT(status.result->reward.value().progression.value().unlockedOperatorIds,
                testing::ElementsAre("a", "b"));
}

TEST_F(Operations, OnlyARunningMatchNeedsItsToken) {
    // No match is running, so there is no receipt, although the answer names a player.
    EXPECT_FALSE(MatchmakingClient::LerPartidaAtiva(R"({"active":false,"playerId":"p"})"));
    // A completed match gives a receipt without an access token. One that is still active needs
    // the token, and the last case throws because it has none.
    EXPECT_TRUE(MatchmakingClient::LerPartidaAtiva(
        R"({"completed":true,"playerId":"p","status":"ready"})"));
    EXPECT_THROW(
        MatchmakingClient::LerPartidaAtiva(R"({"active":true,"playerId":"p","status":"ready"})"),
        DataError);
}

TEST_F(Operations, AHireIsAppliedOnlyFromAUsableSnapshot) {
    // The hire is the last of the account's operations.
    const Operation hire = AccountOperations().back();
    // An answer without the account's level is incomplete as a whole: the hire fails and the
    // fragments it names are not taken over. With the level added, the same 5 fragments are
    // applied.
    EXPECT_EQ(Answered(hire, Reply::Ok(R"({"fragments":5})")), hire.whenEmpty);
    EXPECT_EQ(ProgressionSystem::GetStats().Fragments, 0);
    Answered(hire, Reply::Ok(R"({"fragments":5,"accountLevel":2})"));
    EXPECT_EQ(ProgressionSystem::GetStats().Fragments, 5);
}

}  // namespace
}  // namespace kvr
