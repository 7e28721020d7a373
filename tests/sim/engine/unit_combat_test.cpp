/*
 * Covers damage, basic attacks and ability effects on single units. Damage and healing are first
 * collected in PendingDamage, where healing counts as negative, and ApplyDamage settles them
 * against shield and health; Advance does this as part of a tick. Tests that read PendingDamage
 * therefore look before the next Advance. Most expected numbers start from dummies with 1000
 * health and heroes that hit for 100.
 */
#include "sim/content/shop.h"
#include "tests/sim/arena.h"

namespace kvr::test {
namespace {

using UnitDamage = Arena;
using UnitAttack = Arena;
using UnitEffects = Arena;

TEST_F(UnitDamage, PenetrationLowersResistanceButNeverAddsDamage) {
    Unit& source = Dummy(Us, At(0));
    Unit& target = Dummy(Them, At(1));
    target.Armor = 100;
    target.Isolation = 300;
    // Damage is scaled by 100 / (100 + resistance). Percent penetration applies before flat: 100
    // armor becomes 50, then 25, and 100 * 100 / 125 is 80; the other order would give less.
    // Resistance stops at 0, so 150 of either kind yields 100 and not more.
    const struct {
        int pct, flat, taken;
    } cases[] = {{0, 0, 50}, {50, 0, 66}, {50, 25, 80}, {150, 0, 100}, {0, 150, 100}};
    for (const auto [pct, flat, taken] : cases) {
        source.ArmorPenPct = pct;
        source.ArmorPenFlat = flat;
        EXPECT_EQ(target.Mitigate(100, DamageType::Kinetic, &source), taken);
        // Energy is resisted by Isolation, 100 * 100 / 400, which armor penetration leaves alone.
        EXPECT_EQ(target.Mitigate(100, DamageType::Energy, &source), 25);
        EXPECT_EQ(target.Mitigate(100, DamageType::True, &source), 100);
    }
}

TEST_F(UnitDamage, OnlyDamagePastTheShieldCountsAsBeingHit) {
    const struct {
        int damage;
        bool fortified;
        int shieldLeft, lost;
    } cases[] = {{20, false, 10, 0}, {30, false, 0, 0}, {50, false, 0, 20}, {100, true, 0, 15}};
    for (const auto [damage, fortified, shieldLeft, lost] : cases) {
        Unit& unit = Dummy(Us, At(0));
        unit.Shield = 30;
        unit.RecallTicks = 50;
        unit.Fortified = fortified;
        unit.TakeDamage(damage, DamageType::True);
        unit.ApplyDamage();
        EXPECT_EQ(unit.Shield, shieldLeft);
        EXPECT_EQ(Lost(unit), lost);
        EXPECT_EQ(unit.Recalling(), lost == 0);
        EXPECT_EQ(unit.DamagedRecentlyTicks, lost == 0 ? 0 : 90);
    }
}

TEST_F(UnitDamage, HealingInTheSameTickSavesFromALethalHitAndIsCut) {
    Unit& unit = Dummy(Us, At(0));
    Apply(unit, unit, {Effect::CortaCura(40, 1)});
    // The hit and the heal are settled together: 1000 - 1050 + 60, the heal having been cut by 40
    // percent. Settled one by one, the hit would have killed.
    unit.TakeDamage(1050, DamageType::True);
    unit.ReceiveHeal(100);
    unit.ApplyDamage();
    EXPECT_EQ(unit.Hp, 10);

    // The cut lasts one tick, so the next heal counts in full.
    Advance();
    unit.HealNow(100);
    EXPECT_EQ(unit.Hp, 110);
    unit.ReceiveHeal(5000);
    unit.ApplyDamage();
    EXPECT_EQ(unit.Hp, unit.MaxHp);
}

TEST_F(UnitDamage, ADeadHeroTakesNoHealingOfAnyKindButStillTakesDamage) {
    Unit& ally = Dummy(Us, At(1));
    Unit& hero = Dummy(Us, At(0));
    Kill(hero);
    hero.HealNow(100);
    hero.ReceiveHeal(100);
    Apply(ally, hero, {Effect::Cura(100)});
    hero.TakeDamage(30, DamageType::True);
    hero.ApplyDamage();
    // Kill leaves 0 health, the three heals are dropped, and the 30 damage still goes through
    // below zero.
    EXPECT_EQ(hero.Hp, -30);
}

TEST_F(UnitDamage, AbilitiesScaleWithLevelAndPowerAndDrainWhatGetsThrough) {
    Unit& caster = Dummy(Us, At(0));
    Unit& target = Dummy(Them, At(1));
    caster.Level = 5;
    caster.Potencia = 30;
    caster.SpellLifestealPct = 20;
    target.Armor = 100;
    target.Hp = 600;

    Apply(caster, target, {Effect::Dano(50), Effect::Execucao(30)});
    // The hit is 50 + 4 * 5 for the level + 30 power = 100, halved by 100 armor. The execution
    // takes 30 percent of the 400 missing health, 120, halved to 60.
    EXPECT_EQ(target.PendingDamage, 50 + 60);
    // Draining 20 percent of the 50 and the 60 that got through gives 10 and 12, stored as
    // healing.
    EXPECT_EQ(caster.PendingDamage, -(10 + 12));
    EXPECT_EQ(target.LastHitByHeroId, caster.Id);

    Apply(caster, target, {Effect::DanoPorVidaMaxima(4)});
    // Four percent of 1000 lands whole despite the armor, and the drain stays at 22.
    EXPECT_EQ(target.PendingDamage, 110 + 40);
    EXPECT_EQ(caster.PendingDamage, -22);
}

TEST_F(UnitDamage, DamageOverTimeRefreshesWithoutStackingOrShiftingItsPulses) {
    Unit& caster = Dummy(Us, At(0));
    Unit& target = Dummy(Them, At(5));
    Apply(caster, target, {Effect::Continuo(10, 8, 4, DamageType::True)});
    Advance(3);
    // The weaker copy neither lowers the power nor adds to it, and the first pulse still comes on
    // tick 4. It does extend the end to tick 11.
    Apply(caster, target, {Effect::Continuo(7, 8, 4, DamageType::True)});
    Advance();
    EXPECT_EQ(Lost(target), 10);
    EXPECT_EQ(target.LastHitByHeroId, caster.Id);

    Apply(caster, target, {Effect::Continuo(3, 4, 2, DamageType::Energy)});
    // Ticks 5 to 11 bring the second pulse of 10 on tick 8, and the energy effect, kept apart,
    // adds 3 on ticks 6 and 8. The next pulse would be due on tick 12, after the end.
    Advance(7);
    EXPECT_EQ(Lost(target), 20 + 6);
    EXPECT_FALSE(target.HasDot());
}

TEST_F(UnitAttack, LifestealAndThornsUseTheRawCriticalHit) {
    Unit& attacker = Hero(Us, At(0));
    Unit& victim = Dummy(Them, At(1));
    attacker.Hp = 500;
    attacker.CritChancePct = 100;
    attacker.OnHitEnergy = 20;
    attacker.LifestealPct = 50;
    attacker.RedBuffTicks = 10;
    victim.Armor = 100;
    victim.ThornsPct = 10;
    Advance();
    EXPECT_TRUE(attacker.CritThisHit);
    // The critical hit of 200 is halved by armor, the on-hit energy meets no resistance, and the
    // red buff accounts for the remaining 14.
    EXPECT_EQ(Lost(victim), 100 + 20 + 14);
    EXPECT_EQ(victim.SlowTicks, 45);
    // Lifesteal takes half of 200 + 20 before armor, and thorns return 10 percent of the raw 200.
    EXPECT_EQ(attacker.Hp, 500 + 110 - 20);
}

TEST_F(UnitAttack, ATowerRampsOnOneTargetAndStartsOverOnAnother) {
    Place(UnitType::Tower, Us, At(0), 6);
    Unit& first = Dummy(Them, At(3));
    Unit& second = Dummy(Them, At(4));
    // Successive hits on one target gain 40 each, up to 220. Health is refilled before every hit
    // so that the target survives and Lost shows that hit alone.
    for (const int hit : {100, 140, 180, 220, 220}) {
        first.Hp = first.MaxHp;
        Advance(30);
        EXPECT_EQ(Lost(first), hit);
    }
    Kill(first);
    // The later clock raises the basic tower hit from 100 to 102, so this number shows both that
    // growth and a ramp starting afresh.
    match.Tick = 800;
    Advance(30);
    EXPECT_EQ(Lost(second), 102);
}

TEST_F(UnitAttack, AHuntItemWeakensHitsOnMinionsForTenMinutes) {
    // Set directly instead of through AddItem, so that the hit keeps its base of 100.
    Hero(Us, At(0)).Items = {&Shop::Get(ItemId::RelentlessEdge)};
    Unit& minion = Place(UnitType::Minion, Them, At(1));
    // At 30 ticks a second, ten minutes end at tick 18000. The first hit falls just before and
    // deals 70, the second, 30 ticks later, deals the full 100.
    match.Tick = 17969;
    Advance();
    EXPECT_EQ(Lost(minion), 70);
    // Keeps lingering damage from the first hit out of the total.
    minion.Dots.clear();
    Advance(30);
    EXPECT_EQ(Lost(minion), 170);
}

TEST_F(UnitAttack, EachControlStopsOnlyWhatItShould) {
    const struct {
        CrowdControl kind;
        bool moves, swings, hits, casts;
    } cases[] = {
        {.kind = CrowdControl::Stun},
        {.kind = CrowdControl::Root, .swings = true, .hits = true, .casts = true},
        {.kind = CrowdControl::Silence, .moves = true, .swings = true, .hits = true},
        {.kind = CrowdControl::Blind, .moves = true, .swings = true, .casts = true},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(static_cast<int>(expected.kind));
        Unit& hero = Hero(Us, At(0));
        Unit& victim = Dummy(Them, At(1));
        hero.GoalPos = At(8);
        hero.Abilities = {Skill(TargetShape::Self, {Effect::Escudo(10, 10)})};
        hero.ApplyCC(expected.kind, 10);
        Advance();
        EXPECT_EQ(hero.Pos != At(0), expected.moves);
        EXPECT_EQ(hero.AttackedThisStep, expected.swings);
        EXPECT_EQ(Lost(victim) > 0, expected.hits);
        EXPECT_EQ(hero.Shield > 0, expected.casts);
        // The next case uses the same spots, so both units must be out of the fight first.
        Kill(hero);
        Kill(victim);
    }
}

TEST_F(UnitAttack, AHealerTendsAWoundedAllyBeforeAttacking) {
    Hero(Us, At(0)).HealPower = 40;
    Unit& ally = Dummy(Us, At(-1));
    Unit& enemy = Dummy(Them, At(1));
    ally.Hp -= 40;
    Advance(30);
    EXPECT_EQ(Lost(ally), 0);
    // Healing uses up the attack: the enemy is untouched for the 30 ticks until the next one is
    // due.
    EXPECT_EQ(Lost(enemy), 0);
    Advance();
    EXPECT_EQ(Lost(enemy), 100);
}

TEST_F(UnitAttack, ADeadHeroWhoseZoneDrainedLifeStaysDown) {
    Unit& hero = Hero(Us, At(0));
    Unit& enemy = Dummy(Them, At(1));
    hero.GoalPos = At(8);
    Kill(hero);
    // Positive health alone must not bring a dead hero back; it neither walks to its goal nor
    // attacks.
    hero.Hp = 25;
    Advance(5);
    EXPECT_EQ(hero.Pos, At(0));
    EXPECT_EQ(Lost(enemy), 0);
}

TEST_F(UnitEffects, TenacityShortensControlUpToEightyPercent) {
    const struct {
        int tenacity, ticks, lasts;
    } cases[] = {{0, 10, 10}, {-50, 10, 10}, {30, 10, 7}, {95, 10, 2}, {1, 1, 0}};
    for (const auto [tenacity, ticks, lasts] : cases) {
        Unit& unit = Dummy(Us, At(0));
        unit.TenacityPct = tenacity;
        Apply(unit, unit,
              {Effect::Controle(CrowdControl::Stun, ticks), Effect::Lentidao(30, ticks),
               Effect::Provocar(ticks)});
        EXPECT_EQ(unit.StunnedTicks, lasts);
        EXPECT_EQ(unit.SlowTicks, lasts);
        EXPECT_EQ(unit.TauntTicks, ticks);
    }
}

TEST_F(UnitEffects, MinionsCanBeSlowedButNotControlled) {
    Unit& minion = Place(UnitType::Minion, Them, At(5));
    Apply(Dummy(Us, At(0)), minion,
          {Effect::Controle(CrowdControl::Stun, 9), Effect::Provocar(9), Effect::Lentidao(120, 9)});
    EXPECT_FALSE(minion.Controlado());
    // A slow of 120 percent is capped, so the minion keeps some speed.
    EXPECT_EQ(minion.MoveSpeed(), Fix::Ratio(3, 4));
}

TEST_F(UnitEffects, TimedStatesLastExactlyTheirTicks) {
    Unit& unit = Dummy(Us, At(0));
    unit.Armor = 30;
    const Effect shred = Effect::Atributo(StatKind::Armor, -20, 5);
    Apply(unit, unit,
          {shred, shred, Effect::Escudo(50, 5), Effect::Acelerar(50, 2), Effect::Acelerar(10, 5)});
    Advance(4);
    // Both shreds count, 30 - 20 - 20, and armor may go below zero.
    EXPECT_EQ(unit.Armor, -10);
    EXPECT_EQ(unit.Shield, 54);
    // The strong haste was given 2 ticks and the weak one 5. The stronger value is kept for the
    // longer time: 3 * 1.5 on tick 4.
    EXPECT_EQ(unit.MoveSpeed(), Fix::Ratio(9, 2));
    Advance();
    EXPECT_EQ(unit.Armor, 30);
    EXPECT_EQ(unit.Shield, 0);
    EXPECT_EQ(unit.HastePct, 0);
}

TEST_F(UnitEffects, MarksAreCappedExpireAndBelongToTheirOwner) {
    Unit& owner = Dummy(Us, At(0));
    Unit& other = Dummy(Us, At(1));
    Unit& target = Dummy(Them, At(5));
    // Adds one mark for 5 ticks, with at most 2 per owner.
    const Effect mark = Effect::Marcar(1, 5, 2);
    Apply(owner, target, {mark, mark, mark});
    Apply(other, target, {mark});
    Advance(4);
    Apply(owner, target, {Effect::DanoPorMarca(6, 100), Effect::DanoPorMarca(6, 100)});
    // The first strike deals 6 + 4 for the level + 2 * 100 and uses up the owner's marks, so the
    // second deals 10. The other hero's mark is not touched and runs out on its own.
    EXPECT_EQ(target.PendingDamage, 210 + 10);
    Advance();
    EXPECT_EQ(target.ConsumirMarcas(other.Id), 0);
}

TEST_F(UnitEffects, DisplacementMovesBodiesButNotStructures) {
    Unit& caster = Dummy(Us, At(0));
    Unit& pulled = Dummy(Them, At(2));
    Unit& pushed = Dummy(Them, At(4));
    Unit& tower = Place(UnitType::Tower, Them, At(0, 6));
    // Distances are in tenths: a pull of 30 moves the target 3 units, through the caster from 2 to
    // -1.
    Apply(caster, pulled, {Effect::Puxar(30)});
    // The caster pushing itself has no direction to go and must stay put.
    for (Unit* target : {&pushed, &tower, &caster}) Apply(caster, *target, {Effect::Empurrar(20)});
    Advance();
    EXPECT_EQ(pulled.Pos, At(-1));
    EXPECT_EQ(pushed.Pos, At(6));
    EXPECT_EQ(tower.Pos, At(0, 6));
    EXPECT_EQ(caster.Pos, At(0));
}

TEST_F(UnitEffects, AZoneBlastsForItsOwnPowerPlusLevelsGainedSince) {
    Unit& caster = Dummy(Us, At(0));
    Unit& target = Dummy(Them, At(5));
    caster.Level = 10;
    Apply(caster, target, {Effect::MarcarChao(22, 15, 25)});
    ASSERT_EQ(match.Zones().size(), 1u);
    const GroundZone& zone = match.Zones().front();
    // The blast counts 4 for each of the two levels gained after the zone was laid, and nothing
    // for the ten held before.
    caster.Level = 12;
    caster.ApplyAbilityArea(zone.Source, zone.Center, zone.Radius, match);
    EXPECT_EQ(target.PendingDamage, 22 + 8);
}

TEST_F(UnitEffects, ARevealedUnitCannotVanish) {
    Unit& unit = Dummy(Us, At(0));
    // The reveal has to come first; it makes the later effect fail outright instead of delaying
    // it.
    Apply(unit, unit, {Effect::Revelar(5), Effect::TornarInvisivel(50)});
    EXPECT_EQ(unit.InvisibleTicks, 0);
    Advance(5);
    Apply(unit, unit, {Effect::TornarInvisivel(50)});
    EXPECT_EQ(unit.InvisibleTicks, 50);
}

}  // namespace
}  // namespace kvr::test
