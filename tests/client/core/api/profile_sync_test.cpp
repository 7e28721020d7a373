/*
 * Runs the client's profile synchronisation against a scripted server and checks which copy is
 * left in PerfilStore, under which version, and what was uploaded. Arrange puts a copy marked
 * "local" in the store and has the server answer with one marked "remote"; Sync runs one
 * synchronisation and returns its outcome as text, and Kept tells which copy is there afterwards.
 * The store and the server outlive a single case, so calling Arrange again is what resets both
 * sides.
 */
#include "base/encoding.h"
#include "client/core/stores/perfil_store.h"
#include "platform/io/preferences.h"
#include "tests/client/core/api/api_test.h"

namespace kvr {
namespace {

using test::ProfileReadRoute;
using test::ProfileSaveRoute;
using test::Reply;
using test::ScriptedPlayer;
using ::testing::HasSubstr;

// The team doctrine tells the two copies apart: "local" and "remote".
class ProfileSync : public test::ApiTest {
protected:
    static constexpr int SyncedVersion = 4;
    static constexpr int SavedVersion = 9;

    // Leaves the store as after a synchronisation at version 4 under the given account, with an
    // edit on top if changed is set. A remoteVersion of 0 stands for a server that has no profile.
    void Arrange(const char* account, bool changed, int remoteVersion) {
        PerfilDto perfil = *PerfilStore::Atual();
        perfil.DoutrinaDeEquipe = "local";
        PerfilStore::DefinirDoServidor(perfil, account, SyncedVersion);
        if (changed) PerfilStore::Salvar();
        // Scripted before the label is switched, so that the answer to an upload carries the local
        // profile.
        server.On(ProfileSaveRoute, test::ProfileReply(SavedVersion, perfil));
        perfil.DoutrinaDeEquipe = "remote";
        server.On(ProfileReadRoute, remoteVersion ? test::ProfileReply(remoteVersion, perfil)
                                                  : test::NoProfileReply());
    }

    std::string Sync() { return Outcome(client.SincronizarPerfil(session, Success(), Failure())); }

    // Saves an edit once that many requests have been answered and the next is on its way.
    void SyncWhileEditing(int answered) {
        calls.clear();
        RoutineGroup routines;
        // Taken before the start, which may already send a request. With answered at 0 the first
        // wait is over at once; with 1 it lasts until the server has counted one more request.
        const int requests = server.Count() + answered;
        const RoutineHandle sync =
            routines.Start(client.SincronizarPerfil(session, Success(), Failure()));
        ASSERT_TRUE(StepUntil([&] { return server.Count() >= requests; }));
        PerfilStore::Salvar();
        ASSERT_TRUE(StepUntil([&] { return !sync; }));
    }

