/*
 * Checks what a result concludes from its figures: the sentence, the operator to adjust and the
 * one to highlight. Defeat supplies a team in which another operator answers for each cause, and
 * the tests change the totals around it. The last test plays a whole match and compares figures
 * taken from the stream with those taken from the simulation.
 */
#include "client/match-ui/results/result_figures.h"

#include <gmock/gmock.h>

#include "client/match-ui/replay/replay_playback.h"
#include "client/ui-toolkit/text/textos.h"
#include "server/match_recording.h"

namespace kvr {
namespace {

using ::testing::StartsWith;

// Each is the worst at one thing.
ResultFigures Defeat() {
    // The support's credits are left unset, yet the economy case expects operator 1 with 100: a
    // support is not blamed for being poor.
    return {
        .heroes = {
            {.id = 0,
             .name = "Apoio",
             .role = HeroRole::Support,
             .kills = 2,
             .objectives = 50,
             .caution = 50},
            {.id = 1,
             .name = "Pobre, o Tal",
             .kills = 2,
             .credits = 100,
             .objectives = 50,
             .caution = 50},
            {.id = 2,
             .name = "Alheio",
             .kills = 2,
             .credits = 999,
             .objectives = 10,
             .caution = 50},
            {.id = 3, .name = "Manso", .kills = 0, .credits = 999, .objectives = 50, .caution = 50},
            {.id = 4,
             .name = "Afoito",
             .kills = 2,
             .credits = 1000,
             .objectives = 50,
             .caution = 10},
        }};
}

TEST(ResultFigures, TheFirstCauseOfADefeatNamesItsOwnOperator) {
    struct Case {
        std::optional<int> economy;
        Tally structures;
        Tally kills;
        std::string sentence;
        int target;
    };
    // The causes are tried in order: economy, structures, kills, then a close defeat. The first
    // row is behind in all three and economy wins. In the second, -899 just misses the limit of
    // -900, so the 4 missing structures speak. In the third the economy is unknown and the
    // structures are level, which leaves the 3 missing kills. The last row is behind in nothing.
    const Case cases[] = {
        {-900, {0, 5}, {0, 5}, Textos::T("resultado.leituraDerrotaEconomia", 900), 1},
        {-899, {1, 5}, {9, 5}, Textos::T("resultado.leituraDerrotaMapa", 4), 2},
        {std::nullopt, {5, 5}, {2, 5}, Textos::T("resultado.leituraDerrotaCombate", 3), 3},
        {5000, {6, 5}, {5, 5}, Textos::T("resultado.leituraDerrotaApertada"), 4},
    };
    for (const Case& expected : cases) {
        ResultFigures figures = Defeat();
        figures.economy = expected.economy;
        figures.structures = expected.structures;
        figures.kills = expected.kills;
        // A defeat goes on after its sentence, so the line break is part of the match; a victory
        // is the sentence alone.
        EXPECT_THAT(Leitura(figures), StartsWith(expected.sentence + '\n'));
        EXPECT_EQ(AdjustmentTarget(figures)->id, expected.target) << expected.sentence;
    }
}

TEST(ResultFigures, AVictoryHighlightsTheEarliestOfTheBestAndBlamesNobody) {
    ResultFigures figures = Defeat();
    figures.won = true;
    figures.structures = {5, 2};
    EXPECT_EQ(Leitura(figures), Textos::T("resultado.leituraVitoriaMapa", 3));
    EXPECT_EQ(AdjustmentTarget(figures), nullptr);
    // Credits do not count while the economy is unknown, and the first of the tied operators wins.
    // Once it is known, the 1000 credits of operator 4 decide.
    EXPECT_EQ(Highlight(figures)->id, 0);

    figures.economy = 0;  // a local match also counts wealth
    EXPECT_EQ(Highlight(figures)->id, 4);
}

TEST(ResultFigures, WithoutSummariesTheFirstOperatorIsAdjusted) {
    ResultFigures figures = Defeat();
    // Nobody can be highlighted without a score, but a defeat still needs an operator to adjust.
    for (HeroFigures& hero : figures.heroes) hero.scored = false;
    EXPECT_EQ(Highlight(figures), nullptr);
    EXPECT_EQ(AdjustmentTarget(figures)->id, 0);
}

TEST(ResultFigures, TheServersReplayAgreesWithTheSimulationForBothSides) {
    server::MatchRecording recording(MatchTicket{7}, {TeamSide::Team1, TeamSide::Team2});
    std::vector<ReplayPlayback> sides;
    // The first batch creates the playbacks and the later ones are appended to them. Both follow
    // the order of the sides given to the recording, so the index is the side.
    for (Replay& first : recording.NextSegments()) sides.emplace_back(std::move(first), true);
    while (!recording.Finished()) {
        std::vector<Replay> segments = recording.NextSegments();
        for (const int side : {0, 1}) sides[side].Append(std::move(segments[side]));
    }

    const auto rows = [](const ResultFigures& figures) {
        std::vector<std::array<int, 5>> list;
        for (const HeroFigures& h : figures.heroes)
            list.push_back({h.id, h.kills, h.deaths, h.assists, h.level});
        return list;
    };
    for (const int side : {0, 1}) {
        const ResultFigures streamed = ResultFigures::Of(sides[side], side);
        const ResultFigures local = ResultFigures::Of(recording.Played(), side, 30);
        EXPECT_EQ(streamed.won, local.won);
        EXPECT_EQ(streamed.seconds, local.seconds);
        EXPECT_GT(streamed.kills.own, 0);
        EXPECT_EQ(streamed.kills.own, local.kills.own);
        EXPECT_EQ(streamed.kills.rival, local.kills.rival);
        EXPECT_EQ(streamed.heroes.size(), 5u);
        // The two sources may list the heroes in different orders; the id in each row keeps the
        // comparison exact.
        EXPECT_THAT(rows(streamed), ::testing::UnorderedElementsAreArray(rows(local)));
    }
}

}  // namespace
}  // namespace kvr
