// The real game when its server fails in the middle of the road, and when its files are damaged.

#include <cstdlib>
#include <filesystem>

#include <gmock/gmock.h>

#include "client/core/stores/avatar_local_store.h"
#include "client/core/stores/conta_local_store.h"
#include "client/core/stores/perfil_store.h"
#include "client/ui-toolkit/text/textos.h"
#include "platform/app/app.h"
#include "platform/app/time.h"
#include "platform/io/files.h"
#include "platform/io/http.h"
#include "platform/io/preferences.h"
#include "tests/client/game-harness/game_test.h"
#include "tests/support/server_process.h"

namespace kvr::test {
namespace {

// What one paid match leaves a new player with; a second payment would show as a larger total.
constexpr int FirstMatchFragments = 200;

enum class Failure { Killed, Frozen };
enum class Moment { Launch, Joining, Queueing, Streaming, Finishing };

// Breaks a real server process at a chosen moment of the road to a match, then checks that the
// player hears of it, can go on, and is paid once. PressOnUntil walks to the moment, Reached
// recognises it, and FailureShows recognises the game's admission of failure.
class ServerMishap : public GameTest,
                     public testing::WithParamInterface<std::tuple<Failure, Moment>> {
protected:
    // Members are initialised before the constructor's body, so the process already has its
    // address here although it is declared further down.
    ServerMishap() { UseServer(crashable.Url()); }

    // A program of its own, so that it can be killed and frozen.
    ServerProcess crashable{{"--release-all", "--bot-wait", "0"}};

    // Takes whichever way on the screen offers, as a persistent player would.
    void PressOnUntil(const std::function<bool()>& arrived) {
        const Stopwatch waited;
        while (!arrived() && waited.Seconds() < 300) {
            App::SetPictureDrawing(false);
            Step();
            // Asked again after the step, so that no button is pressed beyond the moment the
            // caller wants to catch.
            if (arrived()) break;
            // A flow at work in the lobby may still change the screen by itself, so nothing is
            // clicked until it ends.
            if (Surface() == "lobby" && Game().HasRunningFlow()) continue;
            // The order is a preference: retries come before starting a search. At most one
            // control is clicked in a frame, since a click may change which ones exist.
            for (const char* way :
                 {"entry-retry", "replay-retry", "mode-confirm", "lobby-primary"}) {
                if (!Has(way) || !IsEnabled(way)) continue;
                Click(way);
                break;
            }
        }
        ASSERT_TRUE(arrived()) << "Stuck on " << Surface();
    }

    bool Reached(Moment moment) const {
        const ReplayPlayback* const playback = Game().Playback();
        switch (moment) {
            case Moment::Launch: return true;
            case Moment::Joining: return Surface() == "modos";
            case Moment::Queueing: return Game().HeldReceipt().has_value();
            // At 30 ticks a second this is past 20 seconds of play, well into the stream.
            case Moment::Streaming: return playback && playback->Tick() > 600;
            // Stands for Finishing: the stream has arrived in full.
            default: return playback && playback->StreamComplete();
        }
    }

    // The screen has given up and says so.
    bool FailureShows() const {
        // Each screen admits failure in its own way: the entry overlay by its stage, the lobby by
        // a support text other than the usual one once it has stopped synchronising, and the match
        // by its result failure.
        const LobbyCommandDeckUI::State lobby = Game().LobbyState();
        if (Surface() == "entrada")
            return Game().EntryOverlay().Etapa() == EtapaEntradaPartida::Falha;
        if (Surface() == "lobby")
            return !lobby.Synchronizing && lobby.SupportText != Textos::T("menu.automatico");
        return !Game().ResultFailure().empty();
    }
};

TEST_P(ServerMishap, ThePlayerIsToldGoesOnAndIsPaidOnce) {
    const auto [failure, moment] = GetParam();
    LaunchToLobby();
    ASSERT_NO_FATAL_FAILURE(PressOnUntil([&, at = moment] { return Reached(at); }));

    failure == Failure::Killed ? crashable.Kill() : crashable.Freeze();
    // A frozen server will not answer, so virtual time has no reason to wait for it and can run on
    // to the time-outs.
    Http::SetVirtualTimePatience(failure == Failure::Killed ? 20 : 0);
    // These two moments have no request under way yet, so one is provoked now. At the others the
    // game is already waiting on the server.
    if (moment == Moment::Launch) Launch();
    if (moment == Moment::Joining) Click("mode-confirm");
    App::SetPictureDrawing(false);
    ASSERT_TRUE(StepUntil([&] { return FailureShows(); }, 3600)) << "Silent on " << Surface();

    crashable.Restart();
    Http::SetVirtualTimePatience(20);
    // Either sign will do, because the match may finish on screen or be reported as a result after
    // the server's return.
    ASSERT_NO_FATAL_FAILURE(PressOnUntil([&] { return Game().Reward() || Game().RemoteResult(); }));

    // Starting again gives a second payment its chance: if the result were applied both before and
    // after the restart, the count would be 2.
    Launch();
    AwaitFlows();
    EXPECT_EQ(ProgressionSystem::GetStats().MatchesPlayed, 1);
    EXPECT_EQ(ProgressionSystem::GetStats().Fragments, FirstMatchFragments);
}

// The names are indexed by the value of Moment, so both lists must keep the same order. Killed
// with Streaming, whose value is 3, becomes "KilledStreaming".
std::string NameOf(const testing::TestParamInfo<ServerMishap::ParamType>& info) {
    constexpr std::array Moments{"AtLaunch", "Joining", "Queueing", "Streaming", "Finishing"};
    const auto [failure, moment] = info.param;
    return std::string(failure == Failure::Killed ? "Killed" : "Frozen") +
           Moments[static_cast<int>(moment)];
}

// Two failures at five moments make ten tests.
INSTANTIATE_TEST_SUITE_P(, ServerMishap,
                         testing::Combine(testing::Values(Failure::Killed, Failure::Frozen),
                                          testing::Values(Moment::Launch, Moment::Joining,
                                                          Moment::Queueing, Moment::Streaming,
                                                          Moment::Finishing)),
                         NameOf);

class DamagedData : public GameTest {
protected:
    // Leaves a build of the player's own on the device and on the server.
    void SetUp() override {
        // The doctrine is set once the lobby is reached and saved on the device; the second launch
        // then synchronises it. Without waiting for that, the server might hold no copy to
        // restore.
        LaunchToLobby();
        PerfilStore::Atual()->DoutrinaDeEquipe = Doctrine;
        PerfilStore::Salvar();
        Launch();
        AwaitFlows();
    }

