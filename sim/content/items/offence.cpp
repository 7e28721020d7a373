/*
 * Fills the shelf's places for finished attack, energy and lifesteal items, each by assigning a
 * whole record. Recipes hold the addresses of other places in the same shelf, so these functions
 * may run before or after the parts are stocked, but TotalCost and Primary give real answers only
 * once the components are filled in. The addresses also tie the records to this one shelf object:
 * a copied or moved shelf would still point into the old one. Bonuses are written out for each
 * item, since nothing in Item adds up what its components give.
 */
#include "sim/content/items/item_tables.h"

namespace kvr::content {

using enum ActiveTarget;
using enum ActiveTrigger;
using enum ItemCategory;
using enum ItemId;
using enum ItemTrigger;
using enum PassiveTarget;

// clang-format off
void StockAttackItems(ItemShelf& shelf) {
    // Designated fields must follow their order of declaration in Item, and those left out keep
    // their defaults. Active has to name ItemActive because an optional cannot take a bare
    // designated list. Radius is left at its default of 6. The price is 220 + 690 + 690 = 1600.
    shelf[TitanBlade] = {
        .Name = "Aríete Vantor", .Category = Attack, .Tier = 3, .CombineCost = 220,
        .Components = {&shelf[HeavySword], &shelf[VampBlade]},
        .BonusDamage = 55, .BonusMaxHp = 250,
        .Active = ItemActive{
            .Name = "Anteparo", .Trigger = VidaBaixa, .ThresholdPct = 25, .Target = Proprio,
            .Cooldown = 3600,
            .Effects = {Effect::Escudo(220, 300)}}};
    // The outer braces of Passives are the list and the inner ones a single passive, so a second
    // passive would need inner braces of its own. ChancePct stays at its default of 100, which
    // leaves the cooldown as the only limit written here.
    shelf[Executioner] = {
        .Name = "Executor Kessler", .Category = Attack, .Tier = 3, .CombineCost = 220,
        .Components = {&shelf[FuryBlade], &shelf[SiphonDust]},
        .BonusDamage = 60, .AtkSpeedBonus = 5,
        .Passives = {{
            .Name = "Cadência", .Trigger = OnHit, .Target = Self, .CooldownTicks = 30,
            .Effects = {Effect::Atributo(StatKind::AttackSpeed, 2, 120)}}}};
    // SwiftBlade and HeavySword both cost 690, and Primary keeps the first of equals, so this item
    // is built through SwiftBlade. Swapping the two would change the build path but not the price.
    shelf[BoreSight] = {
        .Name = "Mira de Perfuração", .Category = Attack, .Tier = 3, .CombineCost = 220,
        .Components = {&shelf[SwiftBlade], &shelf[HeavySword]},
        .BonusDamage = 48, .AtkSpeedBonus = 4, .CritChancePct = 20, .CritDamagePct = 40,
        .ArmorPenPct = 25,
        .Passives = {{
            .Name = "Fixação", .Trigger = OnHit, .Target = Victim, .CooldownTicks = 30,
            .Effects = {Effect::Marcar(1, 240, 5)}}}};
    // RelentlessEdge has a single component and costs only 390, so this item comes to 220 + 690 +
    // 390 = 1300. Full stacks amount to 12 × 5 = 60 damage and 12 × 25 = 300 health.
    shelf[TrophyRig] = {
        .Name = "Registro de Abates", .Category = Attack, .Tier = 3, .CombineCost = 220,
        .Components = {&shelf[HeavySword], &shelf[RelentlessEdge]},
        .BonusDamage = 45, .CritChancePct = 15,
        .Stacking = ItemStacking{
            .Name = "Espólio", .Trigger = OnKill, .MaxStacks = 12, .PerStackDamage = 5,
            .PerStackMaxHp = 25}};
    // ThresholdPct is left out because InimigosPerto does not read it. The active's Cooldown and
    // the passive's CooldownTicks are both in ticks, although only one of them says so.
    shelf[SepsisRounds] = {
        .Name = "Munição Séptica", .Category = Attack, .Tier = 3, .CombineCost = 220,
        .Components = {&shelf[PenBlade], &shelf[FuryBlade]},
        .BonusDamage = 40, .AtkSpeedBonus = 4, .ArmorPenFlat = 20,
        .Active = ItemActive{
            .Name = "Contágio", .Trigger = InimigosPerto, .Target = InimigosNoRaio,
            .Radius = Fix::FromInt(8), .Cooldown = 2100,
            .Effects = {Effect::CortaCura(40, 300)}},
        .Passives = {{
            .Name = "Sepse", .Trigger = OnHit, .Target = Victim, .CooldownTicks = 30,
            .Effects = {Effect::CortaCura(40, 180)}}}};
    // The damage type is written in full because a bare Energy means ItemCategory::Energy here,
    // through the using enum above. ChancePct and CooldownTicks both limit this passive, so tuning
    // how often it fires means looking at the two together.
    shelf[ThermalLance] = {
        .Name = "Lança Hélion", .Category = Attack, .Tier = 3, .CombineCost = 220,
        .Components = {&shelf[FieldOptics], &shelf[ArmorPenBlade]},
        .BonusDamage = 55, .AtkSpeedBonus = 4,
        .Passives = {{
            .Name = "Ignição", .Trigger = OnHit, .Target = Victim, .ChancePct = 35,
            .CooldownTicks = 60,
            .Effects = {Effect::Continuo(9, 90, 30, DamageType::Energy)}}}};
    // CritChancePct is the item's own statistic and ChancePct belongs to the passive; both are 25,
    // but changing one leaves the other alone. Dano is given no damage type here, so it takes
    // whatever Effect::Dano supplies.
    shelf[CritHammer] = {
        .Name = "Martelo Crítico", .Category = Attack, .Tier = 3, .CombineCost = 220,
        .Components = {&shelf[CritBlade], &shelf[HeavySword]},
        .BonusDamage = 50, .CritChancePct = 25, .CritDamagePct = 50,
        .Passives = {{
            .Name = "Impacto", .Trigger = OnHit, .Target = Victim, .ChancePct = 25,
            .CooldownTicks = 90,
            .Effects = {Effect::Controle(CrowdControl::Slow, 45), Effect::Dano(60)}}}};
    // The 30 percent is the item's whole figure, not an addition to the 12 percent of PenBlade.
    // Flat and percentage penetration are separate fields and are tuned separately. The passive's
    // amount is negative because it takes armour from the victim.
    shelf[PenAxe] = {
        .Name = "Machado Perfurante", .Category = Attack, .Tier = 3, .CombineCost = 220,
        .Components = {&shelf[PenBlade], &shelf[HeavySword]},
        .BonusDamage = 55, .ArmorPenFlat = 15, .ArmorPenPct = 30,
        .Passives = {{
            .Name = "Brecha", .Trigger = OnHit, .Target = Victim, .CooldownTicks = 60,
            .Effects = {Effect::Atributo(StatKind::Armor, -20, 150)}}}};
    // The components give 5 and 4 ticks of attack speed, 9 together, while this item gives 8: the
    // figure is set by hand and does not follow a change to the parts.
    shelf[FuryStorm] = {
        .Name = "Tempestade da Fúria", .Category = Attack, .Tier = 3, .CombineCost = 220,
        .Components = {&shelf[FuryBlade], &shelf[SwiftBlade]},
        .BonusDamage = 45, .AtkSpeedBonus = 8,
        .Passives = {{
            .Name = "Fúria", .Trigger = OnHit, .Target = Victim, .ChancePct = 30,
            .CooldownTicks = 45,
            .Effects = {Effect::Atributo(StatKind::AttackSpeed, 2, 90)}}}};
    // No cooldown is given, so the default of 0 applies and kills alone pace the passive.
    shelf[DuelBlade] = {
        .Name = "Lâmina de Duelo", .Category = Attack, .Tier = 3, .CombineCost = 220,
        .Components = {&shelf[CritBlade], &shelf[SwiftBlade]},
        .BonusDamage = 40, .AtkSpeedBonus = 5, .CritChancePct = 18,
        .Passives = {{
            .Name = "Duelo", .Trigger = OnKill, .Target = Self,
            .Effects = {Effect::Atributo(StatKind::Damage, 8, 600)}}}};
    // PenBlade at 690 outweighs RelentlessEdge at 390, so Primary picks it on price rather than by
    // its place in the list; the total is 1300. The active affects only the wearer, so its Radius
    // of 13 does not select who receives the effect.
    shelf[SiegeBreaker] = {
        .Name = "Quebra-Cerco", .Category = Attack, .Tier = 3, .CombineCost = 220,
        .Components = {&shelf[PenBlade], &shelf[RelentlessEdge]},
        .BonusDamage = 50, .ArmorPenPct = 20,
        .Active = ItemActive{
            .Name = "Investida", .Trigger = Perseguindo, .Target = Proprio,
            .Radius = Fix::FromInt(13), .Cooldown = 2400,
            .Effects = {Effect::Acelerar(50, 120)}},
        .Passives = {{
            .Name = "Cerco", .Trigger = OnHit, .Target = Victim, .CooldownTicks = 120,
            .Effects = {Effect::Dano(40, DamageType::True)}}}};
    // An Attack item although half its recipe is armour: Category is set by hand and is not
    // derived from the components. The passive shares its name with DuelBlade's but changes armour
    // instead of damage, so a passive's name alone does not identify it.
    shelf[DuelArmor] = {
        .Name = "Armadura de Duelo", .Category = Attack, .Tier = 3, .CombineCost = 220,
        .Components = {&shelf[CritBlade], &shelf[ChainMail]},
        .BonusDamage = 35, .BonusArmor = 20, .CritChancePct = 12,
        .Passives = {{
            .Name = "Duelo", .Trigger = OnKill, .Target = Self,
            .Effects = {Effect::Atributo(StatKind::Armor, 5, 300)}}}};
}

// Every recipe here pairs two parts of 690, so each item costs 220 + 1380 = 1600 and is built
// through the component listed first. Reordering a list therefore changes what Primary returns.
void StockEnergyItems(ItemShelf& shelf) {
    shelf[HelionCore] = {
        .Name = "Núcleo Hélion", .Category = Energy, .Tier = 3, .CombineCost = 220,
        .Components = {&shelf[InductionCoil], &shelf[PhaseEmitter]},
        .OnHitEnergy = 22, .BonusPotencia = 72};
    // The recipe is the same as HelionCore's, in the same order, so price and Primary are the same
    // too. Components cannot tell the two apart; only the item's name or address can.
    shelf[PhaseRegulator] = {
        .Name = "Regulador de Fase", .Category = Energy, .Tier = 3, .CombineCost = 220,
        .Components = {&shelf[InductionCoil], &shelf[PhaseEmitter]},
        .BonusIsolation = 20, .BonusPotencia = 58,
        .Active = ItemActive{
            .Name = "Recomposição", .Trigger = VidaBaixa, .ThresholdPct = 25, .Target = Proprio,
            .Cooldown = 3600,
            .Effects = {Effect::Cura(180)}}};
    shelf[OverloadCoil] = {
        .Name = "Bobina de Sobrecarga", .Category = Energy, .Tier = 3, .CombineCost = 220,
        .Components = {&shelf[PhaseEmitter], &shelf[RefluxCollector]},
        .CdrPct = 10, .BonusPotencia = 55,
        .Passives = {{
            .Name = "Sobrecarga", .Trigger = OnCast, .Target = Self, .CooldownTicks = 90,
            .Effects = {Effect::Continuo(10, 60, 30, DamageType::Energy)}}}};
    // TenacityPlate is bought as part of the recipe, but neither its armour nor its tenacity is
    // repeated here, so the finished item lists neither.
    shelf[PhaseCutter] = {
        .Name = "Cortador de Fase", .Category = Energy, .Tier = 3, .CombineCost = 220,
        .Components = {&shelf[InductionCoil], &shelf[TenacityPlate]},
        .IsolationPenFlat = 18, .IsolationPenPct = 20, .SpellLifestealPct = 12, .BonusPotencia = 62,
        .Passives = {{
            .Name = "Ressonância", .Trigger = OnCast, .Target = Victim, .CooldownTicks = 120,
            .Effects = {Effect::Atributo(StatKind::Isolation, -18, 180)}}}};
    shelf[PlasmaTorch] = {
        .Name = "Tocha de Plasma", .Category = Energy, .Tier = 3, .CombineCost = 220,
        .Components = {&shelf[InductionBlade], &shelf[InductionCoil]},
        .CdrPct = 8, .BonusPotencia = 60,
        .Passives = {{
            .Name = "Chama", .Trigger = OnCast, .Target = Self, .CooldownTicks = 75,
            .Effects = {Effect::Continuo(12, 80, 30, DamageType::Energy)}}}};
    shelf[PhaseLance] = {
        .Name = "Lança-Fase", .Category = Energy, .Tier = 3, .CombineCost = 220,
        .Components = {&shelf[PiercingEmitter], &shelf[InductionCoil]},
        .IsolationPenFlat = 12, .IsolationPenPct = 30, .BonusPotencia = 55,
        .Passives = {{
            .Name = "Fissura", .Trigger = OnCast, .Target = Victim, .CooldownTicks = 180,
            .Effects = {Effect::Continuo(14, 120, 30, DamageType::Energy)}}}};
    shelf[CycleReactor] = {
        .Name = "Reator de Ciclo", .Category = Energy, .Tier = 3, .CombineCost = 220,
        .Components = {&shelf[CycleCapacitor], &shelf[InductionCoil]},
        .CdrPct = 20, .BonusPotencia = 45, .BonusCarga = 240,
        .Passives = {{
            .Name = "Realimentação", .Trigger = OnCast, .Target = Self, .CooldownTicks = 150,
            .Effects = {Effect::Acelerar(20, 90)}}}};
    // OnLowHealth reads ThresholdPct, whose default is 0, so it has to be set for this trigger.
    // Both effects belong to one passive and share its trigger and its cooldown.
    shelf[RefluxReactor] = {
        .Name = "Reator de Refluxo", .Category = Energy, .Tier = 3, .CombineCost = 220,
        .Components = {&shelf[RefluxCollector], &shelf[InductionCoil]},
        .CdrPct = 8, .SpellLifestealPct = 15, .BonusPotencia = 50,
        .Passives = {{
            .Name = "Drenagem", .Trigger = OnLowHealth, .ThresholdPct = 35, .Target = Self,
            .CooldownTicks = 2700,
            .Effects = {Effect::Cura(240), Effect::Escudo(160, 180)}}}};
    shelf[Resonator] = {
        .Name = "Ressoador", .Category = Energy, .Tier = 3, .CombineCost = 220,
        .Components = {&shelf[InductionBlade], &shelf[BalancedArmor]},
        .CdrPct = 8, .BonusPotencia = 55,
        .Passives = {{
            .Name = "Eco", .Trigger = OnCast, .Target = Victim, .CooldownTicks = 120,
            .Effects = {Effect::Dano(80, DamageType::Energy)}}}};
    // OrbitalBattery uses the same two parts in the opposite order. Since they cost the same, this
    // item is built through PiercingEmitter and that one through PhaseEmitter.
    shelf[OrbitalBombard] = {
        .Name = "Bombardeio Orbital", .Category = Energy, .Tier = 3, .CombineCost = 220,
        .Components = {&shelf[PiercingEmitter], &shelf[PhaseEmitter]},
        .IsolationPenPct = 15, .BonusPotencia = 58,
        .Passives = {{
            .Name = "Meteoro", .Trigger = OnCast, .Target = Victim, .CooldownTicks = 150,
            .Effects = {Effect::Dano(80, DamageType::Energy)}}}};
    // The active and the passive have separate triggers and cooldowns. The active also depends on
    // this being the hero's costliest item, so a dearer purchase can silence it.
    shelf[ChargeSurge] = {
        .Name = "Surto de Carga", .Category = Energy, .Tier = 3, .CombineCost = 220,
        .Components = {&shelf[CycleCapacitor], &shelf[RefluxCollector]},
        .CdrPct = 15, .BonusPotencia = 50, .BonusCarga = 320,
        .Active = ItemActive{
            .Name = "Descarga", .Trigger = InimigosPerto, .Target = InimigosNoRaio,
            .Radius = Fix::FromInt(7), .Cooldown = 2400,
            .Effects = {Effect::Dano(160, DamageType::Energy)}},
        .Passives = {{
            .Name = "Surto", .Trigger = OnCast, .Target = Self, .CooldownTicks = 90,
            .Effects = {Effect::Atributo(StatKind::Damage, 10, 180)}}}};
}

// The fee is not uniform here: BloodEngine and LeechHarness charge 240 and come to 1620, while the
// other three charge 220 and come to 1600.
void StockLifestealItems(ItemShelf& shelf) {
    shelf[BloodEngine] = {
        .Name = "Motor Hemático", .Category = Lifesteal, .Tier = 3, .CombineCost = 240,
        .Components = {&shelf[SiphonClaw], &shelf[VitalCore]},
        .BonusDamage = 40, .BonusMaxHp = 320, .LifestealPct = 16,
        .Passives = {{
            .Name = "Transfusão", .Trigger = OnLowHealth, .ThresholdPct = 30, .Target = Self,
            .CooldownTicks = 2700,
            .Effects = {Effect::Cura(280), Effect::Atributo(StatKind::Damage, 30, 240)}}}};
    shelf[LeechHarness] = {
        .Name = "Arreio Sanguessuga", .Category = Lifesteal, .Tier = 3, .CombineCost = 240,
        .Components = {&shelf[SiphonClaw], &shelf[SiphonDust]},
        .BonusDamage = 55, .LifestealPct = 20,
        .Passives = {{
            .Name = "Sifão", .Trigger = OnHit, .Target = Victim, .CooldownTicks = 45,
            .Effects = {Effect::CortaCura(35, 120)}}}};
    // With no active, passive or stacking rule given, the optionals stay empty and the passive
    // list has no entries; the item is worth its statistics alone.
    shelf[Bloodthirster] = {
        .Name = "Hemobomba", .Category = Lifesteal, .Tier = 3, .CombineCost = 220,
        .Components = {&shelf[VitalCore], &shelf[VampBlade]},
        .BonusDamage = 42, .AtkSpeedBonus = 4, .LifestealPct = 18};
    shelf[VampSword] = {
        .Name = "Espada Vampírica", .Category = Lifesteal, .Tier = 3, .CombineCost = 220,
        .Components = {&shelf[VampBlade], &shelf[HeavySword]},
        .BonusDamage = 35, .BonusMaxHp = 200, .LifestealPct = 15};
    // LifestealPct and SpellLifestealPct are separate fields, and neither implies the other. The
    // spell share is new at this step, as neither component has one.
    shelf[SiphonBlade] = {
        .Name = "Lâmina de Sifão", .Category = Lifesteal, .Tier = 3, .CombineCost = 220,
        .Components = {&shelf[SiphonDust], &shelf[SwiftBlade]},
        .BonusDamage = 30, .LifestealPct = 12, .SpellLifestealPct = 10};
}
// clang-format on

}  // namespace kvr::content
