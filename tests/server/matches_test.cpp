// The road of a match: queue, release by the clock, result and reward.
#include <chrono>
#include <filesystem>
#include <future>
#include <map>
#include <optional>
#include <thread>
#include <utility>

#include "base/error.h"
#include "base/text.h"
#include "server/database.h"
#include "server/match_workers.h"
#include "server/refusal.h"
#include "server/world.h"
#include "tests/server/server_test.h"

namespace kvr::test {
namespace {

using Matches = ServerTest;
using server::SegmentMs;

const Json NoMatch = {{"active", false}, {"completed", false}, {"interrupted", false}};

// The one seat's state, and its match's attempts, as the world holds them.
std::pair<std::string, int> SeatOf(server::World& world) {
    std::optional<server::Row> row;
    world.Transact([&](const server::Context& context) {
        row = context.db.Get(
            "SELECT state, attempts FROM seats JOIN matches ON matches.id = seats.match");
    });
    return std::pair(row->Text("state"), row->Int("attempts"));
}

// Waits up to a minute for `done`.
void Until(const auto& done) {
    for (int i = 0; i < 6'000 && !done(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

TEST_F(Matches, SegmentsAreReleasedByTheClockAndTheResultOnlyAfterTheLast) {
    Player player = NewPlayer();
    EXPECT_EQ(player.Get("/match/active").Ok(), NoMatch);
    player.Join("training", "Top|" + recruit).Ok();
    EXPECT_HAS(player.AwaitReady(), {{"status", "ready"},
                                     {"side", 1},
                                     {"segmentTicks", 150},
                                     {"availableTick", 150},
                                     {"completed", false}});
    EXPECT_EQ(player.Segment(0).status, 200);
    now += SegmentMs - 1;
    EXPECT_EQ(player.Segment(1).status, 409);
    now += 1;
    EXPECT_EQ(player.Segment(1).status, 200);
    EXPECT_EQ(player.Segment(-1).status, 400);
    EXPECT_EQ(player.Segment(999).status, 409);
    EXPECT_EQ(player.Result().status, 409);
    EXPECT_FALSE(player.Status().Ok().contains("result"));

    now += SegmentMs;
    const Json ended = {{"status", "ready"},
                        {"completed", true},
                        {"availableTick", ShortMatchTicks},
                        {"reward", {{"matchId", player.matchId}, {"draw", true}}},
                        {"result", {{"result", "draw"}, {"durationTicks", ShortMatchTicks}}}};
    EXPECT_HAS(player.Status().Ok(), (ended));
    EXPECT_HAS(player.Get("/match/active").Ok(), (ended));
    const std::vector<Replay> segments = player.Watch();
    EXPECT_EQ(segments.back().Desfecho, "Draw");

    EXPECT_HAS(player.Result().Ok(),
               {{"matchId", player.matchId},
                {"reward", {{"fragments", 0}, {"progression", {{"matchesPlayed", 0}}}}}});
    EXPECT_EQ(player.Get("/match/active").Ok(), NoMatch);

    now += server::HourMs;
    EXPECT_EQ(player.Segment(0).status, 401);
    EXPECT_EQ(player.Status().status, 401);
}

TEST_F(Matches, TheQueueWaitsForARivalAndOnlyAWaitingSeatCanBeLeft) {
    Player player = NewPlayer();
    player.Join("casual").Ok();
    player.AskOfMatch("/queue", "DELETE").Ok();
    EXPECT_EQ(player.Get("/match/active").Ok(), NoMatch);

    player.Join("casual").Ok();
    EXPECT_HAS(player.Join("casual").Ok(), {{"status", "waiting"}});  // never their own rival
    now += options.botWaitMs - 1;
    EXPECT_HAS(player.Get("/match/active").Ok(), {{"active", true}, {"status", "waiting"}});
    now += 1;
    EXPECT_HAS(player.AwaitReady(), {{"status", "ready"}});

    player.AskOfMatch("/queue", "DELETE").Ok();
    const Player before = player;
    EXPECT_HAS(player.Join("training").Ok(), {{"matchId", player.matchId}, {"mode", "casual"}});
    EXPECT_EQ(player.Segment(0).status, 200);
    EXPECT_EQ(before.Segment(0).status, 200);
}

TEST_F(Matches, JoiningIsRefusedForWhatThePlayerHasNotEarnedAndWhenTheServerIsFull) {
    options.maxMatches = 1;
    Restart();
    Player player = NewPlayer();
    EXPECT_EQ(player.Join("challenge").status, 400);
    EXPECT_EQ(player.Join("training", "Top|nobody").status, 400);
    EXPECT_EQ(player.Join("casual", "Top|" + recruit).status, 403);
    EXPECT_EQ(player.Join("ranked").status, 403);
    const std::vector<std::string> endlessQueue(4097, "Garra de Aço");
    EXPECT_EQ(player.Join("training", "Top|||" + Join(endlessQueue, ",")).status, 400);

    NewPlayer().Join("training").Ok();
    EXPECT_EQ(player.Join("training").status, 429);
    EXPECT_EQ(player.Get("/match/active").Ok(), NoMatch);
}

TEST_F(Matches, AReceiptIsHandedBackUnchangedAndLapsesWithItsMatch) {
    Player player = NewPlayer();
    const Json receipt = player.Join("training").Ok();
    int others = 0;
    for (int i = 0; i < 50; ++i) {
        others += player.Get("/match/active").Ok().at("accessToken") != receipt.at("accessToken");
    }
    EXPECT_EQ(others, 0);
    Player resumed = player;  // as the game does to recover its receipt
    resumed.LogIn();
    resumed.receipt = resumed.Get("/match/active").Ok();
    EXPECT_EQ(resumed.Status().status, 200);
    EXPECT_EQ(player.Status().status, 200);

    // Read late: it serves a repeated request for a while after the first read, however late
    // that was, and not for the whole replay.
    player.AwaitReady();
    now += 2 * SegmentMs + 2 * server::ResultRereadMs;
    player.Result().Ok();
    now += server::ResultRereadMs - 1;
    EXPECT_EQ(player.Result().status, 200);
    EXPECT_EQ(resumed.Status().status, 200);
    now += 1;
    EXPECT_EQ(player.Result().status, 401);
    EXPECT_EQ(resumed.Status().status, 401);
    EXPECT_EQ(player.Get("/match/active").Ok(), NoMatch);

    // Unread: until the replay is gone, and then the active match still tells the result.
    player.Join("training").Ok();
    player.AwaitReady();
    now += 2 * SegmentMs + server::ReplayKeptMs - 1;
    EXPECT_EQ(player.Status().status, 200);
    now += 1;
    EXPECT_EQ(player.Status().status, 401);
    EXPECT_HAS(player.Get("/match/active").Ok(), {{"active", false},
                                                  {"completed", true},
                                                  {"replayAvailable", false},
                                                  {"accessToken", ""},
                                                  {"result", {{"matchId", player.matchId}}}});
}

// Every client is on this computer, so that one of them can take as many guest accounts as it
// likes.
TEST_F(Matches, ACrowdOfNewGuestsLeavesRoomForEveryoneElse) {
    Player regular = NewPlayer();
    Player trainee = NewPlayer();
    std::vector<Player> crowd;
    int refused = 0;
    for (int i = 0; i < 140; ++i) {
        try {
            crowd.emplace_back(Url());
        } catch (const StateError&) {
            ++refused;
        }
    }
    EXPECT_GT(refused, 0);
    for (Player& guest : crowd) guest.Join("training").Ok();
    EXPECT_HAS(regular.Join("casual").Ok(), {{"status", "waiting"}});
    trainee.Join("training").Ok();
    EXPECT_THROW(NewPlayer(), StateError);
    now += server::MinuteMs;
    EXPECT_NO_THROW(NewPlayer());
}

const Json FreeHalfTaken = {
    {"error", "As vagas de treino e desafio estão ocupadas. A partida casual continua aberta."}};
const Json Full = {{"error", "O servidor está cheio. Tente novamente em instantes."}};

TEST_F(Matches, TrainingTakesAtMostHalfOfThePlacesAndLeavesTheRestToTheOtherModes) {
    options.maxMatches = 4;
    Restart();
    for (int i = 0; i < 2; ++i) NewPlayer().Join("training").Ok();
    const Answer refused = NewPlayer().Join("training");
    EXPECT_EQ(refused.status, 429);
    EXPECT_EQ(Json::parse(refused.body), FreeHalfTaken);
    NewPlayer().Join("casual").Ok();
    EXPECT_HAS(NewPlayer().Join("casual").Ok(), {{"status", "preparing"}});  // with each other
}

// A waiting seat holds the place of the match that it becomes; a rival who joins it takes none.
TEST_F(Matches, WaitingSeatsHoldTheirPlacesSoThatTheBoundHoldsExactly) {
    options.maxMatches = 1;
    Restart();
    EXPECT_HAS(NewPlayer().Join("casual").Ok(), {{"status", "waiting"}});
    const Answer training = NewPlayer().Join("training");
    EXPECT_EQ(training.status, 429);
    EXPECT_EQ(Json::parse(training.body), Full);
    EXPECT_HAS(NewPlayer().Join("casual").Ok(), {{"status", "preparing"}});
    const Answer another = NewPlayer().Join("casual");
    EXPECT_EQ(another.status, 429);
    EXPECT_EQ(Json::parse(another.body), Full);
}

TEST_F(Matches, ATokenOpensNothingOfAnotherPlayer) {
    Player owner = NewPlayer();
    Player intruder = NewPlayer();
    for (Player* player : {&owner, &intruder}) {
        player->Join("training").Ok();
        player->AwaitReady();
    }
    now += 2 * SegmentMs;

    Player posing = owner;  // the owner's ids under someone else's token
    for (const Json& token : {intruder.receipt, owner.session}) {
        posing.receipt = token;
        EXPECT_EQ(posing.Status().status, 401);
        EXPECT_EQ(posing.Segment(0).status, 401);
        EXPECT_EQ(posing.Result().status, 401);
        EXPECT_EQ(posing.AskOfMatch("/queue", "DELETE").status, 401);
    }
    // A receipt's token opens no session's endpoint.
    posing.session = owner.receipt;
    for (const std::string endpoint :
         {"GET /profile", "PUT /profile", "POST /match/join", "POST /match/training",
          "GET /match/active", "POST /progression/operator", "GET /season?limit=50", "GET /social",
          "GET /social/search?codename=a&code=b", "PUT /social/profile",
          "POST /social/friend-request", "POST /social/friend-request/x/response",
          "DELETE /social/friend/x", "POST /social/block", "POST /social/report",
          "POST /social/challenges", "POST /social/challenges/x/response"}) {
        const std::vector<std::string> words = Split(endpoint, ' ');
        EXPECT_EQ(posing.Ask(words[0], words[1], Json::object()).status, 401) << endpoint;
    }

    intruder.matchId = owner.matchId;
    EXPECT_EQ(intruder.Segment(0).status, 404);
    EXPECT_EQ(intruder.Result().status, 404);
}

TEST_F(Matches, RewardsArePaidOnceAndBuyAnOperator) {
    Player player = NewPlayer();
    const Json hire = {{"operatorId", recruit}};
    EXPECT_EQ(player.Post("/progression/operator", hire).status, 409);
    EXPECT_HAS(PlayAlone(player, "casual").at("reward"),
               {{"fragments", 200}, {"accountXp", 100}, {"accountLevel", 2}, {"draw", true}});

    EXPECT_EQ(player.Post("/progression/operator", {{"operatorId", "nobody"}}).status, 404);
    EXPECT_EQ(player.Post("/progression/operator", {{"operatorId", "brecha"}}).status, 409);
    EXPECT_HAS(player.Post("/progression/operator", hire).Ok(),
               {{"fragments", 0}, {"unlockedOperatorIds", {recruit}}});
    // Asked for again, the result neither pays again nor brings back the spent balance.
    EXPECT_HAS(player.Result().Ok().at("reward"), {{"progression", {{"fragments", 0}}}});

    player.Join("casual", "Top|" + recruit).Ok();
    now += options.botWaitMs;
    player.AwaitReady();
    now += server::HourMs;  // the player never asks for this result
    const Json progression = player.LogIn();
    EXPECT_HAS(progression,
               {{"fragments", 50}, {"accountLevel", 2}, {"accountXp", 100}, {"casualMatches", 2}});
    int fielded = 0;
    for (const Json& mastery : progression.at("operatorMastery")) {
        fielded += mastery.at("matches").get<int>();
        if (mastery.at("operatorId") != recruit) continue;
        EXPECT_HAS(mastery, {{"xp", 100}, {"unlockedTacticalSlots", 1}, {"nextSlotXp", 300}});
    }
    EXPECT_EQ(fielded, 10);
}

// A whole match takes the workers long enough that, without the wait, the status would still say
// "preparing".
TEST_F(Matches, AnAnswerCanWaitForTheMatchesThatItsRequestFormed) {
    options.tickLimit = PlayoutTickLimit;
    options.answerOncePrepared = true;
    Restart();
    Player trainee = NewPlayer();
    trainee.Join("training").Ok();
    EXPECT_HAS(trainee.Status().Ok(), {{"status", "ready"}});

    Player player = NewPlayer();
    player.Join("casual").Ok();
    now += options.botWaitMs;
    EXPECT_HAS(player.Status().Ok(), {{"status", "preparing"}});
    EXPECT_HAS(player.Status().Ok(), {{"status", "ready"}});
}

TEST_F(Matches, TwoPlayersShareAWholeRankedMatchEachFromTheirOwnSide) {
    Player players[] = {NewPlayer(), NewPlayer()};
    for (int match = 0; match < 3; ++match) {
        for (Player& player : players) PlayAlone(player, "casual");
    }
    options.tickLimit = PlayoutTickLimit;
    options.releaseAll = true;
    Restart();
    for (Player& player : players) {
        player.url = Url();
        player.Join("ranked", "Top|brecha||||||cobertura-ativa,baliza-retorno").Ok();
    }

    for (int side = 0; side < 2; ++side) {
        Player& player = players[side];
        // The first player's finishing must not make the second skip the replay.
        EXPECT_HAS(player.AwaitReady(), {{"side", side + 1}, {"completed", false}});
        EXPECT_EQ(player.matchId, players[0].matchId);
        const std::vector<Replay> segments = player.Watch();
        // Of the rival's plans and configurations, nothing reaches the player.
        std::map<int, int> teamOf;
        for (const ReplayUnidade& unit : segments.front().Elenco) teamOf[unit.Id] = unit.Time;
        int ownPlans = 0;
        for (const Replay& segment : segments) {
            for (const ReplayEvento& event : segment.Eventos) {
                if (event.Tipo != ReplayEventoTipo::Intencao &&
                    event.Tipo != ReplayEventoTipo::Configuracao)
                    continue;
                EXPECT_EQ(teamOf.at(event.AtorId), side);
                ++ownPlans;
            }
        }
        EXPECT_GT(ownPlans, 0);
        const Replay& last = segments.back();
        ASSERT_TRUE(last.TemDesfechoFinal());

        int kills = 0;
        for (const ReplayResumoOperador& row : last.ResumoDaEquipe) kills += row.Abates;
        const bool won = last.Desfecho == (side == 0 ? "Team1Wins" : "Team2Wins");
        EXPECT_HAS(player.Result().Ok(), {{"result", won ? "victory" : "defeat"},
                                          {"durationTicks", last.DuracaoTiques},
                                          {"reward",
                                           {{"fragments", won ? 80 : 50},
                                            {"accountXp", won ? 150 : 100},
                                            {"kills", kills},
                                            {"ratingDelta", won ? 32 : -32}}}});

        // 300 points of mastery unlock one of the two slots.
        const ReplayResumoPartidaOperador& top = last.ResumoDaPartida.at(side);
        EXPECT_EQ(top.UnidadeId, last.ResumoDaEquipe.at(0).UnidadeId);
        EXPECT_EQ(top.ModulosTaticos, std::vector<std::string>{"cobertura-ativa"});
    }
}

TEST_F(Matches, ASeasonCalibratesRanksAndPaysOnceWhenItEnds) {
    Player player = NewPlayer();
    for (int match = 0; match < 3; ++match) PlayAlone(player, "casual");
    const auto seasonAfter = [&](int matches) {
        for (int match = 0; match < matches; ++match) PlayAlone(player, "ranked");
        return player.Get("/season?limit=50").Ok();
    };

    EXPECT_HAS(seasonAfter(4), {{"rewardStatus", "calibration"},
                                {"leaderboard", Json::array()},
                                {"ranked",
                                 {{"calibrationRemaining", 1},
                                  {"seasonId", "season-20260701"},
                                  {"season", {{"endsAt", "2026-09-23T00:00:00Z"}}}}}});
    EXPECT_HAS(seasonAfter(5), {{"rewardStatus", "pending"}, {"guaranteedRewardFragments", 0}});
    const Json earned = seasonAfter(1);
    EXPECT_HAS(earned, {{"rewardStatus", "guaranteed"},
                        {"guaranteedRewardFragments", 200},
                        {"nextRewardDivision", "Ouro"}});
    EXPECT_HAS(earned["leaderboard"].at(0),
               {{"position", 1}, {"division", "Prata II"}, {"isCurrentPlayer", true}});
    EXPECT_EQ(player.Get("/season?limit=99999999999").status, 400);

    const int balance = player.LogIn().at("fragments");
    now = server::SeasonStart(1);
    player.LogIn();
    EXPECT_HAS(player.LogIn(), {{"fragments", balance + 200}, {"ranked", {{"matches", 0}}}});
    EXPECT_HAS(seasonAfter(0)["history"].at(0), {{"matches", 10}, {"rewardFragments", 200}});
}

// While every commit fails, each formed match is tried once and then left until someone else's
// transaction: the workers' own, which fail too, take on none of the matches that they gave up, or
// they would hand them to each other without end. More matches than workers, so that some wait
// in the queue while others fail. Writes are counted though undone; a refused look writes nothing
// and takes on nothing.
TEST_F(Matches, WhileTheDatabaseFailsTheWorkersTryEachMatchOnceAndThenWait) {
    constexpr int Formed = 10;
    for (int i = 0; i < Formed; ++i) NewPlayer().Join("training").Ok();
    running.reset();
    server::World world(options);
    world.Transact([](const server::Context& context) {
        context.db.Run("DELETE FROM segments");
        context.db.Run("UPDATE seats SET state = 'preparing', due_at = NULL");
        // Every try writes two rows, and its commit fails.
        context.db.Run("CREATE TABLE faults (id INTEGER PRIMARY KEY)");
        context.db.Run("INSERT INTO faults VALUES (1)");
        context.db.Run(
            "CREATE TABLE orphans (parent INTEGER REFERENCES faults "
            "DEFERRABLE INITIALLY DEFERRED)");
        context.db.Run(
            "CREATE TRIGGER failing AFTER UPDATE OF attempts ON matches "
            "WHEN EXISTS (SELECT 1 FROM faults) BEGIN INSERT INTO orphans VALUES (9); "
            "END");
    });
    const auto written = [&] {
        std::int64_t changes = 0;
        try {
            world.Transact([&](const server::Context& context) {
                changes = context.db.Changes();
                throw server::Refusal(server::HttpStatus::Conflict, "a look");
            });
        } catch (const server::Refusal&) {
        }
        return changes;
    };
    const std::int64_t before = written();
    {
        server::MatchWorkers workers(world);
        for (int i = 0; i < 100'000 && written() - before < 2 * Formed; ++i) {
            std::this_thread::yield();
        }
        ASSERT_EQ(written() - before, 2 * Formed);
        for (int i = 0; i < 2'000; ++i) written();
        EXPECT_EQ(written() - before, 2 * Formed);

        // Then the first transaction of another takes them on again.
        world.Transact(
            [](const server::Context& context) { context.db.Run("DELETE FROM faults"); });
        int preparing = Formed;
        for (int i = 0; i < 1'000'000 && preparing > 0; ++i) {
            world.Transact([&](const server::Context& context) {
                preparing = context.db
                                .Get(
                                    "SELECT count(*) AS n FROM seats WHERE state = "
                                    "'preparing'")
                                .Int("n");
            });
        }
        EXPECT_EQ(preparing, 0);
    }
}

// A bot is due to be seated, which the disk has no room for: the server starts, what writes is
// refused, what reads answers as stored, and the bot is seated once there is room.
TEST_F(Matches, WhileTheDueWorkFindsNoRoomReadsAnswerWhatIsStored) {
    Player player = NewPlayer();
    player.Join("casual").Ok();
    now += options.botWaitMs;
    {
        const FullDisk full(FullDisk::LogWrites);
        Restart();
        player.url = Url();
        for (int i = 0; i < 2; ++i) {
            EXPECT_HAS(player.Get("/match/active").Ok(), {{"active", true}, {"status", "waiting"}});
            EXPECT_HAS(player.Status().Ok(), {{"status", "waiting"}});
            EXPECT_EQ(player.Get("/profile").status, 200);
            EXPECT_EQ(player.Join("training").status, 503);
        }
        EXPECT_GT(full.Failed(), 0);
    }
    EXPECT_HAS(player.AwaitReady(), {{"status", "ready"}});
}

// A match whose recording finds no room in the database is kept as it was played: its player sees
// it being prepared, it spends no other attempt, and it is stored once a commit has room.
TEST_F(Matches, AMatchThatFindsNoRoomWaitsAsPlayedUntilThereIsRoom) {
    Player player = NewPlayer();
    player.Join("training").Ok();
    player.AwaitReady();
    const std::string firstSegment = player.Segment(0).body;
    StopBeforeTheStores();
    server::Database(folder / "karvu.sqlite3", "").Run("VACUUM");
    {
        server::World world(options);
        // The file may not grow: the worker's look fits, its segments do not.
        world.Transact([](const server::Context& context) {
            context.db.Run("PRAGMA max_page_count = 1");
            context.db.Run("CREATE TEMPORARY TABLE marks (n INTEGER)");
        });
        {
            server::MatchWorkers workers(world);
            Until([&] { return SeatOf(world).second == 2; });
            std::this_thread::sleep_for(std::chrono::seconds(1));
            EXPECT_EQ(SeatOf(world), std::pair(std::string("preparing"), 2));
            // An answer that waits for it is let go when the server stops, and not otherwise.
            auto waiting = std::async(std::launch::async, [&] { workers.AwaitIdle(); });
            EXPECT_EQ(waiting.wait_for(std::chrono::milliseconds(200)),
                      std::future_status::timeout);
            workers.StopAwaiting();
            EXPECT_EQ(waiting.wait_for(std::chrono::seconds(10)), std::future_status::ready);

            world.Transact([](const server::Context& context) {
                context.db.Run("PRAGMA max_page_count = 1000000000");
                context.db.Run("INSERT INTO marks VALUES (1)");
            });
            Until([&] { return SeatOf(world).first != "preparing"; });
            EXPECT_EQ(SeatOf(world), std::pair(std::string("streaming"), 2));
        }
    }
    Restart();
    player.url = Url();
    player.AwaitReady();
    EXPECT_EQ(player.Segment(0).body, firstSegment);
}

// A match whose recording meets a failing disk waits as played, as for room, and the log says
// when the disk failed and when it came back, not each time that the match is tried again.
TEST_F(Matches, AMatchThatMeetsAFailingDiskWaitsWithoutALineForEachTry) {
    Player player = NewPlayer();
    player.Join("training").Ok();
    player.AwaitReady();
    StopBeforeTheStores();
    server::World world(options);
    testing::internal::CaptureStderr();
    // The worker cannot take the match on, however often a transaction hands it the match.
    std::optional<FailingDisk> failing;
    failing.emplace(FailingDisk::Fault::InputOutput, FailingDisk::LogSyncs);
    server::MatchWorkers workers(world);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(SeatOf(world), std::pair(std::string("preparing"), 1));
        workers.AwaitIdle();
    }
    // It takes it on, which waits twice for the disk (for the log's head, and its own commit), and
    // its recording fails.
    failing.emplace(FailingDisk::Fault::InputOutput, FailingDisk::LogSyncs, 2);
    SeatOf(world);
    Until([&] { return failing->Failed() >= 3; });
    EXPECT_EQ(SeatOf(world), std::pair(std::string("preparing"), 2));
    failing.reset();
    now += 10'000;
    world.Transact([](const server::Context& context) {
        context.db.Run("UPDATE matches SET attempts = attempts");
    });
    Until([&] { return SeatOf(world).first != "preparing"; });
    EXPECT_EQ(SeatOf(world), std::pair(std::string("streaming"), 2));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2) << log;
    EXPECT_TRUE(Contains(log, "O disco falhou (erro de entrada e saída)")) << log;
    EXPECT_TRUE(Contains(log, "O disco voltou a funcionar")) << log;
}

// A match whose recording fails otherwise than for the disk, as a fault of the database would, is
// said once in the log, not at each try; it is stored once the fault has gone.
TEST_F(Matches, AMatchThatTheDatabaseRefusesIsSaidOnceAsItWaits) {
    Player player = NewPlayer();
    player.Join("training").Ok();
    player.AwaitReady();
    StopBeforeTheStores();
    server::World world(options);
    world.Transact([](const server::Context& context) {
        context.db.Run(
            "CREATE TEMPORARY TRIGGER refused BEFORE INSERT ON segments "
            "BEGIN SELECT RAISE(ABORT, 'recusado'); END");
    });
    testing::internal::CaptureStderr();
    {
        server::MatchWorkers workers(world);
        Until([&] { return SeatOf(world).second == 2; });
        // Tried again after 0.5 s and after 1 s more.
        std::this_thread::sleep_for(std::chrono::milliseconds(2'500));
        EXPECT_EQ(SeatOf(world), std::pair(std::string("preparing"), 2));
        world.Transact(
            [](const server::Context& context) { context.db.Run("DROP TRIGGER temp.refused"); });
        Until([&] { return SeatOf(world).first != "preparing"; });
        EXPECT_EQ(SeatOf(world), std::pair(std::string("streaming"), 2));
    }
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_TRUE(Contains(log, "à espera: Banco de dados: recusado.")) << log;
}

// A match played to its end whose segments find no room keeps the attempts that it has, however
// often the server starts again on a full disk: each start plays it again and waits. Once there is
// room it is stored, and paid once.
class Restarts : public ServerTest {
protected:
    // Left as a crash before its publication leaves it, an attempt spent; then started once on a
    // disk with each of `rooms` left, and once more with room.
    void PlayedThroughFullStarts(std::initializer_list<long long> rooms) {
        Player player = NewPlayer();
        player.Join("casual").Ok();
        now += options.botWaitMs;
        player.AwaitReady();
        const std::string firstSegment = player.Segment(0).body;
        StopBeforeTheStores();
        for (const long long room : rooms) {
            const FullDisk full(FullDisk::Room{.bytes = room});
            Restart();
            player.url = Url();
            Until([&] { return full.Failed() > 0 || player.Status().status != 200; });
            EXPECT_HAS(player.Status().Ok(), {{"status", "preparing"}});
        }
        EXPECT_HAS(player.AwaitReady(), {{"status", "ready"}});
        EXPECT_EQ(player.Segment(0).body, firstSegment);
        now += 2 * server::SegmentMs;
        EXPECT_HAS(player.Result().Ok().at("reward"), {{"fragments", 200}});
        Restart();
        player.url = Url();
        EXPECT_HAS(player.LogIn(), {{"fragments", 200}, {"casualMatches", 1}});
    }

    // Room for one commit of a page, which spends an attempt, and not for a second.
    static constexpr long long OneSmallCommit = 6 * 1024;
};

// Full to its last byte, or with room only for what a start frees, which another program takes
// before the match could be marked in the database.
TEST_F(Restarts, AMatchPlayedOnADiskFullToItsLastByteKeepsItsAttempts) {
    PlayedThroughFullStarts({OneSmallCommit, 0, OneSmallCommit, OneSmallCommit});
}

// Where the file of played matches cannot be made, a disk with room for small commits still keeps
// the mark, in the database.
TEST_F(Restarts, WithoutItsFileAMatchIsMarkedInTheDatabase) {
    running.reset();
    const std::string file = folder / server::MatchWorkers::PlayedFile;
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
    testing::internal::CaptureStderr();
    Restart();
    PlayedThroughFullStarts({16 * 1024, 16 * 1024, 16 * 1024, 16 * 1024});
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(Contains(log, "karvu.played, não pôde ser aberto: Há uma pasta")) << log;
}

// A mark left by a crash after its match was stored frees its slot at the next start.
TEST_F(Matches, AStartForgetsTheMarksOfMatchesNoLongerToBePlayed) {
    running.reset();
    const std::string file = folder / server::MatchWorkers::PlayedFile;
    ASSERT_TRUE(server::PlayedMatches(file).Mark("match_stored"));
    Restart();
    running.reset();
    EXPECT_EQ(server::PlayedMatches(file).Held(), std::vector<std::string>{});
}

// Its guard stays: a match cut short while it is being played spends an attempt at each start,
// and the start after the third gives it up.
TEST_F(Matches, AMatchCutShortAtEachStartIsGivenUpAfterTheThird) {
    options.tickLimit = PlayoutTickLimit;
    Restart();
    Player player = NewPlayer();
    player.Join("training").Ok();
    running.reset();
    for (int cuts = 0;; ++cuts) {
        ASSERT_LT(cuts, 4);
        server::World world(options);
        const auto attempts = [&] {
            int spent = 0;
            world.Transact([&](const server::Context& context) {
                spent = context.db.Get("SELECT attempts FROM matches").Int("attempts");
            });
            return spent;
        };
        const int before = attempts();
        if (before == 3) break;
        // Stopped as soon as it has begun.
        server::MatchWorkers workers(world);
        for (int i = 0; i < 1'000'000 && attempts() == before; ++i) std::this_thread::yield();
        ASSERT_EQ(attempts(), before + 1);
    }
    testing::internal::CaptureStderr();
    Restart();
    player.url = Url();
    EXPECT_THROW(player.AwaitReady(), StateError);
    EXPECT_EQ(player.Status().status, 410);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(Contains(log, "Tentativas demais.")) << log;
}

TEST_F(Matches, AMatchCutShortIsPlayedAgainOrElseReportedInterruptedOnce) {
    Player resumed = NewPlayer();
    Player lost = NewPlayer();
    for (Player* player : {&resumed, &lost}) {
        player->Join("training").Ok();
        player->AwaitReady();
    }
    const std::string firstSegment = resumed.Segment(0).body;

    // One of them for the third time.
    StopBeforeTheStores();
    server::Database(folder / "karvu.sqlite3", "")
        .Run("UPDATE matches SET attempts = 3 WHERE id = ?", lost.matchId);
    Restart();
    resumed.url = lost.url = Url();

    resumed.AwaitReady();
    EXPECT_EQ(resumed.Segment(0).body, firstSegment);

    EXPECT_THROW(lost.AwaitReady(), StateError);
    EXPECT_EQ(lost.Status().status, 410);
    EXPECT_HAS(
        lost.Get("/match/active").Ok(),
        {{"active", false}, {"interrupted", true}, {"error", "A partida foi interrompida."}});
    EXPECT_EQ(lost.Get("/match/active").Ok(), NoMatch);
}

TEST(OldDatabase, GainsTheNewColumnsAtStart) {
    const TemporaryFolder folder;
    const std::string path = folder.Path() + "/karvu.sqlite3";
    const auto added = [](server::Database& db) {
        return db
            .Rows(
                "SELECT name FROM pragma_table_info('seats') WHERE name = 'result_read_at' "
                "UNION ALL SELECT name FROM pragma_table_info('matches') WHERE name = 'played'")
            .size();
    };
    {
        server::Database db(path, server::ServerFile("schema.sql"));
        db.Run("ALTER TABLE seats DROP COLUMN result_read_at");
        db.Run("ALTER TABLE matches DROP COLUMN played");
        ASSERT_EQ(added(db), 0);
    }
    {
        const server::GameServer running({.dataFolder = folder.Path(), .port = 0});
        Player player(running.Url());
        player.Join("training").Ok();
        player.AwaitReady();
    }
    server::Database db(path, server::ServerFile("schema.sql"));
    EXPECT_EQ(added(db), 2);
}

}  // namespace
}  // namespace kvr::test
