// The flows behind the menu screens and the build library, against a scripted server.

#include <gmock/gmock.h>

#include "client/core/stores/conta_local_store.h"
#include "client/core/stores/perfil_store.h"
#include "client/core/stores/privacy_store.h"
#include "client/ui-toolkit/text/textos.h"
#include "sim/content/hero_roster.h"
#include "tests/client/core/driver/flow_test.h"
#include "tests/client/game-harness/game_test.h"

namespace kvr::test {
namespace {

using ::testing::HasSubstr;

constexpr const char* SocialRoute = "GET /api/social";
constexpr const char* PublishRoute = "PUT /api/social/profile";
constexpr const char* HireRoute = "POST /api/progression/operator";
constexpr const char* DeletionRoute = "POST /api/account/deletion";

// The codename is pasted in without escaping, so it must hold no quotes or backslashes.
Reply SnapshotOf(const std::string& codename) {
    return Reply::Ok(R"({"self":{"accountId":"me","codename":")" + codename + R"("}})");
}

// Runs the menus of the full game against `scripted`, in place of the server that other GameTest
// tests use. The routes are set before LaunchToLobby because launching already asks for the
// session, the profile and any active match.
class MenuFlows : public GameTest {
protected:
    MenuFlows() {
        UseServer(scripted.Url());
        scripted.On(SessionRoute, SessionReply("session-token", /*fragments=*/5000));
        scripted.On(ProfileReadRoute, ProfileReply(1, {}));
        scripted.On(ActiveRoute, NoActiveReply());
        LaunchToLobby();
    }

    // Returns only once the screen's requests have ended, so a caller can check counts and texts
    // at once.
    void Open(LobbyMenuAction screen) {
        Game().TratarAcaoDoLobby(screen);
        AwaitFlows();
    }

    // Leaves the privacy screen open with deletion unlocked, so a test can press delete again
    // after a refusal.
    void DeleteAccount() {
        Open(LobbyMenuAction::Account);
        Click("account-privacy");
        Click("privacy-confirm");
        Click("privacy-delete");
        Step(2);
    }

    // Leaves the library open over the editor; a caller that wants to save again without
    // relaunching has to close both first.
    void SaveInLibrary() {
        Open(LobbyMenuAction::Squad);
        for (const char* control : {"squad-edit", "editor-library"}) Click(control);
        Step();
        Click("SaveButton");
        Step(5);
    }

