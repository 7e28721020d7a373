/*
 * Tests the passives and actives that items give a hero, either by letting the match trigger them
 * during Advance or by calling FireItemPassives with a chosen trigger. A passive's damage or
 * healing may show up one tick after its trigger, which is why several tests advance twice or
 * change a unit between two ticks. Items come from the shop, so the expected numbers depend on its
 * current values.
 */
#include "sim/content/shop.h"
#include "tests/sim/arena.h"

namespace kvr::test {
namespace {

class UnitItems : public Arena {
protected:
    Unit& Holder(ItemId item) {
        Unit& hero = Dummy(Us, At(0));
        // Assigned directly instead of through AddItem, so the holder has the passive but starts
        // from a dummy's plain 1000 health.
        hero.Items = {&Shop::Get(item)};
        return hero;
    }
};

TEST_F(UnitItems, ACastPassiveStrikesTheCastsTargetAndWaitsForOne) {
    Unit& hero = Holder(ItemId::Resonator);
    Unit& enemy = Dummy(Them, At(5));
    // None of the three abilities deals damage, so whatever the enemy loses comes from the
    // passive. The self-cast on the first tick offers no target and must not spend it.
    hero.Abilities = {Skill(TargetShape::Self, {Effect::Acelerar(10, 10)}),
                      Skill(TargetShape::Enemy, {Effect::Revelar(10)}),
                      Skill(TargetShape::Enemy, {Effect::Revelar(10)})};
    Advance();
    EXPECT_EQ(Lost(enemy), 0);
    Advance();
    EXPECT_EQ(Lost(enemy), 84);
    Advance();
    EXPECT_FALSE(hero.Abilities[2].Ready());
    EXPECT_EQ(Lost(enemy), 84) << "the passive is on cooldown";
    EXPECT_EQ(Lost(hero), 0);
}

TEST_F(UnitItems, RetaliationLandsOnTheAttackingHeroNextTickWithItsCredit) {
    Unit& hero = Holder(ItemId::BoneArmor);
    Unit& minion = Place(UnitType::Minion, Them, At(-1));
    Advance(2);
    EXPECT_EQ(Lost(hero), 100);
    EXPECT_EQ(Lost(minion), 0);

    Unit& attacker = Hero(Them, At(1));
    // The first tick brings the hit, the second the answer. The minion's hit earlier drew none,
    // since retaliation is meant for heroes.
    Advance(2);
    EXPECT_EQ(Lost(hero), 200);
    EXPECT_EQ(Lost(attacker), 54);
    EXPECT_EQ(attacker.LastHitByHeroId, hero.Id);
}

TEST_F(UnitItems, RetaliationDoesNotStealTheKillOfAFallenAttacker) {
    Holder(ItemId::BoneArmor);
    Unit& attacker = Hero(Them, At(1));
    const Unit& killer = Hero(Us, At(2));
    attacker.Hp = 50;
    // The attacker strikes and dies in the same tick, so the retaliation finds it dead and must
    // leave the killer's credit alone.
    Advance();
    EXPECT_FALSE(attacker.Alive());
    EXPECT_EQ(attacker.LastHitByHeroId, killer.Id);
}

TEST_F(UnitItems, ALowHealthPassiveHealsBelowItsThresholdButNotAcrossADeath) {
    Unit& hero = Holder(ItemId::BloodEngine);
    Unit& doomed = Holder(ItemId::BloodEngine);
    hero.TakeDamage(700, DamageType::True);
    Advance(2);
    // Exactly 300 of 1000 does not trigger the heal; the next point of damage does.
    EXPECT_EQ(hero.Hp, 300);

    hero.TakeDamage(1, DamageType::True);
    doomed.TakeDamage(900, DamageType::True);
    Advance();
    // Falls between the trigger and the heal, which must then be dropped for the dead hero while
    // the living one gets its 284.
    Kill(doomed);
    Advance();
    EXPECT_EQ(hero.Hp, 299 + 284);
    EXPECT_EQ(doomed.Hp, 0);
}

TEST_F(UnitItems, APassiveIsReadyAgainExactlyAfterItsCooldown) {
    Unit& hero = Holder(ItemId::BoneArmor);
    Unit& enemy = Dummy(Them, At(5));
    for (int tick = 0; tick <= 120; ++tick) {
        // The passive is tried on every tick. It works on tick 0, fails on ticks 1 to 119 and
        // works again on tick 120, whose damage is seen after the loop.
        EXPECT_EQ(Lost(enemy), tick == 0 ? 0 : 54);
        hero.FireItemPassives(ItemTrigger::OnTakeDamage, &enemy, match);
        Advance();
    }
    EXPECT_EQ(Lost(enemy), 108);
}

TEST_F(UnitItems, CopiesOfAStackingItemShareOneCap) {
    Unit& hero = Holder(ItemId::TrophyRig);
    hero.Items.push_back(hero.Items.front());
    hero.FireItemPassives(ItemTrigger::OnMonsterKill, nullptr, match);
    hero.FireItemPassives(ItemTrigger::OnKill, nullptr, match);
    // One stack per event in spite of two copies. The cap of 12 is shared as well; separate caps
    // would allow 24.
    EXPECT_EQ(hero.BonusDamage, 2 * 5);
    for (int i = 0; i < 20; ++i) hero.FireItemPassives(ItemTrigger::OnKill, nullptr, match);
    EXPECT_EQ(hero.BonusDamage, 12 * 5);
    EXPECT_EQ(hero.Hp, 1000 + 12 * 25);
}

TEST_F(UnitItems, AnAreaActiveFiresForAHeroEvenWhenStunnedAndSparesNeutrals) {
    Unit& hero = Dummy(Us, At(0));
    hero.Active = &*Shop::Get(ItemId::MagicWard).Active;
    hero.StunnedTicks = 100;
    Unit& minion = Place(UnitType::Minion, Them, At(1));
    Unit& camp = Place(UnitType::JungleCamp, TeamSide::Neutral, At(-5));
    Advance();
    // An enemy minion in reach is not enough to spend the active; it takes an enemy hero, and then
    // the minion is slowed too.
    EXPECT_TRUE(hero.ActiveReady());

    Unit& enemy = Dummy(Them, At(7));
    Advance();
    EXPECT_FALSE(hero.ActiveReady());
    EXPECT_EQ(enemy.SlowPct, 40);
    EXPECT_EQ(minion.SlowPct, 40);
    EXPECT_EQ(camp.SlowPct, 0);
    EXPECT_EQ(hero.SlowPct, 0);
}

}  // namespace
}  // namespace kvr::test
