/*
 * Places units around one hero, lets the AI decide once and checks the intent, goal, target or the
 * reason text with its score. Decide refreshes vision and runs the AI without advancing the clock,
 * so a test controls the whole situation by editing units directly. The hero keeps its previous
 * intent between calls, and some rules depend on it, so the order of steps within a test matters.
 * Health is out of 1000 and energy out of 100, which makes 10 health one percent.
 */
#include "sim/content/hero_ai.h"

#include <stdexcept>
#include <tuple>

#include "sim/content/role_doctrine.h"
#include "sim/content/tactical_module.h"
#include "sim/content/team_doctrine.h"
#include "tests/sim/arena.h"

namespace kvr::test {
namespace {

using enum HeroIntent;

// The hero has neutral weights and a doctrine without biases, so a total is the bare score.
class HeroDecision : public Arena {
protected:
    // The hero keeps only the address, so the doctrine is a member of the fixture and a test can
    // edit it between decisions.
    HeroDecision() { hero.Doctrine = &doctrine; }

    HeroIntent Decide() {
        // Tests move and add units between calls, so vision has to be brought up to date before
        // the AI reads it.
        match.UpdateVision();
        HeroAI::Decide(match, hero);
        return hero.Intent;
    }

    // Returns the first match in the map's order, so a test that needs a certain lane must read it
    // from the result.
    Unit& Structure(UnitType type, TeamSide team) {
        for (Unit* unit : match.Structures()) {
            if (unit->Type == type && unit->Team == team) return *unit;
        }
        throw std::logic_error("no such structure");
    }

