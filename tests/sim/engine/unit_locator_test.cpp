#include "sim/engine/unit_locator.h"

#include <memory>
#include <optional>
#include <vector>

#include <gmock/gmock.h>

#include "sim/engine/det_random.h"

namespace kvr {
namespace {

constexpr std::array Kinds = {UnitType::Minion, UnitType::Hero, UnitType::Tower, UnitType::Nexus};
constexpr std::array Sides = {TeamSide::Team1, TeamSide::Team2, TeamSide::Neutral};

Fix RandomFix(DetRandom& rng, int from, int to) {
    return Fix::FromInt(rng.Next(from, to)) +
           Fix::FromRaw(static_cast<std::int64_t>(rng.NextRaw() >> 32));
}

SimVec2 RandomPlace(DetRandom& rng) {
    return {RandomFix(rng, -10, 130), RandomFix(rng, -10, 130)};
}

MapSpec SolidBodiesMap() {
    MapSpec map("test", 1, 1, Fix::One, Fix::FromInt(120), 10, SimVec2::FromInts(30, 30),
                SimVec2::FromInts(90, 90));
    map.SeparateFountains = true;
    return map;
}

struct Query {
    std::optional<TeamSide> side;  // none: the solid bodies
    Box box;
};

std::vector<int> Found(const UnitLocator& locator, const Query& query) {
    std::vector<int> found;
    const auto note = [&](const Unit& u) { found.push_back(u.Id); };
    if (!query.side) {
        locator.AnySolidNear(query.box, [&](const Unit& u) {
            note(u);
            return false;
        });
    } else {
        locator.ForEachNear(*query.side, query.box, note);
    }
    return found;
}

// Units creep within their bands, cross them, jump off the map, die and are born; a locator kept
// over all of it finds just what one made for the moment finds.
TEST(UnitLocator, KeptFromIndexToIndexFindsWhatAFreshOneFinds) {
    const MapSpec map = SolidBodiesMap();
    UnitRegistry units;
    DetRandom rng(11);
    // Often beside the last of its side, so that neighbours in a list share bands but not sizes.
    const auto add = [&] {
        const UnitType type = Kinds[rng.Next(0, Kinds.size())];
        const TeamSide side = Sides[rng.Next(0, Sides.size())];
        const auto& kin = units.OfSide(side);
        const SimVec2 pos = !kin.empty() && rng.Chance(50) ? kin.back()->Pos : RandomPlace(rng);
        units.Add(std::make_unique<Unit>(units.NextId(), type, side, pos, 100, 1, 10, Fix::One,
                                         Fix::One, Fix::One));
    };
    for (int i = 0; i < 150; ++i) add();
    UnitLocator kept(map, units);

    for (int round = 0; round < 80; ++round) {
        for (Unit* u : units.All()) {
            if (rng.Chance(5)) {
                u->Pos = RandomPlace(rng);
            } else if (rng.Chance(60)) {
                u->Pos = u->Pos +
                         SimVec2{RandomFix(rng, -1, 1), RandomFix(rng, -1, 1)} * Fix::Ratio(1, 4);
            }
        }
        if (rng.Chance(60)) {
            units.RemoveAt(rng.Next(0, static_cast<int>(units.All().size())));
            units.FreeRemoved();  // a unit born next may take the freed place in memory
        }
        for (int born = rng.Next(0, 3); born > 0; --born) add();

        std::vector<Query> queries;
        for (int i = 0; i < 60; ++i) {
            const auto side = i % 4 == 3 ? std::nullopt : std::optional(Sides[i % 3]);
            queries.push_back({side, Box::Around(RandomPlace(rng), RandomFix(rng, 0, 9))});
        }
        std::vector<std::vector<int>> keptFound;
        kept.WhileStill([&] {
            for (const Query& query : queries) keptFound.push_back(Found(kept, query));
        });
        UnitLocator fresh(map, units);
        fresh.WhileStill([&] {
            for (std::size_t i = 0; i < queries.size(); ++i) {
                ASSERT_EQ(keptFound[i], Found(fresh, queries[i])) << round << ' ' << i;
            }
        });
    }
}

}  // namespace
}  // namespace kvr