    static std::string Kept() { return PerfilStore::Atual()->DoutrinaDeEquipe; }
};

TEST_F(ProfileSync, TheSideThatChangedWins) {
    // For the same account, a server still at 4 has nothing new, so an edit is uploaded on base 4
    // and becomes version 9, while a server at 5 replaces an unedited copy. A copy from another
    // account gives way even when edited: in the last case version 2 wins over it.
    const struct {
        const char* account;
        bool changed;
        int remoteVersion;
        const char* kept;
        int version;
        std::optional<int> uploadBase;
    } cases[] = {{ScriptedPlayer, false, SyncedVersion, "local", SyncedVersion},
                 {ScriptedPlayer, false, 5, "remote", 5},
                 {ScriptedPlayer, true, SyncedVersion, "local", SavedVersion, SyncedVersion},
                 {"another", false, 0, "local", SavedVersion, 0},
                 {"another", true, 2, "remote", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        Arrange(c.account, c.changed, c.remoteVersion);
        EXPECT_EQ(Sync(), Succeeded);
        EXPECT_EQ(Kept(), c.kept);
        EXPECT_EQ(PerfilStore::ContaSincronizada(), ScriptedPlayer);
        EXPECT_EQ(PerfilStore::VersaoSincronizada(), c.version);
        EXPECT_FALSE(PerfilStore::Alterado());
        const std::string upload = R"({"baseVersion":)" + std::to_string(c.uploadBase.value_or(0)) +
                                   R"(,"profileData":")" + PerfilStore::DadosAtuais() + "\"}";
        // Without an upload the last request is the read, which has no body.
        EXPECT_EQ(server.Requests().back().body, c.uploadBase ? upload : "");
    }
}

TEST_F(ProfileSync, AConflictOverwritesNothingUntilThePlayerChooses) {
    // Choosing the server's copy comes first because it uploads nothing; the other choice leaves a
    // save request behind, and the count of 0 would fail in a round after it.
    for (const bool useThisDevice : {false, true}) {
        Arrange(ScriptedPlayer, /*changed=*/true, 6);
        EXPECT_THAT(Sync(), HasSubstr("nenhuma versão foi sobrescrita"));
        EXPECT_TRUE(client.UltimoPerfilEmConflito());
        EXPECT_EQ(Kept(), "local");
        EXPECT_EQ(server.Count(ProfileSaveRoute), 0);

        EXPECT_EQ(Outcome(client.ResolverConflitoPerfil(useThisDevice, Success(), Failure())),
                  Succeeded);
        EXPECT_FALSE(client.UltimoPerfilEmConflito() || PerfilStore::Alterado());
        EXPECT_EQ(Kept(), useThisDevice ? "local" : "remote");
    }
    EXPECT_THAT(server.Requests(ProfileSaveRoute).at(0).body, HasSubstr(R"("baseVersion":6)"));
}

TEST_F(ProfileSync, AnUnreadableLocalCopyIsReplacedByTheServers) {
    // Both sides are at version 4, where a readable copy would be kept, so "remote" shows that the
    // damage was noticed.
    Arrange(ScriptedPlayer, /*changed=*/false, SyncedVersion);
    Preferences::SetString("kvr.perfil", "damaged!");
    PerfilStore::Reset();
    EXPECT_EQ(Sync(), Succeeded);
    EXPECT_EQ(Kept(), "remote");
    EXPECT_EQ(server.Count(ProfileSaveRoute), 0);
}

TEST_F(ProfileSync, AnEditMadeMeanwhileIsNotLost) {
    // Unedited and from another account, this copy would give way to version 2; the edit made
    // during the read prevents that.
    Arrange("another", /*changed=*/false, 2);
    SyncWhileEditing(0);
    EXPECT_THAT(calls, testing::ElementsAre(HasSubstr("editada enquanto")));
    EXPECT_EQ(Kept(), "local");

    Arrange(ScriptedPlayer, /*changed=*/true, SyncedVersion);
    SyncWhileEditing(1);
    EXPECT_THAT(calls, testing::ElementsAre(Succeeded));
    EXPECT_TRUE(PerfilStore::Alterado());
}

TEST_F(ProfileSync, ADoubtfulAnswerChangesNothing) {
    Arrange(ScriptedPlayer, /*changed=*/false, 5);
    // This decodes well but holds one byte more than the real profile data, so it has to fail the
    // integrity check.
    Bytes padded = FromBase64(PerfilStore::DadosAtuais()).value();
    padded.push_back(0);
    const std::pair<std::string, const char*> cases[] = {
        {R"({"version":5})", "incompleta"},
        {R"({"version":5,"profileData":"?"})", "Base64"},
        {R"({"version":5,"profileData":""})", "integridade"},
        {R"({"version":5,"profileData":")" + ToBase64(padded) + "\"}", "integridade"}};
    for (const auto& [body, text] : cases) {
        server.On(ProfileReadRoute, Reply::Ok(body));
        EXPECT_THAT(Sync(), HasSubstr(text));
        EXPECT_EQ(Kept(), "local");
    }

    Arrange(ScriptedPlayer, /*changed=*/true, SyncedVersion);
    // Set after Arrange, which scripts the same route. The answer names version 4, the base of the
    // upload itself, so the edit is not confirmed and must stay marked as changed.
    server.On(ProfileSaveRoute, test::ProfileReply(SyncedVersion, {}));
    EXPECT_EQ(Sync(), "Confirmação de perfil incompleta.");
    EXPECT_TRUE(PerfilStore::Alterado());
}

}  // namespace
}  // namespace kvr
