/*
 * Feeds season data to the season screen and reads back the labels: the rank card, the reward, the
 * end of the season, the leaderboard and the history. The screen is opened by the fixture and
 * waits until Receive delivers an overview or Falhar a reason. Standing supplies a complete
 * overview that tests alter and send again. Expected texts depend on the language in force, which
 * ExpectFitsEveryWindow leaves at Portuguese.
 */
#include <cstdlib>
#include <ctime>
#include <utility>

#include <fmt/core.h>

#include "base/scope_exit.h"
#include "client/menus/temporada_ui.h"
#include "client/ui-toolkit/text/textos.h"
#include "platform/app/screen.h"
#include "tests/client/menus/menu_test.h"

namespace kvr {
namespace {

using namespace testing;

api::SeasonOverview Standing() {
    // Eighteen matches against the ten required agree with the guaranteed reward. The end has a
    // fraction of a second and an offset from UTC, so both must be parsed.
    return {.ranked = api::Ranked{.rating = 1742,
                                  .division = "Diamante",
                                  .tier = 3,
                                  .divisionProgress = 84,
                                  .matches = 18,
                                  .season = api::SeasonInfo{.endsAt = "2026-09-23T02:00:00.5+02:00",
                                                            .requiredMatchesForReward = 10}},
            .rewardStatus = "guaranteed",
            .guaranteedRewardFragments = 350,
            .nextRewardDivision = "Mestre",
            .nextRewardFragments = 500};
}

class SeasonScreen : public test::MenuTest {
protected:
    SeasonScreen() { screen.Abrir(); }

    // Takes the overview by value, so a test can keep its own, change a field and send it again.
    void Receive(api::SeasonOverview season) {
        screen.Receber(std::move(season));
        Step();
    }

