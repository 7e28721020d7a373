/*
 * Holds the navigation and movement code to slow, plain answers worked out beside it. The mesh
 * tests compare checksums, shared bakes and local rebakes; the search tests compare two ways of
 * running one search, or a route with its own tail; the box index is compared with a scan of the
 * whole list. The movement tests share a fixture that owns a match and a random stream, and its
 * helpers repeat the blocking rules sample by sample. Random cases come from literal seeds, and
 * several tests end on a count that shows the cases were varied enough to mean something.
 */
#include <algorithm>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "base/error.h"
#include "base/numbers.h"
#include "sim/engine/map_library.h"
#include "sim/engine/match.h"
#include "sim/engine/playout.h"

namespace kvr {
namespace {

using Bake = NavigationMesh::Bake;

constexpr auto V = SimVec2::FromInts;
constexpr Fix Half = Fix::Ratio(1, 2);

// The id and size belong to what a shared bake is looked up by, so a test that bakes with
// Bake::Shared needs an id of its own.
MapSpec Square(std::string id, int size, int cell = 1) {
    return {std::move(id), 1, cell, Half, Fix::FromInt(size), 0, {}, {}};
}

// Nowhere and Everywhere answer whether a point is blocked: the first gives a fully open mesh, the
// second one without nodes.
bool Nowhere(SimVec2) {
    return false;
}
bool Everywhere(SimVec2) {
    return true;
}

// Next leaves out its upper bound and the top 32 random bits fill the fraction, so the result lies
// in [from, to) at the full resolution of Fix.
Fix RandomFix(DetRandom& rng, int from, int to) {
    return Fix::FromInt(rng.Next(from, to)) +
           Fix::FromRaw(static_cast<std::int64_t>(rng.NextRaw() >> 32));
}

// X takes its draws before Y. Both lie in [from, to), so negative bounds such as -6 and 6 give an
// offset in either direction.
SimVec2 RandomPoint(DetRandom& rng, int from, int to) {
    const Fix x = RandomFix(rng, from, to);
    return {x, RandomFix(rng, from, to)};
}

TEST(NavigationMesh, ChecksumCoversCellsAndLinks) {
    // Side 3 gives 4 nodes and side 5, in the next test, gives 16, which fits one node for each
    // whole-number point strictly inside the border.
    const NavigationMesh open(Square("m", 3), Nowhere, Bake::Private);
    EXPECT_EQ(open.NodeCount(), 4);
    EXPECT_EQ(open.Checksum(), 0xBBDF645C9D979E4Cu);
    EXPECT_EQ(NavigationMesh(Square("m", 3), Everywhere, Bake::Private).Checksum(),
              0xB46F7F7110149424u);
    // A cell size of zero is refused by the constructor, before any mesh exists.
    EXPECT_THROW(NavigationMesh(Square("m", 3, 0), Nowhere, Bake::Private), ArgumentError);
}

TEST(NavigationMesh, ASharedBakeIsTakenFromTheFirstMeshWithItsParameters) {
    const NavigationMesh first(Square("shared", 5), Nowhere, Bake::Shared);
    // The predicate blocks everything, yet 16 nodes come back: a shared mesh takes the stored bake
    // and the new predicate has no say. Callers that share must therefore mean the same
    // battlefield by the same parameters.
    EXPECT_EQ(NavigationMesh(Square("shared", 5), Everywhere, Bake::Shared).NodeCount(), 16);
    EXPECT_EQ(NavigationMesh(Square("shared", 5), Everywhere, Bake::Private).NodeCount(), 0);
    // A different size is a different key, so this mesh is baked with its own predicate and has no
    // nodes.
    EXPECT_EQ(NavigationMesh(Square("shared", 6), Everywhere, Bake::Shared).NodeCount(), 0);
}

TEST(NavigationMesh, LeadsThroughAGapAndForgetsTheRouteWhenItCloses) {
    bool gapOpen = true;
    // A wall over the full height between x = 9 and x = 11, with a gap between y = 14 and y = 18.
    // The bounds are strict, so points on x = 9 are free. gapOpen is captured by reference, and
    // Rebake asks this predicate again, so both must outlive the mesh.
    const auto blocked = [&](SimVec2 p) {
        const bool inGap = gapOpen && p.Y > Fix::FromInt(14) && p.Y < Fix::FromInt(18);
        return p.X > Fix::FromInt(9) && p.X < Fix::FromInt(11) && !inGap;
    };
    const auto clear = [&](SimVec2 a, SimVec2 b, Fix) {
        return !SampledLine(a, b).AnyBetween(Half, blocked);
    };
    NavigationMesh mesh(Square("gap", 20), blocked, Bake::Private);
    const SimVec2 start = V(3, 3) + SimVec2(Fix::Ratio(1, 4), Fix::Zero);
    // (9, 15) can be seen from the start because the line stays at x = 9 or less. A line to (10,
    // 15) would cross x = 9 at a height of about 13.2, below the gap, and hit the wall.
    EXPECT_EQ(mesh.NextWaypoint(start, V(17, 3), Half, clear), V(9, 15));

    gapOpen = false;
    // The box spans the wall's width and the gap's height, which is where the predicate's answers
    // changed. The checksum below then demands that the links around the box also match those of a
    // full bake.
    mesh.Rebake({.low = V(9, 14), .high = V(11, 18)});
    EXPECT_EQ(mesh.Checksum(),
              NavigationMesh(Square("gap", 20), blocked, Bake::Private).Checksum());
    // With no way through, the answer is (3, 3), the whole-number point nearest the start at
    // (3.25, 3). The remembered (9, 15) would send a unit towards a closed gap.
    EXPECT_EQ(mesh.NextWaypoint(start, V(17, 3), Half, clear), V(3, 3));
}

TEST(GridSearch, TheTieBreakDecidesBetweenEqualRoutes) {
    // Size 5 gives rows of four cells, so id 5 is (1, 1) and id 6 is (2, 1).
    const CellGrid grid(5, 1);
    std::vector<std::uint8_t> links;
    for (int id = 0; id < grid.Total(); ++id) {
        links.push_back(grid.OpenDirections(grid.X(id), grid.Y(id), [](int, int) { return true; }));
    }
    const auto route = [&](GridSearch::TieBreak tieBreak) {
        return GridSearch(grid, tieBreak).Find(0, grid.Id(2, 1), links);
    };
    // Both routes take one straight and one diagonal step. LowerId goes through cell 1; the other
    // rule goes through cell 5, which is one straight step from the target while cell 1 is a
    // diagonal away.
    EXPECT_THAT(route(GridSearch::TieBreak::LowerId), testing::ElementsAre(0, 1, 6));
    EXPECT_THAT(route(GridSearch::TieBreak::NearerTargetThenLowerId),
                testing::ElementsAre(0, 5, 6));
}

// The links of a grid whose cells are closed with a chance of `blockedPercent` in a hundred, and,
// when `cutPercent` is given, that share of the remaining links cut one way only.
std::vector<std::uint8_t> RandomLinks(DetRandom& rng, const CellGrid& grid, int blockedPercent,
                                      int cutPercent = 0) {
    std::vector<bool> open(grid.Total());
    // The whole grid is decided before any link is made, because a cell's mask depends on
    // neighbours with higher ids too.
    for (int id = 0; id < grid.Total(); ++id) open[id] = !rng.Chance(blockedPercent);
    std::vector<std::uint8_t> links;
    links.reserve(grid.Total());
    for (int id = 0; id < grid.Total(); ++id) {
        std::uint8_t mask =
            open[id] ? grid.OpenDirections(grid.X(id), grid.Y(id),
                                           [&](int x, int y) { return open[grid.Id(x, y)]; })
                     : 0;
        for (int j = 0; j < 8; ++j) {
            // Clearing a bit here leaves the neighbour's link back untouched, which is what makes
            // it one-way. The draw is made for closed cells and for a chance of zero as well, so
            // the number of draws does not depend on the percentages.
            if (rng.Chance(cutPercent)) mask &= ~(1 << j);
        }
        links.push_back(mask);
    }
    return links;
}

// A search without penalties keeps its open cells in a ring of totals and skips the steps that
// cannot make a cell cheaper, one with penalties keeps them in a single heap and tries every step.
// Given penalties of zero, both must find the same routes, ties and all, one-way links included.
TEST(GridSearch, TheRingOfTotalsOrdersCellsAsTheHeapDoes) {
    DetRandom rng(7);
    const CellGrid grid(40, 1);
    const std::vector<int> noPenalty(grid.Total(), 0);
    for (int round = 0; round < 20; ++round) {
        // Closed cells rise from 5 to 24 percent over the rounds, and odd rounds also cut 15
        // percent of the links.
        const std::vector<std::uint8_t> links =
            RandomLinks(rng, grid, 5 + round, round % 2 == 0 ? 0 : 15);
        for (const auto tieBreak :
             {GridSearch::TieBreak::LowerId, GridSearch::TieBreak::NearerTargetThenLowerId}) {
            // Both searches are reused for ten trips, so anything one trip leaves behind in them
            // would show as a difference in a later one.
            GridSearch ringed(grid, tieBreak);
            GridSearch heaped(grid, tieBreak);
            for (int trip = 0; trip < 10; ++trip) {
                // Start and target may be closed, cut off or the same cell; the two searches must
                // agree on those answers too.
                const int start = rng.Next(0, grid.Total());
                const int target = rng.Next(0, grid.Total());
                EXPECT_EQ(ringed.Find(start, target, links),
                          heaped.Find(start, target, links, noPenalty))
                    << "round " << round << ", from " << start << " to " << target;
            }
        }
    }
}

// The mesh answers a search from a cell of a route it found with the rest of that route.
TEST(GridSearch, ASearchFromACellOfARouteFollowsTheRestOfIt) {
    DetRandom rng(11);
    const CellGrid grid(32, 1);
    GridSearch whole(grid, GridSearch::TieBreak::NearerTargetThenLowerId);
    GridSearch rest(grid, GridSearch::TieBreak::NearerTargetThenLowerId);
    int compared = 0;
    for (int round = 0; round < 40; ++round) {
        // The share of closed cells grows from 0 to 39 percent, while the cut links cycle through
        // 0, 5 and 10 percent.
        const std::vector<std::uint8_t> links = RandomLinks(rng, grid, round, round % 3 * 5);
        for (int trip = 0; trip < 10; ++trip) {
            const int target = rng.Next(0, grid.Total());
            const std::vector<int> route = whole.Find(rng.Next(0, grid.Total()), target, links);
            // Every tail is compared, down to the target alone. An empty route skips the loop and
            // adds nothing to the count.
            for (std::size_t i = 1; i < route.size(); ++i, ++compared) {
                ASSERT_EQ(
                    rest.Find(route[i], target, links),
                    std::vector<int>(route.begin() + static_cast<std::ptrdiff_t>(i), route.end()))
                    << "round " << round << ", from " << route[0] << " to " << target;
            }
        }
    }
    // Without this floor the test would also pass if hardly any route had been found.
    EXPECT_GT(compared, 2000);
}

TEST(BoxIndex, NeverMissesAnOverlapAndKeepsTheOrder) {
    DetRandom rng(3);
    const auto randomBox = [&] {
        // Centres run from -20 to 120, past both ends of the 100 given to the index, so boxes
        // partly or wholly outside it are covered too.
        const SimVec2 center = RandomPoint(rng, -20, 120);
        return Box::Around(center, RandomFix(rng, 0, 9));
    };
    std::vector<Box> boxes(150);
    std::ranges::generate(boxes, randomBox);
    BoxIndex index(100);
    index.Rebuild(boxes, std::identity());

    for (int trial = 0; trial < 300; ++trial) {
        const Box query = randomBox();
        std::vector<std::size_t> found;
        index.Any(query, [&](std::size_t i) {
            found.push_back(i);
            // Returning false keeps the visit going, so found receives every candidate instead of
            // stopping at the first.
            return false;
        });
        ASSERT_TRUE(std::ranges::is_sorted(found));
        // The index may offer boxes that do not overlap, but one that offered them all would be no
        // help; fewer than 50 of the 150 may come back.
        ASSERT_LT(found.size(), boxes.size() / 3);
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            // Boxes that merely share an edge count as overlapping.
            const bool overlaps = boxes[i].low.X <= query.high.X &&
                                  query.low.X <= boxes[i].high.X &&
                                  boxes[i].low.Y <= query.high.Y && query.low.Y <= boxes[i].high.Y;
            // Checked in one direction only: an overlapping box must be among the candidates,
            // while an extra candidate is allowed. The binary search relies on the order asserted
            // above.
            ASSERT_TRUE(!overlaps || std::ranges::binary_search(found, i));
        }
    }
}

// The line tests skip most of their samples. These are the same rules with nothing skipped.
class Movement : public testing::Test {
protected:
    // The comparison is strict, so a circle that exactly meets the body's edge does not touch it.
    bool Touches(const Unit* body, SimVec2 p, Fix radius) const {
        return DistanceSq(p, body->Pos) < (match.StructureFootprint(*body) + radius).Squared();
    }

