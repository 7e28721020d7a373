/*
 * Compares two ways of getting the same answer from BoxIndex over seeded random data: an index
 * kept current by Update against one rebuilt from nothing, and a cover carried along in KeptCover
 * against one measured by CoverOf. The kept state lives across rounds, so an error left by one
 * round can surface in a later one.
 */
#include "sim/engine/box_index.h"

#include <tuple>
#include <vector>

#include <gmock/gmock.h>

#include "sim/engine/det_random.h"

namespace kvr {
namespace {

Fix RandomFix(DetRandom& rng, int from, int to) {
    return Fix::FromInt(rng.Next(from, to)) +
           Fix::FromRaw(static_cast<std::int64_t>(rng.NextRaw() >> 48));
}

Box RandomBox(DetRandom& rng) {
    // Centres range past both ends of the 100-wide index, so boxes partly or wholly outside it
    // occur too.
    const SimVec2 center{RandomFix(rng, -20, 120), RandomFix(rng, -20, 120)};
    return Box::Around(center, RandomFix(rng, 0, 9));
}

std::vector<std::size_t> Found(const BoxIndex& index, const Box& query) {
    std::vector<std::size_t> found;
    index.Any(query, [&](std::size_t i) {
        found.push_back(i);
        // Returning false keeps Any going, so each match is collected, and comparing the vectors
        // also compares the order of visits.
        return false;
    });
    return found;
}

// Things creep within their bands, jump across them, leave the map and join at the end of the list,
// in blocks that an earlier, longer list had used.
TEST(BoxIndex, KeptUpToDateFindsWhatARebuiltOneFinds) {
    DetRandom rng(7);
    std::vector<Box> boxes(200);
    std::ranges::generate(boxes, [&] { return RandomBox(rng); });
    BoxIndex kept(100);
    kept.Rebuild(boxes, std::identity());
    boxes.resize(40);
    kept.Rebuild(boxes, std::identity());

    for (int round = 0; round < 60; ++round) {
        for (Box& box : boxes) {
            if (rng.Chance(10)) {
                box = RandomBox(rng);
            } else if (rng.Chance(50)) {
                const SimVec2 step{RandomFix(rng, -1, 1), RandomFix(rng, -1, 1)};
                box = {box.low + step, box.high + step};
            }
        }
        for (int added = rng.Next(0, 5); added > 0; --added) boxes.push_back(RandomBox(rng));
        kept.Update(boxes, std::identity());
        BoxIndex rebuilt(100);
        rebuilt.Rebuild(boxes, std::identity());

        for (int trial = 0; trial < 20; ++trial) {
            const Box query = RandomBox(rng);
            const std::vector<std::size_t> found = Found(kept, query);
            ASSERT_EQ(found, Found(rebuilt, query)) << round << ' ' << trial;
            ASSERT_EQ(kept.AnyIn(kept.CoverOf(query)), !found.empty()) << round << ' ' << trial;
        }
        // After rounds 0, 7, 14 and so on the kept index is emptied, and the next Update must take
        // in the whole list without a Rebuild.
        if (round % 7 == 0) kept.Clear();
    }
    // The list is cut to 40 before the rounds, so at least 89 boxes must have joined.
    EXPECT_GT(boxes.size(), 64u * 2);
}

// A point creeps, jumps and changes its reach; the cover kept for it is always the one measured
// anew.
TEST(BoxIndex, KeptCoverIsTheCoverOfTheBoxWhereThePointIsNow) {
    DetRandom rng(3);
    const BoxIndex index(100);
    // Carried through all 5000 steps; a new one for each step would never exercise a cover reused
    // after a move.
    BoxIndex::KeptCover keptCover;
    SimVec2 p{RandomFix(rng, -20, 120), RandomFix(rng, -20, 120)};
    Fix reach = RandomFix(rng, 0, 9);
    for (int step = 0; step < 5000; ++step) {
        if (rng.Chance(2)) {
            p = {RandomFix(rng, -20, 120), RandomFix(rng, -20, 120)};
        } else {
            p = p + SimVec2{RandomFix(rng, -1, 1), RandomFix(rng, -1, 1)} * Fix::Ratio(1, 8);
        }
        if (rng.Chance(3)) reach = RandomFix(rng, 0, 9);
        const BoxIndex::Cover kept = index.CoverAround(p, reach, keptCover);
        const BoxIndex::Cover fresh = index.CoverOf(Box::Around(p, reach));
        // All four edges must match; a larger cover that still contains the box fails.
        ASSERT_EQ(std::tie(kept.left, kept.right, kept.bottom, kept.top),
                  std::tie(fresh.left, fresh.right, fresh.bottom, fresh.top))
            << step;
    }
}

}  // namespace
}  // namespace kvr