    RoleDoctrine doctrine;
    Unit& hero = Hero(Us, At(0), 5);
};

TEST_F(HeroDecision, LeavesTheZoneThatGoesOffSoonest) {
    // Three zones differ in their second argument: 40 from the enemy at -1, 5 from the hero itself
    // at 0 and 20 from the enemy after it moves to 2. The goal shows that the 20 is the one left:
    // the hero's own zone does not count, and 20 comes before 40.
    Unit& enemy = Dummy(Them, At(-1));
    Apply(enemy, enemy, {Effect::MarcarChao(10, 40, 30)});
    Apply(hero, hero, {Effect::MarcarChao(10, 5, 30)});
    enemy.Pos = At(2);
    Apply(enemy, enemy, {Effect::MarcarChao(10, 20, 30)});
    // With a single point of health left, dodging still comes before going home.
    hero.Hp = 1;
    EXPECT_EQ(Decide(), Dodge);
    // The goal is x = -3.5, which is 5.5 from the centre of the zone at x = 2.
    EXPECT_EQ(XOf(hero.GoalPos), 2 - 5.5);
}

TEST_F(HeroDecision, MaintenanceHoldsFromRunningLowUntilToppedUp) {
    // The rows run in order on one hero. It starts going home below 320 health or below 15 energy,
    // and once started it stops only with at least 920 health and 85 energy together. So 919 with
    // full energy and 84 with full health both keep it going, while 500 and 50 do not start it
    // again.
    const struct {
        int hp, energy;
        bool goesHome;
    } course[] = {{320, 15, false}, {319, 15, true},  {919, 100, true}, {1000, 84, true},
                  {920, 85, false}, {500, 50, false}, {1000, 14, true}};
    for (const auto [hp, energy, goesHome] : course) {
        hero.Hp = hp;
        hero.Carga = energy;
        Decide();
        EXPECT_EQ(hero.DecisionReason == "manutenção na fonte", goesHome) << hp << ", " << energy;
    }
}

TEST_F(HeroDecision, DoctrineAndModulesMoveTheThresholdForGoingHome) {
    doctrine.RetreatHpDelta = 6;
    hero.TacticalModules = {TacticalModuleCatalog::Find("baliza-retorno")};
    // Doctrine and module together put the line at 46%: 460 stays and 459 leaves, where the plain
    // hero of the test above held on down to 320.
    hero.Hp = 460;
    EXPECT_NE(Decide(), Retreat);
    hero.Hp = 459;
    EXPECT_EQ(Decide(), Retreat);
    EXPECT_EQ(hero.GoalPos, hero.SpawnPos);
}

TEST_F(HeroDecision, FleesTwoTowersAtHalfHealth) {
    // Both towers stand 5 away with a range of 6, so the hero is under fire from each.
    Place(UnitType::Tower, Them, At(5), 6);
    Place(UnitType::Tower, Them, At(-5), 6);
    // 549 of 1000 is cut down to 54% and triggers the emergency rule. At 550 the hero still
    // retreats, but now because Retreat wins the scoring.
    hero.Hp = 549;
    Decide();
    EXPECT_EQ(hero.DecisionReason, "recuo emergência (HP 54%, torres 2)");
    hero.Hp = 550;
    Decide();
    EXPECT_EQ(hero.DecisionReason, "intenção Retreat (pontuação 557)");
    EXPECT_EQ(HeroAI::DivePenalty(match, Us, 50, {}, hero.Pos), 18);
}

TEST_F(HeroDecision, KitingStartsCloserThanItStops) {
    // The enemy stands about 3.6 away, too far to start kiting. At 2 the hero starts, and back at
    // the same 3.6 it goes on because it is already kiting; only at 5 does it turn to fight.
    Unit& enemy = Dummy(Them, At(3, 2));
    EXPECT_EQ(Decide(), Fight);
    enemy.Pos = At(2);
    EXPECT_EQ(Decide(), Kite);
    EXPECT_EQ(hero.GoalPos, At(-5));
    enemy.Pos = At(3, 2);
    EXPECT_EQ(Decide(), Kite);
    enemy.Pos = At(5);
    EXPECT_EQ(Decide(), Fight);
}

TEST_F(HeroDecision, FightsWhenStrongerRecklessOrBacked) {
    const Unit& enemy = Dummy(Them, At(6));
    Decide();
    EXPECT_EQ(hero.DecisionReason, "intenção Fight (pontuação 350)");
    EXPECT_EQ(hero.DecisionTargetId, enemy.Id);

    // The hero is now weaker than its enemy, 900 health to 1000, and needs an aggression of 70 to
    // fight anyway.
    hero.Hp = 900;
    hero.Personality.Aggression = 69;
    EXPECT_NE(Decide(), Fight);
    hero.Personality.Aggression = 70;
    EXPECT_EQ(Decide(), Fight);

    // Aggression stays at 70, so the missing ally is the only thing that holds the hero back here.
    hero.Role = HeroRole::Bot;
    doctrine.RequiresAllyToFight = true;
    EXPECT_NE(Decide(), Fight);
    Dummy(Us, At(-6));
    Decide();
    EXPECT_EQ(hero.DecisionReason, "intenção Fight (pontuação 510)");
}

TEST_F(HeroDecision, BiasesAddUpAndNothingPositiveMeansRetreat) {
    hero.TeamDoctrine = &TeamDoctrines::ConvergenciaTatica;
    hero.TacticalModules = {TacticalModuleCatalog::Find("baliza-retorno")};
    doctrine.PressureBias = 7;
    Decide();
    EXPECT_EQ(hero.DecisionReason, "intenção PushLane (pontuação 1)");
    // One point less brings the total from 1 down to 0, which is not positive, so no intent
    // qualifies. The fallback retreat has no target, hence the -1.
    doctrine.PressureBias = 6;
    EXPECT_EQ(Decide(), Retreat);
    EXPECT_EQ(hero.DecisionReason, "nenhuma intenção viável, recuando");
    EXPECT_EQ(hero.DecisionTargetId, -1);
}

TEST_F(HeroDecision, AgainstMinionsOneDefenderOfTheNexusIsEnough) {
    Unit& nexus = Structure(UnitType::Nexus, Us);
    nexus.DamagedRecentlyTicks = 10;
    Decide();
    EXPECT_EQ(hero.DecisionReason, "intenção DefendNexus (pontuação 700)");
    // An ally 5 away from the nexus is defender enough while no enemy hero is near. An enemy hero
    // 6 away overrides that and lifts the score from 700 to 4000.
    Dummy(Us, nexus.Pos + SimVec2::FromInts(-5, 0));
    EXPECT_NE(Decide(), DefendNexus);
    Dummy(Them, nexus.Pos + SimVec2::FromInts(-6, 0));
    Decide();
    EXPECT_EQ(hero.DecisionReason, "intenção DefendNexus (pontuação 4000)");
}

TEST_F(HeroDecision, DefendsAWornTowerOfItsOwnLane) {
    Unit& tower = Structure(UnitType::Tower, Us);
    tower.DamagedRecentlyTicks = 10;
    tower.Hp = tower.MaxHp * 74 / 100;
    EXPECT_NE(Decide(), DefendTower);
    // The tower was just as worn before; sharing its lane is what makes the hero respond. At 75%
    // health it no longer counts as worn.
    hero.LaneId = tower.LaneId;
    EXPECT_EQ(Decide(), DefendTower);
    tower.Hp = tower.MaxHp * 75 / 100;
    EXPECT_NE(Decide(), DefendTower);
}

TEST_F(HeroDecision, RescuesTheNearestAllyUnlessTheTeamGuardsItsCarry) {
    Unit& mid = Dummy(Us, At(8));
    Unit& carry = Dummy(Us, At(9));
    Dummy(Them, At(12));
    carry.Role = HeroRole::Bot;
    mid.Hp = carry.Hp = 400;
    EXPECT_NE(Decide(), SaveAlly);
    // 400 of 1000 health is not yet in danger, 399 is. Both allies are equally hurt, so distance
    // decides first, 8 against 9, and then the doctrine's rank for Bot.
    mid.Hp = carry.Hp = 399;
    EXPECT_EQ(Decide(), SaveAlly);
    EXPECT_EQ(hero.DecisionTargetId, mid.Id);
    hero.TeamDoctrine = &TeamDoctrines::CustodiaDoAtivo;
    Decide();
    EXPECT_EQ(hero.DecisionTargetId, carry.Id);
}

TEST_F(HeroDecision, HuntsALonePreyFromABushWhenThereIsOne) {
    Unit& prey = Dummy(Them, At(-8));
    EXPECT_NE(Decide(), Gank);
    doctrine.CanGank = true;
    EXPECT_EQ(Decide(), Gank);

    // The prey is now at map position (58, 76), and the goal of (58, 68) is a spot 8 away from it.
    prey.Pos = At(-2, -8);
    EXPECT_EQ(Decide(), Ambush);
    EXPECT_EQ(hero.GoalPos, SimVec2::FromInts(58, 68));

    // A second enemy one unit from the prey means it is no longer alone, and both forms of hunting
    // are off.
    Dummy(Them, At(-2, -9));
    EXPECT_EQ(Decide(), PushLane);
}

TEST_F(HeroDecision, TakesAnObjectiveInCompanyUnlessAllowedAlone) {
    hero.Pos = match.Map().BaronPit + SimVec2::FromInts(6, -6);
    EXPECT_NE(Decide(), Objective);
    doctrine.CanSoloObjective = true;
    EXPECT_EQ(Decide(), Objective);
    // The permission is withdrawn before the ally arrives, so that company alone has to justify
    // the objective.
    doctrine.CanSoloObjective = false;
    Dummy(Us, hero.Pos);
    EXPECT_EQ(Decide(), Objective);
}

TEST_F(HeroDecision, FollowsItsWaveUntilThatReachesTheStructure) {
    hero.LaneId = Match::LaneForRole(HeroRole::Mid);
    Unit& wave = Place(UnitType::Minion, Us, SimVec2::FromInts(66, 66));
    // One chained assignment puts both minions in the hero's lane. The one at 66 is further along
    // than the one at 50 and is the one to follow.
    Place(UnitType::Minion, Us, SimVec2::FromInts(50, 50)).LaneId = wave.LaneId = hero.LaneId;
    EXPECT_EQ(Decide(), PushLane);
    EXPECT_EQ(hero.DecisionTargetId, wave.Id);

    // Near the enemy structure the target changes from the minion to the first tower of the lane.
    wave.Pos = SimVec2::FromInts(76, 76);
    Decide();
    const Unit& target = *match.FindById(hero.DecisionTargetId);
    EXPECT_EQ(std::tuple(target.Type, target.Team, target.Tier, target.LaneId),
              std::tuple(UnitType::Tower, Them, 1, hero.LaneId));
}

}  // namespace
}  // namespace kvr::test
