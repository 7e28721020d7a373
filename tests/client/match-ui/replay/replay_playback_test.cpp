/*
 * Checks how a playback turns frames and events into states at a clock position: blending,
 * seeking, merging streamed segments and totalling events. Most tests build tiny replays through
 * Segment, then advance, seek or append and compare exact values. The last one compares the shared
 * recorded match with the simulation's own totals.
 */
#include "client/match-ui/replay/replay_playback.h"

#include <algorithm>

#include <gmock/gmock.h>

#include "base/error.h"
#include "tests/client/match-ui/recorded_match.h"

namespace kvr {
namespace {

using namespace testing;
using enum ReplayEventoTipo;

// Two ticks a second, so that a quarter of a second is half a tick.
Replay Segment(int duration, std::vector<ReplayQuadro> frames,
               std::vector<ReplayEvento> events = {}) {
    // The cast is the same in all segments, so they can be merged: an own hero, a rival hero and
    // an own minion, for a viewer on side 0.
    return {.TiquesPorSegundo = 2,
            .DuracaoTiques = duration,
            .Elenco = {{.Id = 1, .Time = 0, .Tipo = "Hero"},
                       {.Id = 2, .Time = 1, .Tipo = "Hero"},
                       {.Id = 3, .Time = 0, .Tipo = "Minion"}},
            .Quadros = std::move(frames),
            .Eventos = std::move(events)};
}

TEST(ReplayPlayback, BlendsNumbersWithTiesToEvenAndSwitchesTheRestHalfway) {
    ReplayPlayback p(Segment(3, {{0, {{.Id = 1, .X = 10, .Y = 10, .Nivel = 1}, {.Id = 2, .X = 5}}},
                                 {3, {{.Id = 1, .X = 13, .Y = 11, .Nivel = 2}, {.Id = 3}}}}),
                     false);
    // Half a second is tick 1, a third of the way to the frame at tick 3, so the level is still
    // the earlier one.
    p.Advance(0.5f);
    EXPECT_EQ(p.TryInterpolatedState(1)->Nivel, 1);
    // Now at tick 1.5, exactly halfway. X is 11.5 and Y is 10.5, which round to the even numbers
    // 12 and 10, and the level has already switched.
    p.Advance(0.25f);
    EXPECT_EQ(p.TryInterpolatedState(1), (ReplayEstado{.Id = 1, .X = 12, .Y = 10, .Nivel = 2}));
    EXPECT_EQ(p.TryInterpolatedState(2)->X, 5) << "about to leave";
    EXPECT_FALSE(p.TryInterpolatedState(3)) << "not there yet";
}

TEST(ReplayPlayback, ShowsNothingBeforeTheFirstFrameAndWaitsAtTheEndOfTheData) {
    ReplayPlayback p(Segment(6, {{3, {{.Id = 1}}}}), true);
    p.Advance(-1);
    EXPECT_EQ(p.PositionTicks(), 0);
    EXPECT_FALSE(p.TryLastState(1));

    // 100 seconds would be tick 200, but the clock stops at 6, where the data ends. Without an
    // outcome that is a wait for more, not the finish, so reviewing is still refused.
    p.Advance(100);
    EXPECT_EQ(p.Tick(), 6);
    EXPECT_TRUE(p.TryState(1));
    EXPECT_FALSE(p.Finished());
    EXPECT_FALSE(p.TryReview(0));
    EXPECT_FALSE(p.TryOwnReviewState(1, 0));

    // This outcome ends the stream. Appending it leaves the clock at 6, and it takes another
    // advance to reach 9 and finish.
    Replay last = Segment(9, {{9, {}}});
    last.Desfecho = "Draw";
    last.ResumoDaPartida.emplace_back();
    p.Append(last);
    EXPECT_EQ(p.Tick(), 6);
    EXPECT_THAT(p.Data().ResumoDaPartida, IsEmpty()) << "only a final outcome publishes builds";
    p.Advance(100);
    EXPECT_TRUE(p.Finished());
    // A negative tick is clamped to 0, and going back also takes away the finished state.
    EXPECT_TRUE(p.TryReview(-50));
    EXPECT_EQ(p.Tick(), 0);
    EXPECT_FALSE(p.Finished());
}

TEST(ReplayPlayback, RemembersWhereAUnitWasLastSeenAfterAnySeek) {
    ReplayPlayback p(Segment(12, {{0, {{.Id = 1, .Hp = 1}, {.Id = 2}, {.Id = 3}}},
                                  {3, {{.Id = 1, .Hp = 2}}},
                                  {6, {}},
                                  {9, {{.Id = 1, .Hp = 3}}},
                                  {12, {}}}),
                     false);
    // The seeks jump past the end, back, to the start and forward again, so a state kept from the
    // previous position would show. At tick 7 the unit is missing from the frame at 6, and the one
    // at 3 still gives Hp 2.
    for (const auto& [tick, hp] : {std::pair(99, 3), {7, 2}, {0, 1}, {9, 3}}) {
        p.SeekForQa(tick);
        EXPECT_EQ(p.TryLastState(1)->Hp, hp) << tick;
        EXPECT_EQ(p.TryOwnReviewState(1, 0)->Hp, hp) << tick;
    }
    EXPECT_FALSE(p.TryOwnReviewState(2, 0)) << "a rival";
    EXPECT_FALSE(p.TryOwnReviewState(3, 0)) << "a minion";
}

TEST(ReplayPlayback, RepeatedAndLateSegmentsLoseNothingAndCountNothingTwice) {
    // The two segments overlap at tick 3: they share the death of unit 2 but differ in the
    // purchase and in the frame.
    const Replay early = Segment(3, {{0, {{.Id = 1, .Hp = 1}}}, {3, {{.Id = 3, .Hp = 7}}}},
                                 {{1, Abate, 1}, {3, Compra, 1, -1, "a"}, {3, Morte, 0, 2}});
    const Replay late = Segment(6, {{3, {{.Id = 3, .Hp = 9}}}, {6, {}}},
                                {{3, Compra, 1, -1, "b"}, {3, Morte, 0, 2}, {5, Abate, 1}});
    ReplayPlayback p(late, true);
    for (const Replay& segment : {early, late, early}) p.Append(segment);

    EXPECT_EQ(p.AvailableUntilTick(), 6);
    // Of two frames at one tick, the one already held stays. The playback began with late, so
    // early's frame at tick 3 is dropped.
    EXPECT_THAT(p.Data().Quadros, ElementsAre(early.Quadros[0], late.Quadros[0], late.Quadros[1]));
    // Within tick 3 the events held first come first, early's own purchase follows them, and the
    // shared death is there once.
    EXPECT_THAT(p.Data().Eventos, ElementsAre(early.Eventos[0], late.Eventos[0], late.Eventos[1],
                                              early.Eventos[1], late.Eventos[2]));
    EXPECT_EQ(p.Events().Deaths(2), 1);
    EXPECT_EQ(p.Events().Count(Compra, 1), 2);
    // The tick limit is inclusive: the kill at tick 5 counts from 5 on.
    EXPECT_EQ(p.TeamKills(0, 4), 1);
    EXPECT_EQ(p.TeamKills(0, 5), 2);
    EXPECT_EQ(p.Events().Headlines().size(), 2u);
    p.SeekToEndForQa();
    // Unit 1 appears only in early's first frame, so this memory must come from data merged in
    // before the replay that the playback began with.
    EXPECT_EQ(p.TryLastState(1)->Hp, 1);
}

// The first merge also cuts what repeats inside the first replay, even before the new ticks.
TEST(ReplayPlayback, TheFirstMergeCutsRepeatsInsideTheFirstReplay) {
    const Replay first = Segment(4, {{0, {{.Id = 1, .Hp = 1}}}, {0, {{.Id = 1, .Hp = 2}}}, {4, {}}},
                                 {{1, Abate, 1}, {1, Abate, 1}, {2, Morte, 0, 2}});
    ReplayPlayback p(first, true);
    // Nothing is cut before a merge, so the repeated kill still counts twice here.
    EXPECT_EQ(p.Events().Count(Abate, 1), 2);

    p.Append(Segment(8, {{8, {}}}, {{6, Abate, 1}}));
    EXPECT_THAT(p.Data().Eventos,
                ElementsAre(first.Eventos[0], first.Eventos[2], ReplayEvento{6, Abate, 1}));
    EXPECT_EQ(p.Data().Quadros.size(), 3u);
    EXPECT_EQ(p.Data().Quadros[0].Unidades[0].Hp, 1);
    // Again 2, but now one kill from tick 1 and the new one from tick 6.
    EXPECT_EQ(p.Events().Count(Abate, 1), 2);
}

TEST(ReplayPlayback, RefusesASegmentOnAnotherClock) {
    ReplayPlayback p(Segment(3, {}), true);
    Replay other = Segment(9, {{9, {}}});
    other.TiquesPorQuadro = 1;
    EXPECT_THROW(p.Append(other), StateError);
    // A caller that catches the error still holds the first replay unchanged.
    EXPECT_EQ(p.Data(), Segment(3, {}));
}

TEST(ReplayPlayback, TheLiveClockStartsASegmentAndTwoSecondsBehind) {
    // At 30 ticks a second two seconds are 60 ticks, so 900 - 690 = 210 leaves 150 for a segment
    // whose length is given as 0. With a rate of 0 the two seconds become 2 ticks: 900 - 300 - 2 =
    // 598.
    EXPECT_EQ(ReplayPlayback::BufferedClockOrigin(900, 0, 30), 690);
    EXPECT_EQ(ReplayPlayback::BufferedClockOrigin(900, 300, 0), 598);
}

TEST(ReplayPlayback, BothSidesStreamsAddUpToTheSimulationsTotals) {
    const test::RecordedMatch& recorded = test::RecordedMatch::Get();
    const Match& match = recorded.Played();
    for (const TeamSide viewer : PlayingSides) {
        const ReplayPlayback p = recorded.Stream(viewer);
        for (const TeamSide team : PlayingSides) {
            // Two totals of zero would agree without proving anything.
            EXPECT_GT(match.TeamKills(team), 0);
            EXPECT_EQ(p.TeamKills(SideIndex(team)), match.TeamKills(team));
            EXPECT_EQ(p.Events().Count(Objetivo, ReplayRecorder::AtorColetivo(team)),
                      match.DragonsTaken(team) + match.DemonsTaken(team));
        }
        for (const Unit* hero : match.Heroes()) {
            EXPECT_EQ(p.Events().Count(Abate, hero->Id), hero->Kills) << hero->HeroName;
            EXPECT_EQ(p.Events().Deaths(hero->Id), hero->Deaths) << hero->HeroName;
        }
    }
}

}  // namespace
}  // namespace kvr
