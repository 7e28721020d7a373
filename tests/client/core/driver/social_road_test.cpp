// Hiring, the season, friends and deletion, as a player meets them, against the real server.
#include <gmock/gmock.h>

#include "client/core/stores/avatar_local_store.h"
#include "client/core/stores/catalogo_store.h"
#include "client/core/stores/conta_local_store.h"
#include "client/core/stores/privacy_store.h"
#include "client/core/stores/progression_system.h"
#include "platform/io/files.h"
#include "platform/io/image.h"
#include "tests/client/game-harness/game_test.h"

namespace kvr {
namespace {

using namespace testing;

// Walks whole journeys by clicking named controls and reading labels: hiring, ranked play,
// friendship and challenges, and the deletion of an account. ClickAndWait serves the clicks that
// set off a flow, which has to end before the next check. Several players share one server:
// UseDevice switches to the local data kept under a name, so coming back to that name resumes its
// player. Each switch is followed by a launch, which brings up that player's screens.
class SocialRoad : public test::GameTest {
protected:
    void PlayCasualAndReturn() {
        // A fatal failure in a helper only returns from that helper; the wrapper makes this method
        // stop too.
        ASSERT_NO_FATAL_FAILURE(PlayMatch());
        PressKey(Key::Escape);
        AwaitFlows();
        ASSERT_EQ(Surface(), "lobby");
    }

    void ClickAndWait(std::string_view control) {
        Click(control);
        AwaitFlows();
    }

    // For controls whose names end in an id that the server made up.
    void ClickFirst(std::string_view prefix) {
        for (const gui::ControlRecord& control : gui::LastFrame().controls) {
            // The name is copied and the loop left at once, because the records belong to the last
            // frame and the click may bring another.
            if (control.id.name.starts_with(prefix)) return Click(std::string(control.id.name));
        }
        FAIL() << "No control begins with " << prefix;
    }

    // Returns the short code that the friends screen then shows.
    std::string JoinAs(const std::string& codename) {
        UseDevice(codename);
        LaunchToLobby();
        for (const char* control : {"lobby-account", "account-clear", "conta.codinome"})
            Click(control);
        Type(codename);
        ClickAndWait("account-save");
        Click("account-back");
        ClickAndWait("lobby-nav-4");
        for (const std::string& label : Labels()) {
            // The label is the codename, two spaces and the code after a '#'. The codename is
            // matched too, so that another player's label is not taken, and the '#' itself is left
            // out.
            if (label.starts_with(codename + "  #")) return label.substr(label.find('#') + 1);
        }
        ADD_FAILURE() << "The screen does not show the player's code.";
        return {};
    }

    void OpenFriendsAs(const std::string& codename) {
        UseDevice(codename);
        LaunchToLobby();
        ClickAndWait("lobby-nav-4");
    }

