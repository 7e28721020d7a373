/*
 * Stocks the lower two tiers, from which the finished items are built. Basic parts have no
 * components, so their CombineCost is the whole price and ends the recursion in TotalCost;
 * intermediate parts add a fee of 90 to what they are made of. A price changed here therefore
 * moves the price of everything built on it, and may change which component Primary selects.
 * Recipes take addresses only, so an intermediate part may be stocked before its basic parts, but
 * its total is right only when both are in place.
 */
#include "sim/content/items/item_tables.h"

namespace kvr::content {

using enum ItemCategory;
using enum ItemId;
using enum ItemTrigger;
using enum PassiveTarget;

// clang-format off
void StockBasicParts(ItemShelf& shelf) {
    // Components is left out and so is empty: TotalCost is the 300 given here, and Primary returns
    // null, which callers must expect for every basic part.
    shelf[SwordLong] = {
        .Name = "Barra de Impacto", .Category = Attack, .Tier = 1, .CombineCost = 300,
        .BonusDamage = 12};
    // Attack speed is counted in ticks removed from the attack period, so a larger number means
    // faster attacks; this is not a percentage.
    shelf[Dagger] = {
        .Name = "Servo de Mira", .Category = Attack, .Tier = 1, .CombineCost = 300,
        .AtkSpeedBonus = 3};
    shelf[RuneChip] = {
        .Name = "Fragmento de Núcleo", .Category = Attack, .Tier = 1, .CombineCost = 300,
        .BonusDamage = 8, .CritChancePct = 5};
    // This penetration is a flat amount, while ArmorPenGem gives a percentage; the two live in
    // different fields and cannot be compared number for number.
    shelf[Claw] = {
        .Name = "Garra de Aço", .Category = Attack, .Tier = 1, .CombineCost = 300,
        .BonusDamage = 10, .ArmorPenFlat = 5};
    shelf[PlasmaCell] = {
        .Name = "Célula de Plasma", .Category = Energy, .Tier = 1, .CombineCost = 300,
        .BonusPotencia = 15};
    shelf[ChargeBank] = {
        .Name = "Banco de Carga", .Category = Energy, .Tier = 1, .CombineCost = 300,
        .BonusPotencia = 8, .BonusCarga = 80};
    shelf[SparkFragment] = {
        .Name = "Fragmento de Faísca", .Category = Energy, .Tier = 1, .CombineCost = 300,
        .IsolationPenFlat = 5, .BonusPotencia = 12};
    shelf[Cloak] = {
        .Name = "Malha Pressurizada", .Category = Defense, .Tier = 1, .CombineCost = 300,
        .BonusMaxHp = 150};
    shelf[Plate] = {
        .Name = "Chapa de Blindagem", .Category = Defense, .Tier = 1, .CombineCost = 300,
        .BonusArmor = 15};
    shelf[Talisman] = {
        .Name = "Isolante Térmico", .Category = Defense, .Tier = 1, .CombineCost = 300,
        .BonusIsolation = 15};
    shelf[IronBand] = {
        .Name = "Pingente de Ferro", .Category = Defense, .Tier = 1, .CombineCost = 300,
        .BonusMaxHp = 100, .BonusArmor = 8};
    shelf[CrystalWard] = {
        .Name = "Guarda-Cristal", .Category = Defense, .Tier = 1, .CombineCost = 300,
        .BonusMaxHp = 100, .BonusIsolation = 8};
    shelf[BonePlate] = {
        .Name = "Placa de Osso", .Category = Defense, .Tier = 1, .CombineCost = 300,
        .BonusArmor = 10, .BonusIsolation = 10};
    // The one basic part priced at 250 instead of 300. Because of that gap, Primary passes over it
    // in every boots recipe and returns the 300 part beside it.
    shelf[BasicBoots] = {
        .Name = "Coturnos", .Category = Movement, .Tier = 1, .CombineCost = 250,
        .BonusSpeedTenths = 6};
    shelf[BloodClaw] = {
        .Name = "Garra Sangrenta", .Category = Lifesteal, .Tier = 1, .CombineCost = 300,
        .LifestealPct = 8};
    shelf[VampDust] = {
        .Name = "Pó Vampírico", .Category = Lifesteal, .Tier = 1, .CombineCost = 300,
        .BonusDamage = 6, .LifestealPct = 5};
    // A Utility item without a stacking rule, so IsHuntItem is false for it. The passive returns
    // under the same name in RelentlessEdge and RavenousBite with the same cooldown, its first
    // argument rising from 6 to 11 to 18; keep the three in step when tuning.
    shelf[HuntKnife] = {
        .Name = "Marcador de Campo", .Category = Utility, .Tier = 1, .CombineCost = 300,
        .BonusDamage = 12,
        .Passives = {{
            .Name = "Rastreio", .Trigger = OnHit, .Target = Victim, .CooldownTicks = 45,
            .Effects = {Effect::Continuo(6, 60, 30, DamageType::True)}}}};
    shelf[CritGem] = {
        .Name = "Calibrador de Tiro", .Category = Attack, .Tier = 1, .CombineCost = 300,
        .CritChancePct = 8};
    // Field order follows the declaration in Item, where penetration comes before BonusPotencia;
    // the reverse order would not compile.
    shelf[PhaseShard] = {
        .Name = "Estilhaço de Fase", .Category = Energy, .Tier = 1, .CombineCost = 300,
        .IsolationPenPct = 5, .BonusPotencia = 8};
    shelf[HealthOrb] = {
        .Name = "Célula Vital", .Category = Defense, .Tier = 1, .CombineCost = 300,
        .BonusMaxHp = 200};
    shelf[SpeedRune] = {
        .Name = "Servo de Celeridade", .Category = Movement, .Tier = 1, .CombineCost = 300,
        .BonusDamage = 5, .BonusSpeedTenths = 4};
    // This name is also the beginning of the one given to RefluxCollector, the part built from it.
    // Names are catalogue keys, so they must be matched whole, never by prefix.
    shelf[RefluxDust] = {
        .Name = "Coletor de Refluxo", .Category = Energy, .Tier = 1, .CombineCost = 300,
        .SpellLifestealPct = 5};
    shelf[ArmorPenGem] = {
        .Name = "Broca de Perfuração", .Category = Attack, .Tier = 1, .CombineCost = 300,
        .ArmorPenPct = 8};
    shelf[FocalEmitter] = {
        .Name = "Emissor Focal", .Category = Energy, .Tier = 1, .CombineCost = 300,
        .IsolationPenPct = 8};
    shelf[TenacityBand] = {
        .Name = "Pingente de Tenacidade", .Category = Defense, .Tier = 1, .CombineCost = 300,
        .TenacityPct = 8};
    shelf[FastCapacitor] = {
        .Name = "Capacitor Rápido", .Category = Energy, .Tier = 1, .CombineCost = 300,
        .CdrPct = 8};
}

// Nearly all of these join two parts of 300 and so cost 90 + 300 + 300 = 690. That makes them
// equal in the eyes of Primary, and the order of Components in a finished item's recipe then
// decides its build path. RelentlessEdge is the exception at 390.
void StockIntermediateParts(ItemShelf& shelf) {
    // The same address appears twice on purpose: the recipe needs two swords, and TotalCost counts
    // both. Code that treats Components as a set would lose one. The damage of 30 exceeds the 12 +
    // 12 = 24 of the parts.
    shelf[HeavySword] = {
        .Name = "Martelo Hidráulico", .Category = Attack, .Tier = 2, .CombineCost = 90,
        .Components = {&shelf[SwordLong], &shelf[SwordLong]},
        .BonusDamage = 30};
    shelf[SwiftBlade] = {
        .Name = "Lâmina Servo", .Category = Attack, .Tier = 2, .CombineCost = 90,
        .Components = {&shelf[Dagger], &shelf[SwordLong]},
        .BonusDamage = 18, .AtkSpeedBonus = 4};
    // The critical chance rises from the parts' 8 + 5 = 13 to 15, but RuneChip's 8 damage is not
    // repeated, so this item lists no damage at all.
    shelf[CritBlade] = {
        .Name = "Lâmina Crítica", .Category = Attack, .Tier = 2, .CombineCost = 90,
        .Components = {&shelf[CritGem], &shelf[RuneChip]},
        .CritChancePct = 15, .CritDamagePct = 20};
    // Differs from ArmorPenBlade, which also starts from ArmorPenGem but takes a Dagger instead of
    // a SwordLong. Their displayed names are close as well, so check the enumerator before editing
    // either.
    shelf[PenBlade] = {
        .Name = "Lâmina Perfurante", .Category = Attack, .Tier = 2, .CombineCost = 90,
        .Components = {&shelf[ArmorPenGem], &shelf[SwordLong]},
        .BonusDamage = 20, .ArmorPenPct = 12};
    shelf[FuryBlade] = {
        .Name = "Lâmina da Fúria", .Category = Attack, .Tier = 2, .CombineCost = 90,
        .Components = {&shelf[Dagger], &shelf[RuneChip]},
        .BonusDamage = 15, .AtkSpeedBonus = 5};
    shelf[InductionCoil] = {
        .Name = "Bobina Indutora", .Category = Energy, .Tier = 2, .CombineCost = 90,
        .Components = {&shelf[PlasmaCell], &shelf[PlasmaCell]},
        .BonusPotencia = 35};
    shelf[InductionBlade] = {
        .Name = "Lâmina de Indução", .Category = Energy, .Tier = 2, .CombineCost = 90,
        .Components = {&shelf[ChargeBank], &shelf[PlasmaCell]},
        .CdrPct = 5, .BonusPotencia = 25, .BonusCarga = 120};
    shelf[PiercingEmitter] = {
        .Name = "Emissor Perfurante", .Category = Energy, .Tier = 2, .CombineCost = 90,
        .Components = {&shelf[FocalEmitter], &shelf[PlasmaCell]},
        .IsolationPenPct = 12, .BonusPotencia = 20};
    shelf[CycleCapacitor] = {
        .Name = "Capacitor de Ciclo", .Category = Energy, .Tier = 2, .CombineCost = 90,
        .Components = {&shelf[FastCapacitor], &shelf[ChargeBank]},
        .CdrPct = 10, .BonusPotencia = 18, .BonusCarga = 150};
    shelf[RefluxCollector] = {
        .Name = "Coletor de Refluxo Pesado", .Category = Energy, .Tier = 2, .CombineCost = 90,
        .Components = {&shelf[RefluxDust], &shelf[PlasmaCell]},
        .SpellLifestealPct = 8, .BonusPotencia = 20};
    // The health of 120 is below the 150 of Cloak, while armour rises from 15 to 25. A built part
    // may thus give less of something than one of its components, and code should not assume that
    // bonuses only grow.
    shelf[ChainMail] = {
        .Name = "Exocasco", .Category = Defense, .Tier = 2, .CombineCost = 90,
        .Components = {&shelf[Plate], &shelf[Cloak]},
        .BonusMaxHp = 120, .BonusArmor = 25};
    // Mirrors ChainMail with isolation in place of armour, at the same price and with the same
    // amounts; a balance change to one usually calls for a look at the other.
    shelf[WiseVeil] = {
        .Name = "Malha Dielétrica", .Category = Defense, .Tier = 2, .CombineCost = 90,
        .Components = {&shelf[Talisman], &shelf[Cloak]},
        .BonusMaxHp = 120, .BonusIsolation = 25};
    // The parts give 100 health and 8 + 15 = 23 armour; the result trades some of that armour for
    // health, at 150 and 18. MagicCloak repeats the same numbers for isolation.
    shelf[FortPlate] = {
        .Name = "Chapa Fortificada", .Category = Defense, .Tier = 2, .CombineCost = 90,
        .Components = {&shelf[IronBand], &shelf[Plate]},
        .BonusMaxHp = 150, .BonusArmor = 18};
    shelf[MagicCloak] = {
        .Name = "Manto Isolante", .Category = Defense, .Tier = 2, .CombineCost = 90,
        .Components = {&shelf[CrystalWard], &shelf[Talisman]},
        .BonusMaxHp = 150, .BonusIsolation = 18};
    shelf[BalancedArmor] = {
        .Name = "Armadura Equilibrada", .Category = Defense, .Tier = 2, .CombineCost = 90,
        .Components = {&shelf[BonePlate], &shelf[Cloak]},
        .BonusMaxHp = 100, .BonusArmor = 12, .BonusIsolation = 12};
    // Two Attack parts make a Lifesteal one, so category cannot be inferred from a recipe. The
    // flat penetration of Claw is not listed again here.
    shelf[SiphonClaw] = {
        .Name = "Garra de Sifão", .Category = Lifesteal, .Tier = 2, .CombineCost = 90,
        .Components = {&shelf[Claw], &shelf[Claw]},
        .BonusDamage = 18, .LifestealPct = 8};
    shelf[VitalCore] = {
        .Name = "Núcleo Vital", .Category = Lifesteal, .Tier = 2, .CombineCost = 90,
        .Components = {&shelf[HealthOrb], &shelf[Claw]},
        .BonusMaxHp = 260, .LifestealPct = 6};
    // SparkFragment's penetration and BonusPotencia are not repeated: an energy part and an attack
    // part become a Utility item with attack statistics only.
    shelf[FieldOptics] = {
        .Name = "Óptica de Campo", .Category = Utility, .Tier = 2, .CombineCost = 90,
        .Components = {&shelf[SparkFragment], &shelf[Dagger]},
        .BonusDamage = 20, .AtkSpeedBonus = 4};
    shelf[PulseRelay] = {
        .Name = "Relé de Pulso", .Category = Utility, .Tier = 2, .CombineCost = 90,
        .Components = {&shelf[PhaseShard], &shelf[SpeedRune]},
        .BonusDamage = 16, .BonusSpeedTenths = 5, .CdrPct = 5};
    shelf[VampBlade] = {
        .Name = "Lâmina Vampírica", .Category = Lifesteal, .Tier = 2, .CombineCost = 90,
        .Components = {&shelf[BloodClaw], &shelf[SwordLong]},
        .BonusDamage = 15, .LifestealPct = 12};
    shelf[SiphonDust] = {
        .Name = "Pó de Sifão", .Category = Lifesteal, .Tier = 2, .CombineCost = 90,
        .Components = {&shelf[VampDust], &shelf[BloodClaw]},
        .BonusDamage = 12, .LifestealPct = 10};
    // The single component makes this cost 90 + 300 = 390, which lowers the price of every item
    // built on it by 300. As a Utility item that stacks on monster kills, it satisfies IsHuntItem.
    // Full stacks amount to 25 × 3 = 75 damage.
    shelf[RelentlessEdge] = {
        .Name = "Rastreador Persistente", .Category = Utility, .Tier = 2, .CombineCost = 90,
        .Components = {&shelf[HuntKnife]},
        .BonusDamage = 30, .BonusSpeedTenths = 3, .CdrPct = 5,
        .Passives = {{
            .Name = "Rastreio", .Trigger = OnHit, .Target = Victim, .CooldownTicks = 45,
            .Effects = {Effect::Continuo(11, 60, 30, DamageType::True)}}},
        .Stacking = ItemStacking{
            .Name = "Recompensa", .Trigger = OnMonsterKill, .MaxStacks = 25, .PerStackDamage = 3}};
    // The penetration stays at the 8 percent of ArmorPenGem, and the Dagger's attack speed is not
    // listed; what the step adds is 15 damage.
    shelf[ArmorPenBlade] = {
        .Name = "Lâmina de Perfuração", .Category = Attack, .Tier = 2, .CombineCost = 90,
        .Components = {&shelf[ArmorPenGem], &shelf[Dagger]},
        .BonusDamage = 15, .ArmorPenPct = 8};
    // Penetration again stays at the component's 8 percent, while BonusPotencia goes from 8 to 15
    // and BonusCarga from 80 to 100.
    shelf[PhaseEmitter] = {
        .Name = "Emissor de Fase", .Category = Energy, .Tier = 2, .CombineCost = 90,
        .Components = {&shelf[FocalEmitter], &shelf[ChargeBank]},
        .IsolationPenPct = 8, .BonusPotencia = 15, .BonusCarga = 100};
    // Armour drops from the 15 of Plate to 12 as tenacity rises from 8 to 12. Several defence
    // recipes use this part, as does PhaseCutter among the energy items.
    shelf[TenacityPlate] = {
        .Name = "Chapa de Tenacidade", .Category = Defense, .Tier = 2, .CombineCost = 90,
        .Components = {&shelf[TenacityBand], &shelf[Plate]},
        .BonusArmor = 12, .TenacityPct = 12};
}
// clang-format on

}  // namespace kvr::content
