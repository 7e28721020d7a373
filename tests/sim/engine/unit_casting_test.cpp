/*
 * Lets one caster at the origin of the arena choose among its abilities and checks which is cast,
 * on whom and at what cost. Tests teach the caster abilities through Learn, set up targets and
 * timers, and call Advance, during which the match does the casting. At most one ability goes off
 * per tick, in the order learned, so the order of Learn calls matters. An ability that was held
 * back is recognised by its still being Ready.
 */
#include "sim/content/summoner_spell.h"
#include "tests/sim/arena.h"

namespace kvr::test {
namespace {

class UnitCasting : public Arena {
protected:
    // A level-1 caster deals 4 more than an effect's power.
    const Effect hitFor50 = Effect::Dano(46);
    Unit& hero = Dummy(Us, At(0));

    // Adding an ability may move the earlier ones, so a returned reference should not be used
    // after the next Learn.
    Ability& Learn(TargetShape shape, std::vector<Effect> effects) {
        return hero.Abilities.emplace_back(Skill(shape, std::move(effects)));
    }
};

TEST_F(UnitCasting, CastsTheFirstAffordableAbilityThatFindsATarget) {
    // No ally is there to heal, so slot 0 is skipped; slot 1 costs 101 of the 100 charge. Slot 2
    // is cast and leaves 70, and slot 3 must wait although it is free.
    Learn(TargetShape::Ally, {Effect::Cura(10)});
    Learn(TargetShape::Enemy, {hitFor50}).CustoDeCarga = 101;
    Learn(TargetShape::Enemy, {hitFor50}).CustoDeCarga = 30;
    Learn(TargetShape::Enemy, {hitFor50});
    hero.CdrPct = 55;
    hero.BlueBuffTicks = 100;
    const Unit& enemy = Dummy(Them, At(8));
    Advance();
    EXPECT_EQ(Lost(enemy), 50);
    EXPECT_EQ(hero.Carga, 70);
    for (const int slot : {0, 1, 3}) EXPECT_TRUE(hero.Abilities[slot].Ready());
    EXPECT_EQ(hero.Abilities[2].Remaining, 126);
}

TEST_F(UnitCasting, ACleanseIsKeptForControlAndIsAllThatIsCastThatTick) {
    hero.Spells = {SummonerSpell::Purificar()};
    hero.CdrPct = 40;
    Advance();
    EXPECT_TRUE(hero.Spells[0].Ready());

    const Ability& shield = Learn(TargetShape::Self, {Effect::Escudo(10, 10)});
    hero.StunnedTicks = 50;
    Advance();
    EXPECT_EQ(hero.StunnedTicks, 0);
    // Remaining equals the full Cooldown: the 40 percent reduction set above does not shorten
    // spells.
    EXPECT_EQ(hero.Spells[0].Remaining, hero.Spells[0].Cooldown);
    EXPECT_TRUE(shield.Ready());
}

TEST_F(UnitCasting, ADashEndsAtAttackRangeAndIsNotWastedWithinIt) {
    Ability& dash = Learn(TargetShape::Enemy, {Effect::Avanco(), hitFor50});
    const Unit& enemy = Dummy(Them, At(8));
    Advance();
    // The dash stops 2 units short of the enemy at 8, which is attack range.
    EXPECT_EQ(hero.Pos, At(6));
    // Keeps the hero from walking, so the second tick starts within attack range with the ability
    // ready. The loss staying at 50 shows that it was not cast again.
    hero.GoalPos = hero.Pos;
    dash.ResetCooldown();
    Advance();
    EXPECT_EQ(Lost(enemy), 50);
}

TEST_F(UnitCasting, ValuableAbilitiesWaitForTheirMoment) {
    const struct {
        const char* what;
        std::vector<Effect> effects;
        // The highest health at which the ability is still held back, out of 1000. One point less
        // releases it: 550 for the execution, 499 for the pure dash.
        int lastRefusedHp;
    } cases[] = {{"execution", {hitFor50, Effect::Execucao(30)}, 551},
                 {"pure dash", {Effect::Avanco()}, 500}};
    Unit& enemy = Dummy(Them, At(5));
    for (const auto& [what, effects, lastRefusedHp] : cases) {
        SCOPED_TRACE(what);
        const Ability& ability = Learn(TargetShape::Enemy, effects);
        // Restores the health after the previous case's hit. The earlier ability is on cooldown by
        // now and cannot take the tick.
        enemy.Hp = lastRefusedHp;
        Advance();
        EXPECT_TRUE(ability.Ready());
        --enemy.Hp;
        Advance();
        EXPECT_FALSE(ability.Ready());
    }
}

TEST_F(UnitCasting, AnUltimateNeedsAnEnemyHeroWithinTenOrADireNeed) {
    Ability& ultimate = Learn(TargetShape::Self, {Effect::Escudo(10, 10)});
    // The long cooldown is what makes this plain shield count as an ultimate.
    ultimate.Cooldown = 800;
    Unit& enemy = Dummy(Them, At(11));
    hero.Hp = 450;
    Advance();
    EXPECT_TRUE(ultimate.Ready());

    // The enemy at 11 is too far to matter, so health alone decides: 450 of 1000 is not dire, 449
    // is.
    hero.Hp = 449;
    Advance();
    EXPECT_FALSE(ultimate.Ready());

    ultimate.ResetCooldown();
    hero.Hp = hero.MaxHp;
    enemy.Pos = At(10);
    Advance();
    EXPECT_FALSE(ultimate.Ready());
}

TEST_F(UnitCasting, AnAreaNeedsItsMinimumOfTargetableEnemies) {
    Learn(TargetShape::SelfArea, {hitFor50}).MinTargets = 2;
    const Unit& enemy = Dummy(Them, At(3));
    const Unit& ally = Dummy(Us, At(1));
    Unit& immune = Dummy(Them, At(2));
    // An immune enemy does not count towards MinTargets, nor does the ally, so there is one target
    // until the neutral camp joins.
    immune.ImmuneTicks = 100;
    Advance();
    EXPECT_EQ(Lost(enemy), 0);

    const Unit& camp = Place(UnitType::JungleCamp, TeamSide::Neutral, At(-3), 0);
    Advance();
    EXPECT_EQ(Lost(enemy), 50);
    EXPECT_EQ(Lost(camp), 50);
    EXPECT_EQ(Lost(immune) + Lost(ally), 0);
}

TEST_F(UnitCasting, AnAreaThatSummonsSurvivesTheListGrowingUnderIt) {
    // Forty summons for each of three targets add 120 units to the match while the area is still
    // being worked through. Walking the live unit list by iterator would break as it grows.
    Learn(TargetShape::AreaAtEnemy, std::vector(40, Effect::Invocar(10, 1, 5)));
    for (const int x : {5, 6, 7}) Dummy(Them, At(x));
    Advance();
    EXPECT_EQ(match.CountAlive(UnitType::Minion, Us), 120);
}

TEST_F(UnitCasting, AGroupHealWaitsForAWoundedAlly) {
    const Ability& heal = Learn(TargetShape::AlliesAround, {Effect::Cura(46)});
    Unit& near = Dummy(Us, At(8));
    Unit& far = Dummy(Us, At(9));
    // At 9 this ally is outside the heal, so its wound does not trigger the cast. At 8 it does,
    // for 46 + 4.
    far.Hp = 500;
    Advance();
    EXPECT_TRUE(heal.Ready());
    near.Hp = 500;
    Advance();
    EXPECT_EQ(near.Hp, 550);
    EXPECT_EQ(far.Hp, 500);
}

TEST_F(UnitCasting, MapWideShapesDifferInWhomTheyNeedToSee) {
    Learn(TargetShape::AllVisibleEnemies, {hitFor50});
    Learn(TargetShape::AllEnemyHeroes, {hitFor50});
    const Unit& seen = Dummy(Them, At(10));
    const Unit& hidden = Dummy(Them, At(-12));
    match.UpdateVision();
    // Two ticks, one for each ability. The hero at 10 is seen and takes both hits; the one at -12
    // is out of sight and takes just the one that needs no vision.
    Advance(2);
    EXPECT_EQ(Lost(seen), 100);
    EXPECT_EQ(Lost(hidden), 50);
}

TEST_F(UnitCasting, ASkillshotLeadsAMovingTarget) {
    Learn(TargetShape::LineSkillshot, {hitFor50});
    Unit& enemy = Dummy(Them, At(6));
    enemy.GoalPos = At(6, 8);
    Advance();
    ASSERT_EQ(match.Projectiles().size(), 1u);
    const SimVec2 dir = match.Projectiles().front().Dir;
    // Ten ticks of flight at 18 a second, in which the target walks one unit on.
    EXPECT_NEAR((dir.Y / dir.X).ToDouble(), 1.12 / 6, 0.005);
}

TEST_F(UnitCasting, AGlobalMissileGoesForTheFarthestHeroWithAFreeLine) {
    Learn(TargetShape::GlobalMissile, {hitFor50});
    const SimVec2 behindAWall = SimVec2::FromInts(24, 84);
    for (const SimVec2 pos : {At(0, 4), At(8), At(-8), behindAWall}) {
        // Revealed, so that sight does not decide the choice. The hero behind the wall has no free
        // line, and of the two at distance 8 the first placed is taken.
        Dummy(Them, pos).RevealedTicks = 10;
    }
    Advance();
    ASSERT_EQ(match.Projectiles().size(), 1u);
    EXPECT_EQ(match.Projectiles().front().Dir, SimVec2::FromInts(1, 0));
}

}  // namespace
}  // namespace kvr::test