    // Expects the friends screen to be open already, as JoinAs and OpenFriendsAs leave it.
    void SearchFor(std::string_view codename, std::string_view code) {
        Click("social-nav-2");
        Click("amigos.codinome");
        Type(codename);
        Click("amigos.codigo");
        Type(code);
        ClickAndWait("social-search-submit");
    }
};

TEST_F(SocialRoad, TheFirstMatchPaysForAnOperatorWhoStaysHired) {
    LaunchToLobby();
    const std::string wanted = CatalogoStore::OperadoresDa("Bot").back()->Id;
    const auto select = [&] {
        Click("lobby-nav-2");
        Click("catalog-entry-" + wanted);
    };
    select();
    EXPECT_FALSE(IsEnabled("catalog-hire"));
    Click("catalog-back");

    ASSERT_NO_FATAL_FAILURE(PlayCasualAndReturn());
    // Read before the hire, as the sum from which its price of 200 is taken below.
    const int earned = ProgressionSystem::GetStats().Fragments;
    select();
    ClickAndWait("catalog-hire");
    Shot("social-hired");
    EXPECT_TRUE(Shows("contratado."));

    // What the device remembers is gone, so the rest is the server's word.
    ProgressionSystem::Clear();
    server.Restart();
    LaunchToLobby();
    // The device's copy was cleared and the server restarted, so both the payment and the balance
    // must have been stored by the server.
    EXPECT_EQ(ProgressionSystem::GetStats().Fragments, earned - 200);
    select();
    Click("catalog-edit-route");
    Step();
    EXPECT_EQ(Surface(), "editor");
}

TEST_F(SocialRoad, ThreeCasualMatchesOpenRankedWhichShowsInTheSeason) {
    LaunchToLobby();
    ClickAndWait("lobby-nav-3");
    EXPECT_THAT(Labels(), IsSupersetOf({"1200 RATING", "5 contratos de calibração restantes"}));
    Click("season-back");
    for (int casual = 0; casual < 3; ++casual) {
        // Reads 3, 2 and 1 before the three matches; the ranked match after the loop needs it used
        // up.
        EXPECT_EQ(ProgressionSystem::CasualMatchesRemainingForRanked(), 3 - casual);
        ASSERT_NO_FATAL_FAILURE(PlayCasualAndReturn());
    }
    ASSERT_NO_FATAL_FAILURE(PlayMatch(ModoPartida::Ranqueada));
    // A copy, since it is read after the match has been left.
    const MatchRewards reward = *Game().Reward();
    EXPECT_TRUE(reward.Ranked);
    PressKey(Key::Escape);

    ClickAndWait("lobby-nav-3");
    Shot("social-season");
    // A change of 15, for example, has to show as "1215 RATING". The calibration contracts fall
    // from 5 to 4: the three casual matches did not use them.
    EXPECT_TRUE(Shows(std::to_string(1200 + reward.RatingDelta) + " RATING"));
    EXPECT_TRUE(Shows("4 contratos de calibração restantes"));
    EXPECT_TRUE(Shows("ENCERRA "));
    EXPECT_THAT(CutLabels(), IsEmpty());
}

TEST_F(SocialRoad, TwoPlayersBefriendEachOtherAndMeetInOneMatch) {
    const std::string code = JoinAs("Turno Noturno");
    JoinAs("Órbita Sul");
    SearchFor("Turno Noturno", code);
    ClickAndWait("social-add");

    OpenFriendsAs("Turno Noturno");
    Click("social-nav-1");
    Shot("social-request");
    ClickFirst("social-request-accept-");
    AwaitFlows();
    Click("social-nav-0");
    EXPECT_TRUE(Shows("Órbita Sul"));
    ClickAndWait("social-challenge-competitive");
    Shot("social-challenged");

    // Looks the playback up at each call, because each player's launch brings a match of its own.
    const auto lengthAndScore = [this] {
        const ReplayPlayback& playback = *Game().Playback();
        return std::array{playback.Tick(), playback.TeamKills(0), playback.TeamKills(1)};
    };
    OpenFriendsAs("Órbita Sul");
    Click("social-nav-1");
    ClickFirst("social-challenge-accept-");
    ASSERT_NO_FATAL_FAILURE(AwaitResult());
    // Taken before the switch of device, after which this player's match is no longer the loaded
    // one.
    const auto guestsMatch = lengthAndScore();
    const bool guestWon = Game().Reward()->Won;

    OpenFriendsAs("Turno Noturno");
    Click("social-nav-1");
    Shot("social-ready");
    ClickFirst("social-challenge-enter-");
    ASSERT_NO_FATAL_FAILURE(AwaitResult());
    // Kills are compared by team and not by player, so both views must be equal as they stand,
    // although exactly one of the two won.
    EXPECT_EQ(lengthAndScore(), guestsMatch);
    EXPECT_NE(Game().Reward()->Won, guestWon);
}

TEST_F(SocialRoad, ADeletedAccountIsGoneFromTheServerAndTheDevice) {
    const std::string code = JoinAs("Ferro Velho");
    JoinAs("Testemunha");
    SearchFor("Ferro Velho", code);
    // Shows that this search does find the account, so that the same search failing at the end can
    // be put down to the deletion.
    EXPECT_TRUE(Has("social-add"));

    UseDevice("Ferro Velho");
    LaunchToLobby();
    ProblemaDeAvatar problema;
    WriteFileAtomically(dataFolder / "face.png", EncodePng(Image(64, 64)));
    ASSERT_TRUE(AvatarLocalStore::TentarImportar(dataFolder / "face.png", problema));
    // The path is kept now because the store is to forget it, while the file itself must be looked
    // for afterwards.
    const std::string avatar = AvatarLocalStore::CaminhoPersistido();
    for (const char* control : {"lobby-account", "account-privacy", "privacy-confirm"})
        Click(control);
    Click("privacy-delete");
    ASSERT_TRUE(StepUntil([] { return Shows("Exclusão concluída."); }));

    // A plain launch, since without consent the game should stop at the privacy page and not reach
    // the lobby.
    Launch();
    EXPECT_EQ(Surface(), "privacidade");
    EXPECT_FALSE(PrivacyStore::Accepted() || PrivacyStore::DeletionPending());
    EXPECT_EQ(ContaLocalStore::CredencialServidor(), "");
    EXPECT_NE(ContaLocalStore::Atual().Codinome, "Ferro Velho");
    EXPECT_FALSE(FileExists(avatar));

    OpenFriendsAs("Testemunha");
    SearchFor("Ferro Velho", code);
    Shot("social-not-found");
    EXPECT_FALSE(Has("social-add"));
}

}  // namespace
}  // namespace kvr
