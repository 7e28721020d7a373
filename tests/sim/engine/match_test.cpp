/*
 * Runs a real match step by step and checks setup, waves, structures, deaths, rewards, zones,
 * projectiles and summons. Tests place motionless units with Statue, change their fields directly,
 * then let Step or StepAt carry out the consequences, because deaths, payments and respawns are
 * settled inside a step and not when a field is set. Many expected values are exact integers, so a
 * change to a balance number or to the order of work within a step shows up here.
 */
#include <gmock/gmock.h>

#include "base/error.h"
#include "sim/content/hero_roster.h"
#include "sim/content/shop.h"
#include "sim/content/summoner_spell.h"
#include "sim/content/team_build.h"
#include "tests/sim/engine/world.h"

namespace kvr {
namespace {

using enum UnitType;
using testing::ElementsAre;

TEST(MatchSetup, RefusesSwappedArguments) {
    // The tick rate comes first and the seed second. Both are plain numbers, so a swap compiles
    // and has to be caught when the match is created.
    EXPECT_THAT([] { Match(1234, 30); },
                testing::ThrowsMessage<ArgumentError>(testing::HasSubstr("confira a ORDEM")));
}

TEST(MatchSetup, CreatesStructuresThenTheJungleThenHeroesRoleByRole) {
    const Match match(Match::TicksPerSecond, 1);
    std::string order;
    // The numeric value of UnitType picks the letter, so the letters must stay in the order of the
    // enum.
    for (const Unit* u : match.Units()) order += "mTINdDHcb"[static_cast<int>(u->Type)];
    EXPECT_EQ(order, "NNTTTTTTIITTTTTTIITTTTTTIIccccccccbbbbDdHHHHHHHHHH");

    for (int i = 0; i < 10; ++i) {
        const Unit& hero = *match.Heroes()[i];
        EXPECT_EQ(hero.Team, PlayingSides[i % 2]);
        EXPECT_EQ(hero.Role, HeroRoster::Roles[i / 2]);
        EXPECT_GE(hero.CritDamagePct, 200) << "a hero's own critical damage is a bonus";
    }
}

TEST(MatchSetup, OneSidesBuildChangesNoDrawAndIsNotSharedWithTheMatch) {
    const std::string chosen = HeroRoster::For(HeroRole::Top).back().Id;
    const TeamBuild build({{.Role = HeroRole::Top,
                            .HeroId = chosen,
                            .Runes = RunePage(),
                            .Spell = SummonerSpell::Purificar()},
                           {.Role = HeroRole::Mid, .HeroId = "nobody"}});
    const Match plain(Match::TicksPerSecond, 1);
    Match built(Match::TicksPerSecond, 1, &build);

    // Without a build the draw must give another hero, or the next check would prove nothing.
    EXPECT_NE(plain.Heroes()[0]->HeroId, chosen);
    EXPECT_EQ(built.Heroes()[0]->HeroId, chosen);
    // Covers the other side and the rest of our own, including the mid laner, whose unknown id
    // "nobody" must leave the draw as it was.
    for (int i = 1; i < 10; ++i) {
        const Unit& a = *plain.Heroes()[i];
        const Unit& b = *built.Heroes()[i];
        EXPECT_EQ(std::tie(a.HeroId, a.RuneName, a.BuildVariant),
                  std::tie(b.HeroId, b.RuneName, b.BuildVariant));
    }
    built.Heroes()[0]->Spells[0].Spend(900);
    EXPECT_TRUE(build.Para(HeroRole::Top)->Spell->Ready());
}

class MatchStep : public test::World {
protected:
    // Kind, health and damage of the minions that a step adds to our middle lane.
    std::vector<std::tuple<MinionKind, int, int>> ColumnAt(int tick) {
        // New units are told apart by an Id above that of the last unit before the step, which
        // relies on Ids growing and on the newest unit standing last.
        const int lastId = match.Units().back()->Id;
        StepAt(tick);
        std::vector<std::tuple<MinionKind, int, int>> column;
        for (const Unit* u : match.Units()) {
            if (u->Id > lastId && u->Type == Minion && u->Team == Us && u->LaneId == 0) {
                column.emplace_back(u->Kind, u->MaxHp, u->Damage);
            }
        }
        return column;
    }

