/*
 * Places units at chosen distances and asks the match who is seen and who is picked as a target.
 * Sight tests call UpdateVision after placing or moving units, because CanSee answers from that
 * last update, except for invisibility and reveal, which it reads from the unit at once. Target
 * tests call the pickers directly without stepping the match, so positions, health and timers stay
 * as set. Those pickers take squared ranges.
 */
#include "tests/sim/engine/world.h"

namespace kvr {
namespace {

using enum UnitType;

constexpr auto V = SimVec2::FromInts;
// Five units squared; a unit at 4 is in range and one at 6 is out.
constexpr Fix RangeSq = Fix::FromInt(25);

using Sight = test::World;

TEST_F(Sight, WallsHideEverythingButStructures) {
    Hero(Us, V(27, 52));
    const Unit& inTheOpen = Hero(Them, V(27, 63));
    const Unit& tooFar = Hero(Them, V(27, 64));
    // Ten units from the viewer, closer than the hero seen at eleven, so distance cannot be what
    // hides it. The tower on the same spot is seen through the same wall.
    const Unit& behindTheWall = Hero(Them, V(37, 52));
    const Unit& tower = Place(Tower, Them, V(37, 52));
    EXPECT_FALSE(match.CanSee(Us, inTheOpen)) << "not before the next update";

    match.UpdateVision();
    EXPECT_TRUE(match.CanSee(Us, inTheOpen));
    EXPECT_FALSE(match.CanSee(Us, tooFar));
    EXPECT_FALSE(match.CanSee(Us, behindTheWall));
    EXPECT_TRUE(match.CanSee(Us, tower));
    EXPECT_TRUE(match.IsVisibleForRender(Us, *Find(Nexus, Them)));
}

TEST_F(Sight, ABushHidesFromThoseOutsideIt) {
    const SimVec2 bush = match.Bushes()[0].Center;
    const Unit& lurker = Hero(Them, bush);
    // Four units from the centre is outside the bush and three is inside. The hiding works one
    // way: the lurker sees the scout all along.
    Unit& scout = Hero(Us, bush + V(0, 4));
    match.UpdateVision();
    EXPECT_FALSE(match.CanSee(Us, lurker));
    EXPECT_TRUE(match.CanSee(Them, scout));

    scout.Pos = bush + V(0, 3);
    match.UpdateVision();
    EXPECT_TRUE(match.CanSee(Us, lurker));
}

TEST_F(Sight, InvisibilityAndRevealActAtOnce) {
    Hero(Us, At(0));
    Unit& rival = Hero(Them, At(1));
    match.UpdateVision();
    rival.InvisibleTicks = 10;
    EXPECT_FALSE(match.CanSee(Us, rival));
    // No UpdateVision follows, the spot is far from any ally and InvisibleTicks is still 10, so
    // the reveal alone must outweigh both.
    rival.Pos = V(100, 100);
    rival.RevealedTicks = 10;
    EXPECT_TRUE(match.CanSee(Us, rival));
}

using Targets = test::World;

TEST_F(Targets, TheNearestEnemyIsTargetableAndOnlyHeroesPickMonsters) {
    const Unit& hero = Hero(Us, At(0));
    const Unit& minion = Place(Minion, Us, At(0));
    const Unit& camp = Place(JungleCamp, TeamSide::Neutral, At(2));
    // The immune hero is the closest at distance 1, but is passed over in favour of the camp at 2.
    Hero(Them, At(1)).ImmuneTicks = 10;
    const Unit& older = Hero(Them, At(-3));
    Place(Minion, Them, At(3));

    EXPECT_EQ(match.FindNearestEnemy(hero, RangeSq), &camp);
    // The minion ignores the camp. The hero at -3 and the minion at 3 are equally far, and the one
    // placed first wins.
    EXPECT_EQ(match.FindNearestEnemy(minion, RangeSq), &older);
    // The nearest candidate is 3 away, and 9 exceeds a squared range of 8.
    EXPECT_EQ(match.FindNearestEnemy(minion, Fix::FromInt(8)), nullptr);
    // The last unit placed is the enemy minion at 3, one unit from the camp; the immune hero is
    // just as near but does not count.
    EXPECT_EQ(match.FindNearestEnemy(camp, RangeSq), match.Units().back());
}

TEST_F(Targets, ASolidBodyIsInRangeAtItsEdge) {
    const Unit& tower = Place(Tower, Them, At(0));
    const auto reachesFrom = [&](int tenths) {
        const Unit& hero = Hero(Us, At(0) + SimVec2(Fix::Ratio(tenths, 10), Fix::Zero));
        // The squared range 2.25 is a reach of 1.5. From 3.2 that leaves 1.7 for the tower's body
        // to cover, from 3.4 it leaves 1.9, so the body's edge lies between the two.
        return match.FindNearestEnemy(hero, Fix::Ratio(225, 100)) == &tower;
    };
    EXPECT_TRUE(reachesFrom(32));
    EXPECT_FALSE(reachesFrom(34));
}

TEST_F(Targets, ATowerPrefersWhoeverHurtItsHeroThenMinions) {
    const Unit& tower = Place(Tower, Us, At(0), 6);
    Unit& attacker = Hero(Them, At(3));
    EXPECT_EQ(match.PickTowerTarget(tower, RangeSq), &attacker);
    const Unit& minion = Place(Minion, Them, At(4));
    // Hurting a minion does not draw the tower, which now prefers the enemy minion although the
    // hero is nearer. Hurting a hero does draw it, until the attacker is out of range.
    match.RecordHeroDamage(attacker, Place(Minion, Us, At(2)));
    EXPECT_EQ(match.PickTowerTarget(tower, RangeSq), &minion);
    match.RecordHeroDamage(attacker, Hero(Us, At(2)));
    EXPECT_EQ(match.PickTowerTarget(tower, RangeSq), &attacker);
    attacker.Pos = At(6);
    EXPECT_EQ(match.PickTowerTarget(tower, RangeSq), &minion);
}

TEST_F(Targets, AnObjectiveKeepsItsVictimWhileItStaysInRange) {
    Unit& dragon = Place(Dragon, TeamSide::Neutral, At(0));
    const Unit& nearer = Hero(Us, At(1));
    Unit& victim = Hero(Them, At(4));
    dragon.TargetId = victim.Id;
    EXPECT_EQ(match.PickIndustrialObjectiveTarget(dragon, RangeSq), &victim);
    victim.Pos = At(6);
    EXPECT_EQ(match.PickIndustrialObjectiveTarget(dragon, RangeSq), &nearer);
}

TEST_F(Targets, HelpGoesToHeroesBeforeNearerMinions) {
    Unit& self = Hero(Us, At(0));
    Unit& minion = Statue(Us, At(1), Minion);
    Unit& ally = Hero(Us, At(4));
    minion.Hp = 1;
    // Self and ally are equally wounded, and the wounded search still returns the other hero. The
    // minion with 1 health is nearer and weaker, but heroes come first. 900 is also the last
    // health at which no shield is wanted; at 899 one is.
    self.Hp = ally.Hp = 900;
    ally.SlowTicks = 5;
    EXPECT_EQ(match.FindWoundedAlly(self, RangeSq), &ally);
    EXPECT_EQ(match.FindControlledAlly(self, RangeSq), &ally);
    EXPECT_EQ(match.FindShieldTarget(self, RangeSq), nullptr);
    self.Hp = 899;
    EXPECT_EQ(match.FindShieldTarget(self, RangeSq), &self);
}

TEST_F(Targets, ControlGoesToTheFleeingThenTheWeakest) {
    const Unit& self = Hero(Us, At(0));
    Unit& healthy = Hero(Them, At(2));
    Unit& weak = Hero(Them, At(4));
    weak.Hp = 10;
    EXPECT_EQ(match.FindControlTarget(self, RangeSq), &weak);
    // A previous position closer to self means the last move led away, which counts as fleeing and
    // outranks the low health of the other.
    healthy.PrevPos = At(1);
    EXPECT_EQ(match.FindControlTarget(self, RangeSq), &healthy);
}

TEST_F(Targets, ASmiteIsSpentEarlyOnAContestedObjective) {
    const Unit& self = Hero(Us, At(0));
    const Ability smite = Skill(TargetShape::Monster, {Effect::Dano(400)});
    Place(JungleCamp, TeamSide::Neutral, At(1)).Hp = 1;
    Unit& buff = Place(Buff, TeamSide::Neutral, At(2));
    const Unit& dragon = Place(Dragon, TeamSide::Neutral, At(5));
    buff.Hp = 400;
    EXPECT_EQ(match.AlvoDeGolpe(self, smite), &buff);
    // This hero is 12 from the dragon. Its presence makes the undamaged dragon the target, ahead
    // of the buff that the blow could finish; the camp with 1 health is never picked here.
    Hero(Them, At(17));
    EXPECT_EQ(match.AlvoDeGolpe(self, smite), &dragon);
}

TEST_F(Targets, ALaneIsPressedOnceAnEnemyMinionCrossesIntoOurHalf) {
    // The border of our half is crossed between 73 and 71 on the diagonal. The lane is matched by
    // LaneId, so lane 1 stays calm.
    Unit& minion = Place(Minion, Them, V(73, 73));
    minion.LaneId = 0;
    EXPECT_FALSE(match.LanePressed(Us, 0));
    minion.Pos = V(71, 71);
    EXPECT_TRUE(match.LanePressed(Us, 0));
    EXPECT_TRUE(match.LanePushed(Them, 0));
    EXPECT_FALSE(match.LanePressed(Us, 1));
    EXPECT_FALSE(match.LanePressed(Them, 0));
}

}  // namespace
}  // namespace kvr
