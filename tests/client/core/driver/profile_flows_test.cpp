// The synchronisation at launch, and conflicts between the device's profile and the account's.

#include "client/core/stores/perfil_store.h"
#include "client/core/stores/privacy_store.h"
#include "tests/client/core/driver/flow_test.h"

namespace kvr::test {
namespace {

// Pits the profile edited on the device against the one a scripted server returns, and checks
// which side wins and what the lobby then offers. EditProfile and HasLocalEdit write and look for
// a marker in one field of the local store, which tells the two sides apart. Each flow test
// scripts replies by route, launches, acts through lobby or entry actions and checks texts,
// failures and request counts. Replies have to be in place before the launch or action that should
// meet them.
constexpr const char* LocalDoctrine = "edited-here";

void EditProfile() {
    PerfilStore::Atual()->DoutrinaDeEquipe = LocalDoctrine;
    PerfilStore::Salvar();
}

bool HasLocalEdit() {
    return PerfilStore::Atual()->DoutrinaDeEquipe == LocalDoctrine;
}

class ProfileFlows : public FlowTest {
protected:
    // The first launch comes before the edit, so that the edit lies on top of a profile already
    // synchronised. The conflict shows only at the next synchronisation, when the account answers
    // with version 2.
    void ChangeOnBothSides() {
        Launch();
        EditProfile();
        server.On(ProfileReadRoute, ProfileReply(2, {}));
    }

    void Choose(AcaoDeEntradaPartida acao) {
        Game().TratarAcaoDaEntrada(acao);
        Settle();
    }
};

TEST_F(ProfileFlows, NothingIsSentBeforeConsentOrWhileADeletionIsPending) {
    PrivacyStore::MarkDeletionPending();
    Launch();
    // With the deletion over, only the missing consent holds the second launch back, so the zero
    // below covers both reasons.
    PrivacyStore::CompleteDeletion();
    PrivacyStore::Forget();
    Launch();
    EXPECT_EQ(server.Count(), 0);
    EXPECT_FALSE(Game().LobbyState().ProfileAvailable);
}

TEST_F(ProfileFlows, ARefusedSessionIsReplacedOnce) {
    server.OnEach(ProfileReadRoute, {Reply::Error(401, "x"), ProfileReply(1, {})});
    Launch();
    ExpectLobby("menu.buscar", "menu.automatico");
    EXPECT_EQ(server.Count(SessionRoute), 2);

    server.On(ProfileReadRoute, Reply::Error(401, "x"));
    Launch();
    ExpectLobby("menu.tentarNovamente", "menu.perfilPendente");
    // The count runs on from the first launch: 2 then and 2 now. Every read was refused this time,
    // and still the session was replaced only once.
    EXPECT_EQ(server.Count(SessionRoute), 4);
}

TEST_P(Breakdown, AtLaunchTheLobbyOffersARetryAndTheEditIsKept) {
    Launch();
    for (const char* route : {SessionRoute, ProfileReadRoute, ProfileSaveRoute}) {
        SCOPED_TRACE(route);
        // The account must still be at the version the device last synchronised, or the edit would
        // meet a conflict and not the breakdown. Break comes later because it may concern this
        // same route.
        server.On(ProfileReadRoute, ProfileReply(PerfilStore::VersaoSincronizada(), {}));
        EditProfile();
        Break(route);
        Launch();
        ExpectLobby("menu.tentarNovamente", "menu.perfilPendente");
        EXPECT_TRUE(HasLocalEdit() && PerfilStore::Alterado());

        const int version = PerfilStore::VersaoSincronizada();
        ScriptHealthyServer();
        server.On(ProfileReadRoute, ProfileReply(version, {}));
        server.On(ProfileSaveRoute, ProfileReply(version + 1, {}));
        Game().TratarAcaoDoLobby(LobbyMenuAction::Primary);
        Settle();
        ExpectLobby("menu.buscar", "menu.automatico");
        EXPECT_TRUE(HasLocalEdit() && !PerfilStore::Alterado());
    }
}

TEST_F(ProfileFlows, TheLobbyTellsWhatBecameOfTheLastMatch) {
    const struct {
        Reply active;
        const char* primary;
        const char* support;
    } cases[] = {
        {ActiveReply(), "menu.retornar", "menu.partidaAtiva"},
        {CompletedReply(), "menu.resultadoDisponivel", "menu.partidaAtiva"},
        {InterruptedReply(), "menu.buscar", "match.interrupted"},
        {Reply::Error(500, "x"), "menu.buscar", "menu.automatico"},
    };
    for (const auto& [active, primary, support] : cases) {
        server.On(ActiveRoute, active);
        Launch();
        ExpectLobby(primary, support);
    }
}

TEST_F(ProfileFlows, AConflictAtLaunchIsSettledAndStartsNoSearch) {
    ChangeOnBothSides();
    server.On(ActiveRoute, ActiveReply());
    Launch();
    ASSERT_EQ(EntryFailure(), FalhaDeEntradaPartida::Perfil);

    Choose(AcaoDeEntradaPartida::Voltar);
    Game().TratarAcaoDoLobby(LobbyMenuAction::Primary);
    Settle();
    ASSERT_EQ(EntryFailure(), FalhaDeEntradaPartida::Perfil);
    EXPECT_TRUE(HasLocalEdit());

    Choose(AcaoDeEntradaPartida::UsarPerfilDaConta);
    EXPECT_FALSE(HasLocalEdit());
    ExpectLobby("menu.retornar", "menu.partidaAtiva");
    EXPECT_EQ(server.Count(JoinRoute), 0);
}

TEST_F(ProfileFlows, AConflictMetByASearchIsSettledAndTheSearchGoesOn) {
    ChangeOnBothSides();
    server.On(JoinRoute, Reply::Error(429, "x"));
    Game().ConfirmarBusca(ModoPartida::Ranqueada);
    Settle();
    ASSERT_EQ(EntryFailure(), FalhaDeEntradaPartida::Perfil);

    server.On(ProfileSaveRoute, Reply::Error(409, "x"));
    Choose(AcaoDeEntradaPartida::UsarPerfilDesteAparelho);
    ASSERT_EQ(EntryFailure(), FalhaDeEntradaPartida::Perfil);

    server.On(ProfileSaveRoute, ProfileReply(3, {}));
    // The device's profile is saved over version 2 and becomes 3. The next read agrees with that,
    // so no new conflict stops the search.
    server.OnEach(ProfileReadRoute, {ProfileReply(2, {}), ProfileReply(3, {})});
    Choose(AcaoDeEntradaPartida::UsarPerfilDesteAparelho);
    EXPECT_TRUE(HasLocalEdit());
    ASSERT_EQ(server.Count(JoinRoute), 1);
    EXPECT_THAT(server.Requests(JoinRoute)[0].body, ::testing::HasSubstr(R"("mode":"ranked")"));
}

TEST(Initials, AreTheFirstLetterAndTheFirstAfterASeparator) {
    // A digit counts as a letter here ("abc-7q2" gives A7), a dot is no separator ("ab.c" gives A)
    // but is skipped after one (" .é" gives É), and a name without letters falls back to KV.
    const std::pair<const char*, const char*> cases[] = {
        {"abc-7q2", "A7"}, {"_x", "X"},     {"--", "KV"},       {" ", "KV"},
        {"ab.c", "A"},     {"a b c", "AB"}, {"órbita .é", "ÓÉ"}};
    for (const auto& [codename, initials] : cases) {
        EXPECT_EQ(MatchDriver::IniciaisAvatar(codename), initials) << codename;
    }
}

}  // namespace
}  // namespace kvr::test
