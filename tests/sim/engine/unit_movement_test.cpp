/*
 * Places units in an arena, advances it tick by tick and checks where they end up. Tick counts and
 * expected distances belong together: a change of walking speed alters both. The recall tests
 * share a fixture whose hero already has the intent they start from, so each only changes what
 * should begin or break the recall.
 */
#include "tests/sim/arena.h"

namespace kvr::test {
namespace {

using UnitMovement = Arena;

TEST_F(UnitMovement, HowCloseAHeroComesDependsOnItsRangeAndIntent) {
    const struct {
        int range;
        HeroIntent intent;
        double stopsAt;
    } cases[] = {{2, HeroIntent::Fight, 1.5},
                 {5, HeroIntent::Fight, 3},
                 {5, HeroIntent::Dodge, 0.3},
                 {5, HeroIntent::Shop, 1}};
    for (const auto [range, intent, stopsAt] : cases) {
        Unit& hero = Hero(Us, At(-6), range);
        hero.SpawnPos = hero.GoalPos = At(0);
        hero.Intent = intent;
        Advance(90);
        // Coming from x = -6, the hero stops short of 0 on the negative side: a distance of 3 is
        // an x of -3.
        EXPECT_NEAR(XOf(hero.Pos), -stopsAt, 0.11);
    }
}

TEST_F(UnitMovement, AHeroFindsItsWayRoundAWall) {
    Unit& hero = Hero(Us, SimVec2::FromInts(36, 84));
    hero.GoalPos = SimVec2::FromInts(24, 84);
    for (int tick = 0; tick < 400; ++tick) {
        Advance();
        // Checked on every tick, since the final position alone would not show a walk through the
        // wall.
        ASSERT_FALSE(match.BlockedAt(hero.Pos));
    }
    EXPECT_TRUE(Within(hero.Pos, hero.GoalPos, Fix::FromInt(2)));
}

TEST_F(UnitMovement, ATauntedHeroWalksAtItsTaunterWhileThatLives) {
    Unit& hero = Dummy(Us, At(0));
    Unit& taunter = Dummy(Them, At(8));
    hero.GoalPos = At(-8);
    Apply(taunter, hero, {Effect::Provocar(100)});
    Advance(10);
    // Ten ticks at 0.1 each lead to x = 1. The taunt of 100 ticks is still running when the
    // taunter dies, so only the death can explain the way back to 0.
    EXPECT_NEAR(XOf(hero.Pos), 1, 0.01);
    Kill(taunter);
    Advance(10);
    EXPECT_NEAR(XOf(hero.Pos), 0, 0.01);
}

TEST_F(UnitMovement, AMinionChasesOnlyInItsLaneAndOnItsLeash) {
    const SimVec2 post = SimVec2::FromInts(70, 70);
    Unit& minion = Place(UnitType::Minion, Us, post, 1);
    minion.LaneId = Match::LaneForRole(HeroRole::Mid);
    Unit& enemy = Dummy(Them, post + SimVec2::FromInts(0, 5));
    Advance(10);
    EXPECT_EQ(minion.Pos, post);

    enemy.Pos = enemy.GoalPos = post + SimVec2::FromInts(5, 5);
    for (int tick = 0; tick < 100 && minion.LaneAnchor == post; ++tick) Advance();
    EXPECT_NEAR((minion.Pos - post).Magnitude().ToDouble(), 4, 0.11);
    EXPECT_EQ(Lost(enemy), 0);
}

class UnitRecall : public Arena {
protected:
    // The member initialiser below has placed the hero before this body runs.
    UnitRecall() { hero.Intent = HeroIntent::Shop; }

    Unit& hero = Dummy(Us, At(0));
};

TEST_F(UnitRecall, TakesNinetyTicksStandingStill) {
    hero.GoalPos = hero.SpawnPos;
    Advance(90);
    EXPECT_EQ(hero.Pos, At(0));
    Advance();
    EXPECT_EQ(hero.Pos, hero.SpawnPos);
    EXPECT_EQ(hero.RecallCooldown, 540);
}

TEST_F(UnitRecall, IsLostToAPushOrAChangeOfMind) {
    Advance();
    hero.PrepararDeslocamento(At(-1), 1);
    Advance(2);
    EXPECT_FALSE(hero.Recalling());

    Advance();
    EXPECT_TRUE(hero.Recalling());
    hero.Intent = HeroIntent::Fight;
    Advance();
    EXPECT_FALSE(hero.Recalling());
}

TEST_F(UnitRecall, NeedsNoEnemyNearUnlessHiddenInABush) {
    Unit& enemy = Dummy(Them, At(14));
    Advance();
    EXPECT_FALSE(hero.Recalling());

    hero.Pos = hero.GoalPos = SimVec2::FromInts(58, 68);
    // Nearer than the 14 that prevented the recall above, so distance cannot be what allows it
    // here.
    enemy.Pos = enemy.GoalPos = hero.Pos + SimVec2::FromInts(0, 6);
    Advance();
    EXPECT_TRUE(hero.Recalling());
}

}  // namespace
}  // namespace kvr::test