    // Blocked means within radius of a wall's side or of a living unit that has a footprint. Units
    // with a footprint of zero, and the dead, do not block.
    bool PlainBlocked(SimVec2 p, Fix radius) const {
        const auto wall = [&](const WallSeg& w) {
            return w.DistSqTo(p) < (w.HalfWidth + radius).Squared();
        };
        const auto solid = [&](const Unit* u) {
            return match.StructureFootprint(*u) > Fix::Zero && u->Living() && Touches(u, p, radius);
        };
        return std::ranges::any_of(match.Walls(), wall) ||
               std::ranges::any_of(match.Units(), solid);
    }

    bool PlainPathClear(SimVec2 from, SimVec2 to, Fix radius) const {
        const auto atTheEnd = [&](const Unit* u) { return Touches(u, to, radius); };
        // A blocked end refuses the line at once, unless a neutral body is within reach of that
        // end; this lets a unit walk up to such a body.
        if (PlainBlocked(to, radius) && std::ranges::none_of(match.NeutralBodies(), atTheEnd)) {
            return false;
        }
        // The radius doubles as the sampling distance, so a radius of zero takes Half in its
        // place.
        return !SampledLine(from, to).AnyBetween(
            radius > Fix::Zero ? radius : Half, [&](SimVec2 p) { return PlainBlocked(p, radius); });
    }

