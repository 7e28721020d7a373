/*
 * Opens, reuses, resumes and deletes a guest session through the client and checks the requests a
 * scripted server receives. Open and Delete run one flow to its end and return its outcome as
 * text, so that a test compares either Succeeded or the failure message. An open session stays
 * with the client between calls, which is why request counts, more than outcomes, show whether a
 * later call reused it.
 */
#include <ctime>

#include "base/text.h"
#include "client/core/stores/conta_local_store.h"
#include "client/core/stores/progression_system.h"
#include "client/ui-toolkit/text/textos.h"
#include "platform/app/time.h"
#include "platform/io/files.h"
#include "tests/client/core/api/api_test.h"

namespace kvr {
namespace {

using test::Reply;
using test::SessionRoute;
using ::testing::HasSubstr;

class GuestSession : public test::ApiTest {
protected:
    std::string Open() { return Outcome(client.AbrirSessao(Success(), Failure())); }
    std::string Delete() { return Outcome(client.ExcluirConta(Success(), Failure())); }

    void BreakSecureStore() {
        WriteFileAtomically(dataFolder / "credentials/store", AsBytes("damaged"));
    }

    static constexpr const char* DeletionRoute = "POST /api/account/deletion";
};

TEST_F(GuestSession, IsReusedUntilInvalidatedAndThenResumed) {
    server.On(SessionRoute, test::SessionReply("session-token", 70));
    EXPECT_EQ(Open(), Succeeded);
    EXPECT_EQ(ProgressionSystem::GetStats().Fragments, 70);
    // A session with another token is not the current one, so this drops nothing and the next
    // opening makes no request. Three openings thus end in two requests.
    client.InvalidarSessao({.accessToken = "another"});
    EXPECT_EQ(Open(), Succeeded);
    client.InvalidarSessao(session);
    EXPECT_EQ(Open(), Succeeded);

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].body,
              R"({"resumeToken":"","termsVersion":"2026-10-08","ageBand":"adult"})");
    EXPECT_FALSE(requests[0].headers.contains("Authorization"));
    EXPECT_THAT(requests[1].body, HasSubstr(test::ScriptedResumeToken));
    const Bytes preferences = ReadFile(dataFolder / "preferences.json").value();
    EXPECT_FALSE(Contains(AsText(preferences), test::ScriptedResumeToken));
}

TEST_F(GuestSession, OverlappingOpeningsMakeOneAccountEvenIfTheFirstIsAbandoned) {
    RoutineGroup flows;
    flows.Start(client.AbrirSessao(nullptr, nullptr));
    EXPECT_EQ(Open(), Succeeded);
    EXPECT_EQ(server.Count(), 1);

    client.InvalidarSessao(session);
    // Stopped straight after its start; the next opening must still succeed and not hang on it.
    flows.Start(client.AbrirSessao(nullptr, nullptr)).Stop();
    EXPECT_EQ(Open(), Succeeded);
}

TEST_F(GuestSession, IsValidUntilAMinuteBeforeItExpires) {
    const auto validFor = [&](int seconds) {
        // Cutting to whole seconds takes up to one from the time left: at 1000.9, adding 61 gives
        // 1061, only 60.1 away. Adding 62 leaves more than 61, clear of the limit of 60.
        const std::time_t moment = Time::UnixMilliseconds() / 1000 + seconds;
        char text[32];
        std::strftime(text, sizeof text, "%FT%T+00:00", std::gmtime(&moment));
        api::Session expiring = session;
        expiring.expiresAt = text;
        return MatchmakingClient::SessaoValida(expiring);
    };
    EXPECT_FALSE(validFor(59));
    EXPECT_TRUE(validFor(62));
    EXPECT_FALSE(MatchmakingClient::SessaoValida(session)) << "no expiry";
}

TEST_F(GuestSession, NothingIsSentWithoutConsentOrACredentialToResume) {
    EXPECT_EQ(Outcome(client.RetomarSessaoExistente(Success(), Failure())),
              Textos::T("menu.credencialIndisponivel"));
    EXPECT_THAT(Delete(), HasSubstr("Use o código salvo"));
    // Withdrawn last, so that the two refusals above come from the missing credential and not from
    // missing consent.
    PrivacyStore::Forget();
    EXPECT_THAT(Outcome(client.ObterSocial(Success(), Failure())), HasSubstr("aceite os termos"));
    EXPECT_EQ(server.Count(), 0);
}

TEST_F(GuestSession, ResumingAlwaysAsksTheServer) {
    // Leaves a valid session, which a further Open would reuse.
    Open();
    EXPECT_EQ(Outcome(client.RetomarSessaoExistente(Success(), Failure())), Succeeded);
    EXPECT_EQ(server.Count(), 2);
}

TEST_F(GuestSession, ABadAnswerKeepsTheStoredCredential) {
    ContaLocalStore::DefinirCredencialServidor("mine");
    // The third answer lacks the progression and the fourth the resume token. Being incomplete,
    // the third must not put its "r" in place of the stored "mine".
    for (const char* body :
         {"", "<html>", R"({"playerId":"p","accessToken":"t","resumeToken":"r"})",
          R"({"playerId":"p","accessToken":"t","progression":{}})"}) {
        server.On(SessionRoute, Reply::Ok(body));
        EXPECT_EQ(Open(), "Resposta de sessão convidada incompleta.") << body;
    }
    EXPECT_EQ(ContaLocalStore::CredencialServidor(), "mine");
    EXPECT_FALSE(client.UltimaFalhaDeCredencial());
}

TEST_F(GuestSession, IsNotUsedWhileTheSecureStoreFails) {
    // The store breaks while the request is being answered: it is still readable when the opening
    // starts and fails when the new credential is to be saved. The second opening already fails on
    // reading it and sends nothing, so the count stays at 1.
    server.On(SessionRoute, [this](const test::ReceivedRequest&) {
        BreakSecureStore();
        return test::SessionReply();
    });
    EXPECT_EQ(Open(), "Não foi possível proteger a credencial desta conta.");
    EXPECT_EQ(Open(), "Não foi possível acessar a credencial segura desta conta.");
    EXPECT_TRUE(client.UltimaFalhaDeCredencial());
    EXPECT_EQ(server.Count(), 1);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("[conta] Falha ao proteger"),
                                                   HasSubstr("[conta] Falha ao abrir")));
    EXPECT_FALSE(Contains(Join(logLines, "\n"), test::ScriptedResumeToken));
}

TEST_F(GuestSession, OnlyASuccessConfirmsADeletion) {
    Open();
    server.On("GET /elsewhere", Reply::Ok());
    // The redirect leads to a route that answers with success. A client that followed it would
    // take the deletion as confirmed, so the 302 itself has to be the failure.
    server.OnEach(DeletionRoute, {{.status = 302, .location = "/elsewhere"}, Reply::Ok()});
    EXPECT_EQ(Delete(), "HTTP 302");
    EXPECT_FALSE(PrivacyStore::DeletionPending());
    EXPECT_EQ(Delete(), Succeeded);
    EXPECT_TRUE(PrivacyStore::DeletionPending());

    const test::ReceivedRequest request = server.Requests(DeletionRoute).back();
    EXPECT_EQ(request.body,
              R"({"code":"F78519C2BED82416145CAF4399DD316983B3FF515EE9D249C65D7B8F29C166BB",)"
              R"("confirm":true})");
    EXPECT_FALSE(request.headers.contains("Authorization"));
    // The deletion ends the session, so this opening asks the server again.
    Open();
    EXPECT_EQ(server.Count(SessionRoute), 2);
}

}  // namespace
}  // namespace kvr