    void Destroy(Unit* unit) {
        unit->Hp = 0;
        Step();
    }
};

TEST_F(MatchStep, WavesGrowAndGainCannonsAndSuperMinions) {
    using enum MinionKind;
    const std::tuple melee(Melee, 80, 18);
    const std::tuple caster(Caster, 45, 22);
    EXPECT_THAT(ColumnAt(29), testing::IsEmpty());
    EXPECT_THAT(ColumnAt(30), ElementsAre(melee, melee, melee, caster, caster, caster));
    // Six minions in each of three lanes.
    EXPECT_EQ(match.CountAlive(Minion, Them), 18);
    EXPECT_THAT(ColumnAt(509), testing::IsEmpty());
    EXPECT_EQ(ColumnAt(510).size(), 6u);

    Destroy(Find(Inhibitor, Them, 0));
    // The first two waves come 480 ticks apart, at 30 and 510. This jump yields a single column,
    // not one for each interval skipped: the usual six, a cannon and, with the enemy inhibitor
    // down, super minions.
    const auto third = ColumnAt(5400);
    ASSERT_EQ(third.size(), 9u);
    EXPECT_EQ(third[0], std::tuple(Melee, 108, 22));
    EXPECT_EQ(third[6], std::tuple(Cannon, 328, 39));
    EXPECT_EQ(third[8], std::tuple(Super, 440, 50));
}

TEST_F(MatchStep, TheDemonEmpowersMinionsAndReturnsStronger) {
    Unit& taker = Statue(Us, At(0));
    // No one strikes the Demon, so the credit goes to the side of the only statue.
    Destroy(Find(Demon, TeamSide::Neutral));
    EXPECT_EQ(match.DemonsTaken(Us), 1);
    EXPECT_EQ(taker.BuffPower, 22);
    EXPECT_FALSE(match.MinionsEmpowered(Them));
    // Against the plain melee minion of the first wave, health rises from 80 to 140 (+75%) and
    // damage from 18 to 27 (+50%).
    EXPECT_EQ(ColumnAt(30)[0], std::tuple(MinionKind::Melee, 140, 27));

    StepAt(3600);
    EXPECT_EQ(Find(Demon, TeamSide::Neutral), nullptr);
    Step();
    ASSERT_NE(Find(Demon, TeamSide::Neutral), nullptr);
    EXPECT_EQ(Find(Demon, TeamSide::Neutral)->MaxHp, 1417);
}

TEST_F(MatchStep, StructuresAreCoveredUntilThoseInFrontFall) {
    Unit* const nexus = Find(Nexus, Them);
    Unit* const inhibitor = Find(Inhibitor, Them, 1);
    for (int tier = 1; tier <= 3; ++tier) {
        EXPECT_FALSE(Find(Tower, Them, 1, tier)->Invulnerable);
        // There is no fourth tower, so the test on tier must come first to keep the lookup from
        // being dereferenced.
        EXPECT_TRUE(tier == 3 || Find(Tower, Them, 1, tier + 1)->Invulnerable);
        EXPECT_TRUE(inhibitor->Invulnerable);
        Destroy(Find(Tower, Them, 1, tier));
    }
    EXPECT_EQ(match.TowersLost(Them), 3);
    EXPECT_FALSE(inhibitor->Invulnerable);
    EXPECT_TRUE(nexus->Invulnerable);

    const int oldId = inhibitor->Id;
    Destroy(inhibitor);
    EXPECT_FALSE(nexus->Invulnerable);
    // The inhibitor is away for 9000 ticks: after 8999 it is still down, and one more step brings
    // it back as a new unit that covers the nexus again.
    StepAt(match.Tick + 8999);
    EXPECT_TRUE(match.AnyInhibitorDown(Them));
    Step();
    EXPECT_TRUE(nexus->Invulnerable);
    EXPECT_NE(Find(Inhibitor, Them, 1)->Id, oldId);
}

TEST_F(MatchStep, AStructureIsFortifiedWhileNoEnemyMinionIsNear) {
    const Unit& tower = *Find(Tower, Them, 0, 1);
    Unit& minion = Statue(Us, tower.Pos + SimVec2::FromInts(7, 0), Minion);
    Step();
    EXPECT_TRUE(tower.Fortified);
    // Exactly at tower range already counts as near.
    minion.Pos = tower.Pos + SimVec2(Match::TowerRange, Fix::Zero);
    Step();
    EXPECT_FALSE(tower.Fortified);
}

TEST_F(MatchStep, WhenBothNexusesFallTeam2WinsAndTimeStops) {
    // Both nexuses reach 0 before the same step, so neither falls first. That step ends the match
    // at tick 1, and the second leaves the tick unchanged.
    Find(Nexus, Us)->Hp = 0;
    Destroy(Find(Nexus, Them));
    Step();
    EXPECT_EQ(match.Outcome, MatchOutcome::Team2Wins);
    EXPECT_EQ(match.Tick, 1);
}

TEST_F(MatchStep, AHeroSpendsItsSecondLifeThenDiesAndRespawns) {
    Unit& hero = Statue(Us, At(0));
    hero.SecondLifeHp = 300;
    Strike(hero);
    Step();
    EXPECT_EQ(std::tuple(hero.Hp, hero.Deaths), std::tuple(300, 0));

    Strike(hero);
    Step();
    // The hero dies on tick 2 and returns on tick 234, a wait of 232.
    EXPECT_EQ(std::tuple(hero.IsDead, hero.Deaths, hero.RespawnTick), std::tuple(true, 1, 234));
    StepAt(233);
    EXPECT_TRUE(hero.IsDead);
    Step();
    EXPECT_EQ(std::tuple(hero.IsDead, hero.Hp, hero.Pos), std::tuple(false, 1000, hero.SpawnPos));
}

TEST_F(MatchStep, AFountainHealsItsOwnAndBurnsIntruders) {
    Unit& home = Statue(Us, match.Map().Fountain(Us));
    Unit& away = Statue(Us, At(0));
    Unit& intruder = Statue(Them, match.Map().Fountain(Us));
    intruder.Shield = 5000;
    for (Unit* hero : {&home, &away}) {
        hero->Hp = 500;
        hero->Carga = 0;
    }
    away.BlueBuffTicks = 100;
    Step(30);
    // The hero away from home regains 10 health and 6 Carga in 30 steps, plus 12 from the blue
    // buff. The fountain lifts this to 80 and 33. The intruder burns twice for 333, past its
    // shield of 5000, and still regains its 10.
    EXPECT_EQ(std::tuple(home.Hp, home.Carga), std::tuple(580, 33));
    EXPECT_EQ(std::tuple(away.Hp, away.Carga), std::tuple(510, 6 + 12));
    EXPECT_EQ(intruder.Hp, 1000 - 2 * 333 + 10);
}

using Deaths = test::World;

TEST_F(Deaths, AKillPaysTheKillerAndRecentAttackersAndSharesExperience) {
    Unit& victim = Statue(Them, At(0));
    Unit& killer = Statue(Us, At(1));
    Unit& recent = Statue(Us, At(2));
    Unit& stale = Statue(Us, At(12));
    Unit& far = Statue(Us, At(13));
    // On tick 401 an attack from tick 101 is 300 ticks old and earns an assist; one from tick 100
    // is too old. Experience goes by distance alone: the stale attacker at 12 gets the same 52 as
    // the killer, the hero at 13 nothing.
    victim.RecentAttackers = {{recent.Id, 101}, {stale.Id, 100}};
    Strike(victim, &killer);
    StepAt(401);

    const auto takings = [](const Unit& u) { return std::tuple(u.Kills, u.Assists, u.Gold, u.Xp); };
    EXPECT_EQ(takings(killer), std::tuple(1, 0, 650, 52));
    EXPECT_EQ(takings(recent), std::tuple(0, 1, 292, 52));
    EXPECT_EQ(takings(stale), std::tuple(0, 0, 0, 52));
    EXPECT_EQ(takings(far), std::tuple(0, 0, 0, 0));
    EXPECT_EQ(match.TeamKills(Us), 1);
}

TEST_F(Deaths, ALastHitPaysTheHitterAndOneSupportNearby) {
    Unit& carry = Statue(Us, At(1));
    Unit& support = Statue(Us, At(2));
    Unit& second = Statue(Us, At(0, 1));
    support.Role = second.Role = HeroRole::Support;
    Unit& cannon = Statue(Them, At(0), Minion);
    cannon.Kind = MinionKind::Cannon;
    Strike(cannon, &carry);
    // This minion falls with no hitter named, so its death must add nothing to the sums below.
    Strike(Statue(Them, At(0), Minion));
    Step();
    EXPECT_EQ(carry.FarmGoldEarned, 110);
    // The support gets a fifth of the hitter's gold: 110 / 5 = 22.
    EXPECT_EQ(support.SupportGoldEarned, 22);
    EXPECT_EQ(second.Gold, 0);
}

TEST_F(Deaths, ABuffPaysItsHunterButBlessesWhoeverStandsNearest) {
    Unit& blue = *Find(Buff, TeamSide::Neutral);
    Unit& hunter = Statue(Us, blue.Pos + SimVec2::FromInts(4, 0));
    // The thief stands one unit nearer than the hunter, which wins it the blessing but no gold.
    Unit& thief = Statue(Them, blue.Pos + SimVec2::FromInts(3, 0));
    hunter.Items = {&*std::ranges::find_if(Shop::Todos(), &Item::IsHuntItem)};
    Strike(blue, &hunter);
    Step();
    EXPECT_EQ(std::tuple(hunter.Gold, hunter.Xp, hunter.BlueBuffTicks), std::tuple(780, 62, 0));
    EXPECT_EQ(std::tuple(thief.Gold, thief.Xp, thief.BlueBuffTicks), std::tuple(0, 31, 3600));
}

TEST_F(Deaths, LevelsStopAtEighteen) {
    Unit& hero = Hero(Us, At(0));
    // Level 17 begins at 9859 - 1059 = 8800 and needs 1060 more, so this is one point short of 18.
    // The next grant goes far beyond that; at the cap the surplus gives no level and progress
    // reads as full.
    Match::GrantXp(hero, 9859);
    EXPECT_EQ(hero.Level, 17);
    EXPECT_FLOAT_EQ(Match::XpProgress(hero), 1059.0f / 1060.0f);
    Match::GrantXp(hero, 5000);
    EXPECT_EQ(std::tuple(hero.Level, hero.MaxHp, hero.BonusDamage), std::tuple(18, 1935, 85));
    EXPECT_EQ(Match::XpProgress(hero), 1.0f);
}

// Its zone still burns, drains and takes a kill for it, and damage already on it still lands.
TEST_F(Deaths, NothingHealsADeadHeroUntilItRespawns) {
    Unit& hero = Statue(Us, At(0));
    Unit& tough = Statue(Them, At(1), Minion);
    Unit& doomed = Statue(Them, At(1, 1));
    hero.SpellLifestealPct = 50;
    hero.Items = {&Shop::Get(ItemId::TrophyRig)};
    Strike(hero);
    Step();
    ASSERT_TRUE(hero.IsDead);

    doomed.Hp = 10;
    hero.AddDot(5, 90, 30, DamageType::True, tough.Id);
    match.AddZone({.Center = At(1),
                   .Radius = Fix::FromInt(2),
                   .OwnerId = hero.Id,
                   .Team = Us,
                   .Source = Skill(TargetShape::SelfArea, {Effect::Dano(50)}),
                   .DurationTicks = 90,
                   .Every = 30});
    Step(90);
    EXPECT_EQ(Lost(tough), 3 * 54);
    EXPECT_EQ(hero.Kills, 1);
    // Three pulses of 5 take health from 0 to -15. The kill of doomed raises MaxHp by 25, yet
    // neither that nor the spell lifesteal adds health while the hero is dead.
    EXPECT_EQ(std::tuple(hero.Hp, hero.MaxHp, hero.Alive()), std::tuple(-15, 1025, false));

    StepAt(hero.RespawnTick);
    EXPECT_EQ(std::tuple(hero.IsDead, hero.Hp), std::tuple(false, 1025));
}

using Deliveries = test::World;

TEST_F(Deliveries, ZonesGoOffOnTheirSchedule) {
    const Unit& owner = Statue(Us, At(-8));
    Unit& target = Statue(Them, At(0));
    const auto blastSteps = [&](int delay, int duration) {
        match.AddZone({.Center = At(0),
                       .Radius = Fix::One,
                       .OwnerId = owner.Id,
                       .Team = Us,
                       .Source = Skill(TargetShape::SelfArea, {Effect::Dano(50)}),
                       .DelayTicks = delay,
                       .DurationTicks = duration,
                       .Every = 30});
        std::vector<int> steps;
        for (int step = 1; !match.Zones().empty(); ++step) {
            // Restored before each step, so Lost shows the damage of that step alone.
            target.Hp = target.MaxHp;
            Step();
            if (Lost(target) > 0) steps.push_back(step);
        }
        return steps;
    };
    EXPECT_THAT(blastSteps(10, 0), ElementsAre(10));
    EXPECT_THAT(blastSteps(0, 90), ElementsAre(1, 31, 61));
    // A blast at delay + duration still counts, 5 + 90 = 95, making four; without a delay the last
    // is at 61, since 91 lies past the end.
    EXPECT_THAT(blastSteps(5, 90), ElementsAre(5, 35, 65, 95));
}

TEST_F(Deliveries, AFastProjectileStrikesTheFirstEnemyInItsRange) {
    const Unit& owner = Statue(Us, At(-6));
    const Unit& ally = Statue(Us, At(-4));
    const Unit& monster = Statue(TeamSide::Neutral, At(-3), JungleCamp);
    const Unit& first = Statue(Them, At(0));
    const Unit& behind = Statue(Them, At(1));
    const Ability shot = Skill(TargetShape::LineSkillshot, {Effect::Dano(96)});
    const auto fire = [&](int range, int blast) {
        match.Launch({.Pos = owner.Pos,
                      .Dir = SimVec2::FromInts(1, 0),
                      .Speed = Fix::FromInt(600),
                      .Radius = Fix::Ratio(4, 10),
                      .OwnerId = owner.Id,
                      .Team = Us,
                      .Source = &shot,
                      .MaxRange = Fix::FromInt(range),
                      .BlastRadius = Fix::FromInt(blast)});
        Step();
        EXPECT_TRUE(match.Projectiles().empty());
        return std::tuple(Lost(ally) + Lost(monster), Lost(first), Lost(behind));
    };
    EXPECT_EQ(fire(5, 0), std::tuple(0, 0, 0));
    EXPECT_EQ(fire(12, 0), std::tuple(0, 100, 0));
    // Losses add up over the three shots, so 200 means one more hit of 100. From -6 a range of 5
    // falls short of the target at 0; a range of 12 reaches it, and a blast radius of 2 also takes
    // in the one behind.
    EXPECT_EQ(fire(12, 2), std::tuple(0, 200, 100));
}

TEST_F(Deliveries, ASummonLeavesWithoutABountyWhenItsTimeIsUp) {
    const Unit& rival = Statue(Them, At(8));
    // The Id is kept instead of the unit, since the summon leaves the match on its third step.
    const int id = match.SummonFor(Statue(Us, At(0)), 100, 10, 3).Id;
    Step(2);
    ASSERT_NE(match.FindById(id), nullptr);
    EXPECT_EQ(match.FindById(id)->Pos, At(1));
    Step();
    EXPECT_EQ(match.FindById(id), nullptr);
    // The rival stands 8 away, near enough to share in the experience of a real kill.
    EXPECT_EQ(rival.Xp, 0);
}

}  // namespace
}  // namespace kvr