    void ExpectTheBuildIsBack() {
        EXPECT_EQ(Surface(), "lobby");
        EXPECT_TRUE(Shows(Textos::T("menu.buscar")));
        EXPECT_EQ(PerfilStore::Atual()->DoutrinaDeEquipe, Doctrine);
    }

    static constexpr const char* Doctrine = "corte-de-comando";
};

TEST_F(DamagedData, BrokenPreferencesAskForConsentAgainAndTheServerRestoresTheRest) {
    // The JSON breaks off inside a string, so the file as a whole is lost, consent included. The
    // credential is kept in a separate store, which is why the same account and its build can come
    // back.
    WriteFileAtomically(dataFolder / "preferences.json", AsBytes("{\"kvr.perfil\": \"RkZQ"));
    Launch();
    EXPECT_EQ(Surface(), "privacidade");
    LaunchToLobby();
    ExpectTheBuildIsBack();
}

TEST_F(DamagedData, ABrokenProfileAndAvatarGiveWayToTheServersCopy) {
    // Here the preferences still parse and only the profile's value is damaged, so consent
    // survives and the game goes straight to the lobby.
    Preferences::SetString("kvr.perfil", "RkZQSwYAAAD/////");
    Preferences::Save();
    WriteFileAtomically(AvatarLocalStore::CaminhoPersistido(), AsBytes("\x89PNG and then nothing"));
    Launch();
    AwaitFlows();
    ExpectTheBuildIsBack();
    EXPECT_FALSE(AvatarLocalStore::TemAvatar());
}

TEST_F(DamagedData, AnUnreadableCredentialStoreOpensNoNewAccount) {
    const std::string store = dataFolder / "credentials/store";
    // Kept so that the same store can be put back below, as if it had only been unreadable for a
    // while.
    const Bytes intact = ReadFile(store).value();
    WriteFileAtomically(store, AsBytes("garbage"));
    Launch();
    AwaitFlows();
    EXPECT_TRUE(Shows(Textos::T("menu.credencialIndisponivel")));
    EXPECT_FALSE(TakeErrors().empty());

    WriteFileAtomically(store, intact);
    // The primary action tries again with the store restored. The build's return shows that it is
    // still the old account, as a new one would not have this doctrine.
    Click("lobby-primary");
    AwaitFlows();
    ExpectTheBuildIsBack();
}

TEST_F(DamagedData, ADataFolderThatCannotBeWrittenStillOpensTheMenus) {
    // Puts the data folder beneath a path that is a regular file, so no folder can be created
    // there.
    UseDevice("preferences.json/under-a-file");
    Launch();
    for (const char* control :
         {"privacy-scroll-next", "privacy-age-adult", "privacy-agree", "privacy-start"}) {
        Click(control);
    }
    AwaitFlows();
    EXPECT_TRUE(Shows(Textos::T("menu.credencialIndisponivel")));
    Click("lobby-settings");
    EXPECT_EQ(Surface(), "configuracoes");
    // The logged error has to name the path, so that the cause can be found.
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("under-a-file")));
}

}  // namespace
}  // namespace kvr::test