    // Measures the distance to the nearest point of each segment. On a segment from (0, 0) to (10,
    // 0), the point (12, 1) gives t = 1.2, clamped to 1, and so a distance of about 2.24 from the
    // end. Neighbouring path points must differ, since Fix refuses to divide by zero.
    static bool PlainInLane(const LanePath& path, SimVec2 p, Fix halfWidth) {
        for (std::size_t i = 1; i < path.size(); ++i) {
            const SimVec2 ab = path[i] - path[i - 1];
            const Fix t = SimVec2::Dot(p - path[i - 1], ab) / ab.SqrMagnitude();
            if (Within(p - path[i - 1], ab * Clamp(t, Fix::Zero, Fix::One), halfWidth)) return true;
        }
        return false;
    }

    // Built anew for each test, so stepping the match or drawing numbers in one test does not
    // disturb another.
    Match match{Match::TicksPerSecond, 1};
    DetRandom rng{5};
};

TEST_F(Movement, PathTestsAgreeWithSamplingEveryPoint) {
    const Fix radii[] = {Fix::Zero, Fix::Ratio(35, 100), Half, Fix::Ratio(45, 10)};
    int clear = 0;
    for (int trial = 0; trial < 2000; ++trial) {
        const SimVec2 from = RandomPoint(rng, 0, 144);
        const SimVec2 to = from + RandomPoint(rng, -25, 25);
        const Fix radius = radii[trial % 4];
        const bool expected = PlainPathClear(from, to, radius);
        ASSERT_EQ(match.PathClear(from, to, radius), expected) << trial;
        clear += expected;
    }
    // A test that answered the same for every line would fail here: between 401 and 1599 of the
    // 2000 lines must be clear.
    EXPECT_THAT(clear, testing::AllOf(testing::Gt(400), testing::Lt(1600)));
}

// Lines across and past the solid bodies and the walls, where one obstacle tends to block line
// after line and the tests lean on that; and lines that skim a wall's side, where it barely blocks.
TEST_F(Movement, PathTestsAgreeWithSamplingEveryPointNearObstacles) {
    std::vector<SimVec2> centres;
    for (const Unit* u : match.Units()) {
        if (match.StructureFootprint(*u) > Fix::Zero) centres.push_back(u->Pos);
    }
    for (const WallSeg& wall : match.Walls()) centres.push_back(wall.A);
    const Fix radii[] = {Fix::Ratio(35, 100), Half, Fix::Ratio(4, 10)};
    int clear = 0;
    for (int trial = 0; trial < 6000; ++trial) {
        const Fix radius = radii[trial % 3];
        SimVec2 from;
        SimVec2 to;
        if (trial % 2 == 0) {
            const SimVec2 centre = centres[rng.Next(0, static_cast<int>(centres.size()))];
            from = centre + RandomPoint(rng, -7, 7);
            // Mirrors the start through the centre and then shifts it by up to 6 on each axis.
            // With the centre at (50, 50), a start at (55, 52) is mirrored to (45, 48), so many
            // lines cross the obstacle and the rest pass near it.
            to = centre + centre - from + RandomPoint(rng, -6, 6);
        } else {
            const WallSeg& wall =
                match.Walls()[rng.Next(0, static_cast<int>(match.Walls().size()))];
            const SimVec2 along = (wall.B - wall.A) * (Fix::One / (wall.B - wall.A).Magnitude());
            const SimVec2 side{-along.Y, along.X};
            // The line runs within a tenth of the distance at which the wall begins to block. For
            // a half width of 3 and a radius of 0.5 that is between 3.4 and 3.6.
            const Fix gap = wall.HalfWidth + radius + RandomFix(rng, -1, 1) * Fix::Ratio(1, 10);
            // The reference point lies from 2 before the wall's end to 3 beyond it, so the rounded
            // end is skimmed as well as the straight side.
            const SimVec2 past = wall.B + along * RandomFix(rng, -2, 3) + side * gap;
            from = past - along * RandomFix(rng, 4, 12) + side * RandomFix(rng, -1, 1);
            to = past + along * RandomFix(rng, 0, 6);
        }
        const bool expected = PlainPathClear(from, to, radius);
        ASSERT_EQ(match.PathClear(from, to, radius), expected) << trial;
        clear += expected;
    }
    EXPECT_THAT(clear, testing::AllOf(testing::Gt(600), testing::Lt(5400)));
}

// Structures fall and are rebuilt, and objectives die, come back and are pushed about, while the
// tests keep what they learnt of the structures from one step to the next.
TEST_F(Movement, PathTestsAgreeWithSamplingEveryPointAsAMatchPlaysOut) {
    const Fix radii[] = {Fix::Ratio(35, 100), Half};
    int checks = 0;
    while (match.Outcome == MatchOutcome::Ongoing && match.Tick < PlayoutTickLimit) {
        match.Step();
        // The check is costly, so it runs on one tick in forty, but the match is stepped through
        // every tick to let structures fall in the normal course of play.
        if (match.Tick % 40 != 0) continue;
        for (const Unit* u : match.Units()) {
            if (match.StructureFootprint(*u) == Fix::Zero) continue;
            for (int trial = 0; trial < 6; ++trial) {
                const Fix radius = radii[trial % 2];
                const SimVec2 from = u->Pos + RandomPoint(rng, -6, 6);
                const SimVec2 to = from + RandomPoint(rng, -4, 4);
                ASSERT_EQ(match.BlockedForMovement(from, radius), PlainBlocked(from, radius))
                    << match.Tick << " " << from.ToString();
                ASSERT_EQ(match.PathClear(from, to, radius), PlainPathClear(from, to, radius))
                    << match.Tick << " " << from.ToString() << " " << to.ToString();
                ++checks;
            }
        }
    }
    // The match must reach its end within the limit; otherwise the later changes to the structures
    // would go unchecked.
    EXPECT_NE(match.Outcome, MatchOutcome::Ongoing);
    EXPECT_GT(checks, 10000);
}

TEST_F(Movement, LaneLinesAgreeWithSamplingEveryPoint) {
    const LanePath& path = match.LanePaths()[1];
    const LaneCorridor corridor(144, path);
    const Fix halfWidth = Fix::Ratio(365, 100);
    int inside = 0;
    for (int trial = 0; trial < 2000; ++trial) {
        // at stays below 85, so the end of the line, 15 hundredths further on, stays on the path.
        const int at = rng.Next(0, 85);
        const SimVec2 from = PointOnLane(path, Fix::Ratio(at, 100)) + RandomPoint(rng, -4, 4);
        const SimVec2 to = PointOnLane(path, Fix::Ratio(at + 15, 100)) + RandomPoint(rng, -4, 4);
        // Samples lie about half a unit apart. Setting the lowest bit makes n odd and at least 1,
        // so Ratio(i, n) has no zero divisor even when both ends coincide. A length of 10.3 gives
        // 20, then 21.
        const int n = ((to - from).Magnitude() * Fix::FromInt(2)).Floor() | 1;
        bool expected = true;
        for (int i = 0; i <= n && expected; ++i) {
            expected = PlainInLane(path, from + (to - from) * Fix::Ratio(i, n), halfWidth);
        }
        ASSERT_EQ(corridor.ContainsLine(from, to, halfWidth), expected) << trial;
        inside += expected;
    }
    EXPECT_THAT(inside, testing::AllOf(testing::Gt(400), testing::Lt(1600)));
}

// Near the edge the corridor's test gives way to the exact distance; either side of the margin it
// must answer as that distance does.
TEST_F(Movement, TheCorridorsEdgeIsWhereTheExactDistanceSaysItIs) {
    const LanePath& path = match.LanePaths()[2];
    const LaneCorridor corridor(144, path);
    const Fix halfWidth = Fix::Ratio(365, 100);
    // The offsets run from none, through the smallest step Fix can hold, to half a unit, so points
    // fall exactly on the edge, a hair to either side and well clear of it.
    const Fix offsets[] = {Fix::Zero,           Fix::FromRaw(1),     Fix::Ratio(1, 1000),
                           Fix::Ratio(2, 1000), Fix::Ratio(3, 1000), Fix::Ratio(1, 100),
                           Fix::Ratio(1, 20),   Fix::Ratio(1, 2)};
    for (std::size_t i = 1; i < path.size(); ++i) {
        const SimVec2 span = path[i] - path[i - 1];
        // A unit vector at right angles to the segment, so that side is a true distance from the
        // line.
        const SimVec2 across = SimVec2(-span.Y, span.X) * (Fix::One / span.Magnitude());
        for (int at = 1; at < 10; ++at) {
            const SimVec2 onLine = path[i - 1] + span * Fix::Ratio(at, 10);
            for (const Fix offset : offsets) {
                for (const Fix side :
                     {halfWidth + offset, halfWidth - offset, -halfWidth - offset}) {
                    const SimVec2 p = onLine + across * side;
                    ASSERT_EQ(corridor.Contains(p, halfWidth), PlainInLane(path, p, halfWidth))
                        << "segment " << i << ", " << at << "/10, " << side.ToDouble();
                }
            }
        }
    }
}

// A minion's next waypoint, found afresh on a lane mesh of its own with every line asked in full,
// from inside the corridor and from beyond it.
TEST_F(Movement, ALanesNextWaypointIsTheOneAFullWalkFinds) {
    const int lane = 1;
    const Fix radius = Fix::Ratio(35, 100);
    MapSpec spec = match.Map();
    // The copy gets its own id and a private bake, so this mesh neither takes nor leaves a shared
    // one.
    spec.Id = "lane-walk";
    spec.NavigationCellSize = 1;
    NavigationMesh mesh(
        spec,
        [&](SimVec2 p) {
            // Cells are held to 3.6 from the lane and 0.4 from obstacles, slightly stricter than
            // the lines below, which for a radius of 0.35 ask for 3.65 and 0.35.
            return !match.InLane(p, lane, Fix::Ratio(36, 10)) ||
                   match.BlockedForMovement(p, Fix::Ratio(4, 10));
        },
        Bake::Private);
    const LaneCorridor corridor(144, match.LanePaths()[lane]);
    const auto clear = [&](SimVec2 a, SimVec2 b, Fix r) {
        return match.PathClear(a, b, r) && corridor.ContainsLine(a, b, Fix::FromInt(4) - r);
    };
    const LanePath& path = match.LanePaths()[lane];
    int outside = 0;
    for (int trial = 0; trial < 300; ++trial) {
        const int at = rng.Next(0, 90);
        const SimVec2 from = PointOnLane(path, Fix::Ratio(at, 100)) + RandomPoint(rng, -6, 6);
        const SimVec2 goal = PointOnLane(path, Fix::Ratio(at + rng.Next(2, 10), 100));
        // The mesh is asked only when the straight line to the goal fails, the same order
        // LaneSubTarget has to follow.
        const SimVec2 expected =
            clear(from, goal, radius) ? goal : mesh.NextWaypoint(from, goal, radius, clear);
        ASSERT_EQ(match.LaneSubTarget(from, goal, radius, lane), expected) << trial;
        outside += !corridor.Contains(from, Fix::FromInt(4) - radius);
    }
    // Offsets of up to 6 on each axis put some starts beyond 3.65 from the lane, and enough of
    // them must do so for that case to count as tested.
    EXPECT_GT(outside, 20);
}

// A wall of half width 3 runs from (32, 46) to (32, 58).
TEST_F(Movement, ABlockedStepSlidesAlongOneAxisOrStays) {
    // The point is 4 from the wall's axis, exactly the half width plus a radius of 1, and still
    // free. The smallest possible increase of the radius blocks it.
    EXPECT_FALSE(match.BlockedAt(V(28, 50), Fix::One));
    EXPECT_TRUE(match.BlockedAt(V(28, 50), Fix::One + Fix::FromRaw(1)));
    // (30, 52) is 2 from the axis where 3.5 is needed, and moving along x alone fails the same
    // way. Along y alone the unit stays 4 away, so it slides to (28, 52).
    EXPECT_EQ(match.ResolveMove(V(28, 50), V(30, 52), Half, false), V(28, 52));
    // Here y is the blocked axis: (32, 45) is 1 from the wall's end, while (33, 42) is about 4.12
    // away.
    EXPECT_EQ(match.ResolveMove(V(32, 42), V(33, 45), Half, false), V(33, 42));
    // The destination itself is free, but the line crosses the wall and there is no movement along
    // y to slide with, so the unit stays. With the last argument true, the same move goes through.
    EXPECT_EQ(match.ResolveMove(V(28, 50), V(38, 50), Half, false), V(28, 50));
    EXPECT_EQ(match.ResolveMove(V(28, 50), V(38, 50), Half, true), V(38, 50));
    EXPECT_FALSE(match.CaminhoLivre(V(28, 50), V(38, 50)));
}

TEST_F(Movement, AFallenStructureLeavesTheSameMeshAsAFreshBake) {
    const std::string before = match.NavigationIdentity();
    Unit& tower = *match.FindById(6);
    const SimVec2 site = tower.Pos;
    EXPECT_TRUE(match.BlockedForMovement(site, Half));
    tower.Hp = 0;
    // Setting Hp alone changes no mesh; the step is what notices the fall and rebakes.
    match.Step();

    EXPECT_FALSE(match.BlockedForMovement(site, Half));
    // Baked after the step, so PlainBlocked no longer counts the tower. The identity ends in the
    // mesh's checksum, which lets the two be compared as text.
    const NavigationMesh fresh(
        match.Map(), [&](SimVec2 p) { return PlainBlocked(p, match.Map().NavigationClearance); },
        Bake::Private);
    EXPECT_NE(match.NavigationIdentity(), before);
    EXPECT_EQ(match.NavigationIdentity(),
              fmt::format("fronteira-industrial-v3:v3:{:016X}", fresh.Checksum()));
}

// Matches share the bakes they start from only when they start on the same battlefield.
TEST_F(Movement, MatchesStartFromTheBakeOfTheirOwnBattlefield) {
    MapDefinition moved = MapLibrary::Padrao();
    ASSERT_FALSE(moved.MeiosMuros.empty());
    // Both X values move together, so the wall keeps its shape and only its place differs.
    moved.MeiosMuros[0].X1 += 2;
    moved.MeiosMuros[0].X2 += 2;
    const Match alike(Match::TicksPerSecond, 2);
    const Match elsewhere(Match::TicksPerSecond, 1, nullptr, nullptr, moved);
    // alike differs from the fixture's match in its second argument alone, and that does not enter
    // the identity.
    EXPECT_EQ(alike.NavigationIdentity(), match.NavigationIdentity());
    EXPECT_NE(elsewhere.NavigationIdentity(), match.NavigationIdentity());
}

}  // namespace
}  // namespace kvr