    ScriptedServer scripted;
};

TEST_F(MenuFlows, FriendsAreClosedToMinors) {
    PrivacyStore::Accept(PrivacyStore::MinorBand);
    Open(LobbyMenuAction::Friends);
    EXPECT_EQ(Surface(), "privacidade");
    EXPECT_TRUE(Shows("desativados para jogadores de 16–17 anos"));
    // A count of zero shows that the game itself refuses, before the server is asked anything.
    EXPECT_EQ(scripted.Count(SocialRoute), 0);
}

// On the first visit the server holds a temporary name, so the local one is published over it. On
// the second it holds a real name, which replaces the local one without another publish: the count
// stays at 1.
TEST_F(MenuFlows, ATemporaryPublicCodenameIsReplacedAndAnyOtherAdopted) {
    ContaLocalStore::Renomear("Local");
    scripted.On(SocialRoute, SnapshotOf("KVR-0000"));
    scripted.On(PublishRoute, SnapshotOf("Local"));
    Open(LobbyMenuAction::Friends);
    EXPECT_THAT(scripted.Requests(PublishRoute).at(0).body, HasSubstr(R"("codename":"Local")"));
    EXPECT_EQ(ContaLocalStore::Atual().Codinome, "Local");

    scripted.On(SocialRoute, SnapshotOf("Remoto"));
    Open(LobbyMenuAction::Friends);
    EXPECT_EQ(ContaLocalStore::Atual().Codinome, "Remoto");
    EXPECT_EQ(scripted.Count(PublishRoute), 1);
}

// Each action is sent twice with no frame between, and one request must come of it. Counts add up
// over the whole test, so every case needs a route of its own. `reloads` tells whether the friends
// list is fetched again afterwards, measured as a difference from the count before.
TEST_F(MenuFlows, EachFriendsActionMakesItsRequestsAndASecondIsDropped) {
    using enum TipoAcaoAmigos;
    const struct {
        AcaoAmigos action;
        const char* route;
        const char* sent;
        bool reloads;
    } cases[] = {
        {{Buscar, "Ana"}, "GET /api/social/search", "codename=Ana&code=", false},
        {{Adicionar, "Ana\nA7K2"}, "POST /api/social/friend-request", R"("A7K2")", false},
        {{AceitarSolicitacao, "r"}, "POST /api/social/friend-request/r/response", "true", false},
        {{RecusarSolicitacao, "s"}, "POST /api/social/friend-request/s/response", "false", false},
        {{Remover, "a"}, "DELETE /api/social/friend/a", "", false},
        {{Bloquear, "a"}, "POST /api/social/block", R"("a")", false},
        {{Denunciar, "a"}, "POST /api/social/report", "inadequado", true},
        {{Desafiar, "a", true}, "POST /api/social/challenges", R"("laboratory":true)", true},
        {{RecusarDesafio, "c"}, "POST /api/social/challenges/c/response", "false", true},
    };
    scripted.On(SocialRoute, Reply::Ok("{}"));
    Open(LobbyMenuAction::Friends);
    for (const auto& [action, route, sent, reloads] : cases) {
        SCOPED_TRACE(route);
        scripted.On(route, Reply::Ok("{}"));
        const int loads = scripted.Count(SocialRoute);
        Game().TratarAcaoAmigos(action);
        Game().TratarAcaoAmigos(action);
        AwaitFlows();
        ASSERT_EQ(scripted.Count(route), 1);
        const ReceivedRequest request = scripted.Requests(route)[0];
        // Target and body are searched together because a search sends its terms in the query,
        // while other actions send theirs in the body.
        EXPECT_THAT(request.target + request.body, HasSubstr(sent));
        EXPECT_EQ(scripted.Count(SocialRoute) - loads, reloads ? 1 : 0);
    }

    // The loaded snapshot lists no challenges, so joining one is turned down with a message.
    Game().TratarAcaoAmigos({EntrarDesafio, "unlisted"});
    Step();
    EXPECT_TRUE(Shows("Desafio indisponível."));
}

TEST_F(MenuFlows, TheSeasonAndFriendsShowWhyTheyFailed) {
    scripted.On("GET /api/season", Reply::Error(500, "Temporada em manutenção."));
    Open(LobbyMenuAction::Season);
    EXPECT_TRUE(Shows("Temporada em manutenção."));
    // The season screen has to be left before the friends screen is opened from the lobby.
    PressKey(Key::Escape);

    scripted.On(SocialRoute, Reply::Error(429, "Devagar."));
    Open(LobbyMenuAction::Friends);
    EXPECT_TRUE(Shows("Devagar."));

    UseServer("");
    // The game is started again so that it runs without the server it was launched with.
    Launch();
    Open(LobbyMenuAction::Friends);
    EXPECT_TRUE(Shows("Servidor social não configurado."));
}

// Replies are used up in order. The first click gets 401, tries once more, gets 401 and gives up:
// two requests and still 5000 fragments. The second gets 401 and then succeeds: four requests in
// all. The balance of 7 is the server's figure, not a sum worked out on the device.
TEST_F(MenuFlows, AHireOutlastsOneRefusedSession) {
    const Reply refused = Reply::Error(401, "x");
    scripted.OnEach(HireRoute,
                    {refused, refused, refused, Reply::Ok(R"({"accountLevel":1,"fragments":7})")});
    Open(LobbyMenuAction::Operators);
    Click("catalog-entry-" + HeroRoster::For(HeroRole::Top)[1].Id);
    Click("catalog-hire");
    AwaitFlows();
    EXPECT_EQ(scripted.Count(HireRoute), 2);
    EXPECT_EQ(ProgressionSystem::GetStats().Fragments, 5000);

    Click("catalog-hire");
    AwaitFlows();
    EXPECT_EQ(scripted.Count(HireRoute), 4);
    EXPECT_EQ(ProgressionSystem::GetStats().Fragments, 7);
}

TEST_F(MenuFlows, TheDeviceIsWipedOnlyOnceTheServerHasDeletedTheAccount) {
    scripted.OnEach(DeletionRoute, {Reply::Error(500, "Tente mais tarde."), Reply::Ok()});
    DeleteAccount();
    EXPECT_TRUE(Shows("Tente mais tarde."));
    // The credential must survive a refused deletion, since the next attempt still has to speak
    // for this account.
    EXPECT_EQ(ContaLocalStore::CredencialServidor(), ScriptedResumeToken);

    Click("privacy-delete");
    Step(2);
    EXPECT_TRUE(Shows("Exclusão concluída."));
    EXPECT_EQ(ContaLocalStore::CredencialServidor(), "");
    EXPECT_FALSE(PrivacyStore::Accepted());
}

// The pending mark stands for a deletion that the server has already carried out, so only the
// local wipe is left. After the restart the privacy controls are on screen without going through
// the account menu.
TEST_F(MenuFlows, AnInterruptedWipeIsFinishedWithoutTheServer) {
    PrivacyStore::MarkDeletionPending();
    UseServer("");
    Launch();
    Click("privacy-confirm");
    Click("privacy-delete");
    EXPECT_TRUE(Shows("Exclusão concluída."));
    EXPECT_FALSE(PrivacyStore::DeletionPending());
}

// The counterpart of the interrupted wipe: with no pending mark, the server has not agreed to
// anything, and the credential stays.
TEST_F(MenuFlows, WithoutAServerAnAccountIsNotDeleted) {
    UseServer("");
    Launch();
    DeleteAccount();
    EXPECT_TRUE(Shows("Serviço de partida indisponível."));
    EXPECT_EQ(ContaLocalStore::CredencialServidor(), ScriptedResumeToken);
}

// Covers the three ends a save can have: taken by the server, refused over a newer copy, or kept
// on the device alone.
TEST_F(MenuFlows, TheLibraryTellsWhereItsWorkWent) {
    scripted.On(ProfileSaveRoute, ProfileReply(2, {}));
    SaveInLibrary();
    EXPECT_TRUE(Shows(Textos::T("bl.synced")));
    // Once the server has the profile, no local change may remain marked as unsent.
    EXPECT_FALSE(PerfilStore::Alterado());

    // The press comes while the library is open. Had it gone through, the editor would be closed
    // by the time the library is.
    PressKey(Key::Escape);
    Click("CloseButton");
    Step();
    EXPECT_EQ(Surface(), "editor") << "The back key reached the screen beneath the library.";
    PressKey(Key::Escape);

    // The server now answers 7 where the last save was answered with 2, which the game reports as
    // a change made on another device.
    scripted.On(ProfileReadRoute, ProfileReply(7, {}));
    SaveInLibrary();
    EXPECT_TRUE(Shows("alterada em outro aparelho"));

    UseServer("");
    Launch();
    SaveInLibrary();
    EXPECT_TRUE(Shows("SALVO NESTE DISPOSITIVO"));
}

TEST_F(MenuFlows, AnOpenSquadMovesOverToAnAdoptedProfile) {
    UseDevice("second");
    // The new device has no consent or onboarding of its own, and without them Launch would not
    // lead to the lobby.
    PrivacyStore::Accept(PrivacyStore::AdultBand);
    ContaLocalStore::ConcluirOnboarding();
    Launch();
    Open(LobbyMenuAction::Squad);  // while the account's copy is on its way

    // Copied before the click, because the click changes the very profile it is read from. If the
    // open squad still edited the profile it was opened with, the current one would keep this
    // doctrine.
    const std::string adopted = PerfilStore::Atual()->DoutrinaDeEquipe;
    Click("squad-doctrine-next");
    EXPECT_NE(PerfilStore::Atual()->DoutrinaDeEquipe, adopted);
}

}  // namespace
}  // namespace kvr::test
