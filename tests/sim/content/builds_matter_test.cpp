// A build is the player's whole influence on a match, so each part of it must show in play. Every
// test plays one seed twice, changing one thing in one operator's build.

#include <algorithm>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "sim/content/shop.h"
#include "sim/content/team_build.h"
#include "sim/engine/match.h"

namespace kvr {
namespace {

constexpr int Minute = 60 * Match::TicksPerSecond;

// What the operator's hero did in the first three minutes, tick by tick.
struct Career {
    // Entry i is the state after step i + 1, in this list and in positions alike.
    std::vector<HeroIntent> intents;
    std::vector<SimVec2> positions;
    // What the hero holds at the end of the run, not a record per tick.
    std::vector<const Item*> items;

    // from is an index into intents and must not exceed its size; passing Minute skips the first
    // 1800 ticks.
    int TicksOn(HeroIntent intent, int from = 0) const {
        return static_cast<int>(std::count(intents.begin() + from, intents.end(), intent));
    }
};

// The seed is fixed at 7, so two calls differ only by the build and doctrine passed in. The result
// is copied out because the match ends with the call.
Career Play(const OperatorBuild& build, std::string_view teamDoctrine = "") {
    const TeamBuild team(teamDoctrine, {build});
    // The match gets the address of team, which is declared first and so outlives it.
    Match match(Match::TicksPerSecond, 7, &team);
    // The result is dereferenced at once, so build.Role must be one that a Team1 hero plays.
    const Unit& hero = **std::ranges::find_if(match.Heroes(), [&](const Unit* unit) {
        return unit->Team == TeamSide::Team1 && unit->Role == build.Role;
    });
    Career career;
    for (int tick = 0; tick < 3 * Minute; ++tick) {
        match.Step();
        career.intents.push_back(hero.Intent);
        career.positions.push_back(hero.Pos);
    }
    career.items = hero.Items;
    return career;
}

constexpr HeroPersonality Sieger{.Farming = 0, .Objectives = 100};
constexpr HeroPersonality Farmer{.Farming = 100, .Objectives = 0};

// Under a doctrine that does not itself bind the jungler to its camps.
OperatorBuild Jungler(const HeroPersonality& weights) {
    return {.Role = HeroRole::Jungle, .Personality = weights, .DoctrineId = "jungle-cacada"};
}

TEST(BuildsMatter, WeightsDecideWhatAJunglerSpendsItsTimeOn) {
    const Career farmer = Play(Jungler(Farmer));
    const Career sieger = Play(Jungler(Sieger));
    EXPECT_GT(farmer.TicksOn(HeroIntent::JungleFarm), 2 * sieger.TicksOn(HeroIntent::JungleFarm));
}

TEST(BuildsMatter, APhaseChangesTheHeroFromItsTriggerOnAndNotBefore) {
    OperatorBuild build = Jungler(Farmer);
    const Career steady = Play(build);
    build.PersonalityPhases = {{PersonalityPhaseTrigger::AtMinute, 1, Sieger}};
    const Career phased = Play(build);

    // Index 1799 holds the position after tick 1800, the first tick of minute 1, so adding 1 turns
    // the index of the first difference into its tick. Two paths that never part would pass here
    // as well, which is why the next check demands a change in behaviour.
    const auto parted = std::ranges::mismatch(steady.positions, phased.positions).in1;
    EXPECT_GE(parted - steady.positions.begin() + 1, Minute);
    EXPECT_GT(steady.TicksOn(HeroIntent::JungleFarm, Minute),
              2 * phased.TicksOn(HeroIntent::JungleFarm, Minute));
}

TEST(BuildsMatter, ARoleDoctrineDecidesWhetherAMidHunts) {
    const auto hunting = [](const char* doctrine) {
        const Career mid = Play({.Role = HeroRole::Mid, .DoctrineId = doctrine});
        // Lying in wait counts as hunting too, so a mid that only ambushes is not taken for a
        // passive one.
        return mid.TicksOn(HeroIntent::Gank) + mid.TicksOn(HeroIntent::Ambush);
    };
    EXPECT_EQ(hunting("mid-prioridade"), 0);
    EXPECT_GT(hunting("mid-execucao"), 0);
}

TEST(BuildsMatter, ATeamDoctrineTurnsAJunglerToTheLanes) {
    const OperatorBuild build{.Role = HeroRole::Jungle, .Personality = Sieger};
    EXPECT_GT(Play(build, "pressao-fracionada").TicksOn(HeroIntent::PushLane),
              2 * Play(build, "convergencia-tatica").TicksOn(HeroIntent::PushLane));
}

TEST(BuildsMatter, ThePurchaseOrderIsWhatTheHeroBuysAndChangesItsMatch) {
    const Item* sword = &Shop::Get(ItemId::SwordLong);
    const Item* boots = &Shop::Get(ItemId::BasicBoots);
    const Career armed = Play({.Role = HeroRole::Jungle, .BuildOrder = {sword}});
    const Career shod = Play({.Role = HeroRole::Jungle, .BuildOrder = {boots}});
    // Items are compared by address, so the hero must hold exactly the one catalogue entry it was
    // told to buy and nothing else.
    EXPECT_EQ(armed.items, std::vector{sword});
    EXPECT_EQ(shod.items, std::vector{boots});
    EXPECT_FALSE(armed.positions == shod.positions);
}

}  // namespace
}  // namespace kvr