    TemporadaUI screen;
    // Declared after the screen that its drawing function uses; members are initialised in this
    // order, and the constructor's body opens the screen afterwards.
    const std::vector<bool>& backs = ShowChoices([this] { return screen.Desenhar(); });
};

TEST_F(SeasonScreen, WithoutARankItSaysWhy) {
    ExpectFitsEveryWindow("season-loading");
    EXPECT_THAT(Labels(), IsSupersetOf({"CONSULTANDO A TEMPORADA", "CICLO DE 12 SEMANAS"}));
    // An overview with nothing in it is treated as a failed request, not as an empty season.
    Receive({});
    EXPECT_TRUE(Shows("Não foi possível consultar a temporada."));

    Receive(Standing());
    // A failure that arrives after a good standing takes its place on the screen.
    screen.Falhar("Servidor competitivo não configurado.");
    ExpectFitsEveryWindow("season-failed");
    EXPECT_THAT(Labels(),
                IsSupersetOf({"TEMPORADA INDISPONÍVEL", "Servidor competitivo não configurado."}));
    Click("season-back");
    EXPECT_THAT(backs, SizeIs(1));
}

TEST_F(SeasonScreen, TheCardTellsRankRewardAndTheLocalEnd) {
    // The time zone belongs to the whole process, so it is put back however the test ends.
    const ScopeExit restore([] { unsetenv("TZ"), tzset(); });
    // Three hours behind UTC. The end, 02:00 at +02:00 on the 23rd, is midnight UTC and so 21:00
    // on the 22nd here: the date changes as well as the hour.
    setenv("TZ", "BRT3", 1);
    tzset();
    api::SeasonOverview season = Standing();
    Receive(season);
    EXPECT_THAT(Labels(), IsSupersetOf({"Diamante III", "84% nesta faixa", "PRÊMIO GARANTIDO",
                                        "Mestre / 500", "ENCERRA 22/09/2026 21:00"}));

    Textos::SetAtual(Textos::Idioma::En);
    season.rewardStatus.clear();
    // Tier 0 drops the numeral, giving plain "Diamond". With 18 matches played and 10 required,
    // the count stops at 0 instead of going negative.
    season.ranked->tier = 0;
    Receive(season);
    EXPECT_THAT(Labels(),
                IsSupersetOf({"Diamond", "REWARD 0 MATCHES LEFT", "ENDS 2026-09-22 21:00"}));

    // Tier 7 is shown as IV, the highest numeral. This rank carries no season, so the card falls
    // back to the length of the cycle, and two matches still leave eight to play.
    season.ranked =
        api::Ranked{.division = "Prata", .tier = 7, .calibrationRemaining = 3, .matches = 2};
    Receive(season);
    EXPECT_THAT(Labels(), IsSupersetOf({"Silver IV", "3 calibration contracts left",
                                        "REWARD 8 MATCHES LEFT", "12-WEEK CYCLE"}));
    ExpectFitsEveryWindow("season-empty");
    Click("season-history");
    ExpectFitsEveryWindow("season-history-empty");
    EXPECT_TRUE(Shows("PRIMEIRA TEMPORADA EM CURSO"));
}

// A window dragged down to a strip leaves the lists no room, and an empty list then has nothing
// to scroll: no bar, rather than one of infinite height.
TEST_F(SeasonScreen, AWindowWithNoRoomForTheListsDrawsNoBar) {
    Receive(Standing());
    for (const char* tab : {"season-leaderboard", "season-history"}) {
        // The previous round ended in a window of one pixel, so a usable size is restored before
        // the tab is clicked.
        Screen::SetResolution(1280, 720);
        Step();
        Click(tab);
        for (const auto& [width, height] : {std::pair{900, 30}, {40, 700}, {1, 1}}) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", tab, width, height));
            Screen::SetResolution(width, height);
            EXPECT_NO_THROW(Step());
            EXPECT_FALSE(Has("season-scroll"));
        }
    }
}

TEST_F(SeasonScreen, LongListsScrollAndOddNamesKeepToTheirRows) {
    api::SeasonOverview season = Standing();
    // Each row tries one rule for names: a guest id is cut to its last six characters in capitals,
    // a missing one becomes a dash, the player's own row reads VOCÊ despite its codename, and each
    // line break turns into a space.
    season.leaderboard = {{.accountId = "guest_00ab12cd"},
                          {.accountId = ""},
                          {.isCurrentPlayer = true, .codename = "Eu Mesmo"},
                          {.codename = std::string(200, 'W')},
                          {.codename = "um\ndois\n\ntrês"}};
    // Adds 45 ordinary rows to the five odd ones, enough to need scrolling. Positions then run
    // from 1 to 50 and ratings fall from 1893 to 1550.
    season.leaderboard.resize(50, {.codename = "Turno Noturno"});
    int position = 0;
    for (api::LeaderboardEntry& entry : season.leaderboard) {
        entry.position = ++position;
        entry.rating = 1900 - 7 * position;
        entry.division = "Diamante";
    }
    season.history.resize(9, {.peakRating = 1489,
                              .peakDivision = "Ouro I",
                              .matches = 12,
                              .wins = 7,
                              .rewardFragments = 150});
    Receive(season);
    EXPECT_THAT(Labels(), IsSupersetOf({"AB12CD", "-", "VOCÊ", "um dois  três"}));
    ExpectFitsEveryWindow("season-leaderboard");

    EXPECT_FALSE(InSight("#50"));
    const Rect bar = RectOf("season-scroll");
    // Pulling from the middle of the bar to its lower edge must bring the last row into view.
    Drag(bar.Center(), {bar.Center().x, bar.Bottom()});
    EXPECT_TRUE(InSight("#50"));

    Click("season-history");
    ExpectFitsEveryWindow("season-history");
    EXPECT_TRUE(InSight("7/12 vitórias / prêmio 150"));
    // Coming back to the leaderboard shows the first row again, so the scroll position from the
    // drag is not kept.
    Click("season-leaderboard");
    EXPECT_TRUE(InSight("#1"));
}

}  // namespace
}  // namespace kvr
