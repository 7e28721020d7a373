/*
 * Runs the online tour against a server in the same process, and checks its exit code,
 * screenshots, logged errors and the JSON record it leaves. The fixture's paths go in through
 * command-line switches. StartServer has to come before any run that should reach a replay, and
 * RunTour then drives frames until the app asks to exit. The refused runs need no server, since
 * they end over their paths alone.
 */
#include <cstdlib>
#include <filesystem>

#include "client/core/driver/match_driver.h"
#include "platform/app/app.h"
#include "platform/io/files.h"
#include "platform/scene/scene.h"
#include "server/calendar.h"
#include "tests/client/qa/tours/tour_test.h"

namespace kvr::test {
namespace {

using ::testing::ElementsAre;

class OnlineTour : public TourTest {
protected:
    // Members are initialised in the order they stand in, so this path must come before the switch
    // built from it.
    const std::string evidence = dataFolder / "records/evidence.json";
    const std::string toEvidence = "-qa-online-evidence=" + evidence;
    const std::string toOutput = "-qa-online-output=" + output;
};

TEST_F(OnlineTour, PlaysAMatchToItsResultAndLeavesEvidence) {
    StartServer();
    const std::string shots = dataFolder / "shots";
    // At 0.25 s a frame, the 500 seconds to which the test server limits a match pass in 2000
    // frames.
    ASSERT_EQ(
        RunTour({"-qa-online", "-qa-online-output=" + shots, toEvidence, "-qa-capture-suffix=a-1"},
                /*frameSeconds=*/0.25),
        0);

    // The tour logs this line as an error and still exits with 0, so both are expected together.
    EXPECT_THAT(TakeErrors(),
                ElementsAre("[qa-online] replay sem lançamento aliado para captura."));
    // The shots are compared in the order taken. All six show the replay surface, so the control
    // is what tells the scoreboard and the result from the battle.
    ExpectShots({{"qa-online-replay-16x9-a-1", "replay", "hud-score"},
                 {"qa-online-placar-16x9-a-1", "replay", "scoreboard-close"},
                 {"qa-online-tarde-3-16x9-a-1", "replay", "hud-score"},
                 {"qa-online-tarde-5-16x9-a-1", "replay", "hud-score"},
                 {"qa-online-tarde-7-16x9-a-1", "replay", "hud-score"},
                 {"qa-online-resultado-16x9-a-1", "replay", "result-tab-0"}},
                shots);

    const JsonReport record = JsonOf(evidence);
    std::vector<std::string> keys;
    for (const auto& entry : record.items()) keys.push_back(entry.key());
    // ElementsAre compares position by position, so a key that is added, dropped or moved fails
    // here.
    EXPECT_THAT(keys,
                ElementsAre("mode", "accountId", "matchId", "teamSide", "side", "humanRequested",
                            "finished", "streamComplete", "authoritativeResultConfirmed"));
    EXPECT_EQ(record["mode"], "training");
    EXPECT_NE(record["matchId"], "");
    // Which side the player gets is left open; only the name must agree with the number, Team1 for
    // 1 and Team2 otherwise.
    EXPECT_EQ(record["teamSide"], record["side"] == 1 ? "Team1" : "Team2");
    for (const char* key : {"finished", "streamComplete", "authoritativeResultConfirmed"}) {
        EXPECT_EQ(record[key], true) << key;
    }
}

TEST_F(OnlineTour, PlaysTheSecondSideAgainstAPersonWhoWasWaiting) {
    // An hour's wait keeps a bot from taking the opponent's place before the second device
    // arrives.
    StartServer(/*botWaitMs=*/server::HourMs);
    Launch({});
    Step();
    MatchDriver& rival = *Scene::Find<MatchDriver>();
    ASSERT_TRUE(StepUntil([&] { return rival.PerfilInicialProntoParaCaptura(); }));
    rival.IniciarBuscaParaCaptura();
    // The rival's search must have taken hold before the reset below ends the first device's
    // session; that is what leaves the tour the second side.
    ASSERT_TRUE(StepUntil([&] { return rival.TemPartidaAtivaParaCaptura(); }));

    App::Reset();
    // A data folder of its own makes the next launch a different player from the one waiting. It
    // has to be set before RunTour launches the app.
    setenv("KVR_DATA_DIR", (dataFolder / "second-device").c_str(), 1);
    ASSERT_EQ(RunTour({"-qa-online-human", toOutput, toEvidence}, /*frameSeconds=*/0.25), 0);
    EXPECT_THAT(TakeErrors(),
                ElementsAre("[qa-online-human] replay sem lançamento aliado para captura."));
    EXPECT_TRUE(FileExists(output + "/qa-online-human-resultado-16x9.png"));

    const JsonReport record = JsonOf(evidence);
    EXPECT_EQ(record["mode"], "casual");
    EXPECT_EQ(record["teamSide"], "Team2");
    EXPECT_EQ(record["humanRequested"], true);
    EXPECT_EQ(record["authoritativeResultConfirmed"], true);
}

TEST_F(OnlineTour, NeverWritesOverAnEarlierRun) {
    // The human tour is given an output but no evidence path, and must refuse before it creates
    // the output folder.
    EXPECT_EQ(RunTour({"-qa-online-human", toOutput}), 5);
    EXPECT_FALSE(std::filesystem::exists(output));

    WriteFileAtomically(evidence, AsBytes("earlier"));
    EXPECT_EQ(RunTour({"-qa-online", toOutput, toEvidence}), 5);
    EXPECT_EQ(TextOf(evidence), "earlier");

    // The evidence file still exists but is not named in this run, so the output folder is the
    // only cause for refusal.
    std::filesystem::create_directory(output);
    EXPECT_EQ(RunTour({"-qa-online", toOutput}), 5);

    EXPECT_THAT(TakeErrors(),
                ElementsAre("[qa-online-human] fresh output and evidence paths are required.",
                            "[qa-online] evidence already exists; preserving it.",
                            "[qa-online] output already exists; preserving it."));
}

TEST_F(OnlineTour, StopsWithoutEvidenceWhenNoReplayComes) {
    EXPECT_EQ(RunTour({"-qa-online", toEvidence}, /*frameSeconds=*/1), 3);
    // Only the last error is compared, as the failed connection may log others before it.
    EXPECT_EQ(TakeErrors().back(), "[qa-online] fluxo não chegou ao replay.");
    EXPECT_FALSE(FileExists(evidence));
}

}  // namespace
}  // namespace kvr::test
