/*
 * Stocks the finished defence, movement and utility items. Defence and utility recipes join
 * intermediate parts, while boots are made directly from basic ones and make up the difference
 * with a larger fee. Each record is assigned whole into its fixed place, so stocking an item again
 * replaces it without changing the address that recipes hold. Prices and build paths are not
 * stored: Item works them out from Components whenever asked, so they depend on the parts being
 * stocked in the same shelf.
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
void StockDefenseItems(ItemShelf& shelf) {
    // Every defence recipe joins two parts of 690, for 220 + 1380 = 1600 in all, so the component
    // listed first is the one Primary returns.
    shelf[ThornArmor] = {
        .Name = "Casco Retaliador", .Category = Defense, .Tier = 3, .CombineCost = 220,
        .Components = {&shelf[ChainMail], &shelf[TenacityPlate]},
        .BonusMaxHp = 300, .BonusArmor = 42, .ThornsPct = 22};
    // Target is AliadosNoRaio, so here the Radius of 7 matters to who is affected. The actives
    // aimed at Proprio leave it out or use it for something else.
    shelf[Aegis] = {
        .Name = "Barreira Dielétrica", .Category = Defense, .Tier = 3, .CombineCost = 220,
        .Components = {&shelf[WiseVeil], &shelf[BalancedArmor]},
        .BonusMaxHp = 260, .BonusIsolation = 42, .ThornsPct = 12,
        .Active = ItemActive{
            .Name = "Barreira", .Trigger = VidaBaixa, .ThresholdPct = 25, .Target = AliadosNoRaio,
            .Radius = Fix::FromInt(7), .Cooldown = 3300,
            .Effects = {Effect::Escudo(210, 300)}}};
    // As health falls, the passive's threshold of 35 percent is met before the active's 20
    // percent. Raising the active above 35 would reverse that order. Their cooldowns are separate:
    // 4200 ticks for the active and 2700 for the passive.
    shelf[CrisisPlating] = {
        .Name = "Blindagem de Crise", .Category = Defense, .Tier = 3, .CombineCost = 220,
        .Components = {&shelf[BalancedArmor], &shelf[TenacityPlate]},
        .BonusMaxHp = 420, .BonusArmor = 30, .TenacityPct = 20,
        .Active = ItemActive{
            .Name = "Estase", .Trigger = VidaBaixa, .ThresholdPct = 20, .Target = Proprio,
            .Cooldown = 4200,
            .Effects = {Effect::TornarImune(90)}},
        .Passives = {{
            .Name = "Contenção", .Trigger = OnLowHealth, .ThresholdPct = 35, .Target = Self,
            .CooldownTicks = 2700,
            .Effects = {Effect::Escudo(320, 240), Effect::Purificar()}}}};
    // The two effects form one passive, so a single cooldown of 240 ticks covers both; giving them
    // different rates would take two passives.
    shelf[ReactiveHull] = {
        .Name = "Casco Reativo", .Category = Defense, .Tier = 3, .CombineCost = 220,
        .Components = {&shelf[TenacityPlate], &shelf[MagicCloak]},
        .BonusMaxHp = 380, .BonusArmor = 34, .TenacityPct = 15,
        .Passives = {{
            .Name = "Descarga Reativa", .Trigger = OnTakeDamage, .Target = Victim,
            .CooldownTicks = 240,
            .Effects = {Effect::Dano(70, DamageType::Energy),
                        Effect::Controle(CrowdControl::Slow, 45)}}}};
    // The passive has the same name as TitanBlade's active, though its trigger and amounts differ.
    // Effect names are therefore not unique across items.
    shelf[LifeCrown] = {
        .Name = "Estrutura Vital", .Category = Defense, .Tier = 3, .CombineCost = 220,
        .Components = {&shelf[ChainMail], &shelf[WiseVeil]},
        .BonusMaxHp = 520, .BonusArmor = 22, .BonusIsolation = 22,
        .Passives = {{
            .Name = "Anteparo", .Trigger = OnTakeDamage, .Target = Self, .CooldownTicks = 480,
            .Effects = {Effect::Escudo(140, 150)}}}};
    // IronFort has the same recipe, so both cost 1600 and are built through FortPlate. An order
    // must name the item, since holding the parts does not settle which one is meant.
    shelf[FortArmor] = {
        .Name = "Armadura Fortificada", .Category = Defense, .Tier = 3, .CombineCost = 220,
        .Components = {&shelf[FortPlate], &shelf[WiseVeil]},
        .BonusMaxHp = 450, .BonusArmor = 35, .BonusIsolation = 15,
        .Passives = {{
            .Name = "Fortificação", .Trigger = OnTakeDamage, .Target = Self, .CooldownTicks = 180,
            .Effects = {Effect::Atributo(StatKind::Armor, 5, 300)}}}};
    // The active answers to enemies nearby and the passive to damage taken, so neither needs a
    // ThresholdPct. They also reach different sides: one affects enemies within the radius, the
    // other the wearer.
    shelf[MagicWard] = {
        .Name = "Guardião Isolante", .Category = Defense, .Tier = 3, .CombineCost = 220,
        .Components = {&shelf[MagicCloak], &shelf[ChainMail]},
        .BonusMaxHp = 400, .BonusArmor = 15, .BonusIsolation = 40,
        .Active = ItemActive{
            .Name = "Campo de Arrasto", .Trigger = InimigosPerto, .Target = InimigosNoRaio,
            .Radius = Fix::FromInt(7), .Cooldown = 2400,
            .Effects = {Effect::Lentidao(40, 180)}},
        .Passives = {{
            .Name = "Guarda", .Trigger = OnTakeDamage, .Target = Self, .CooldownTicks = 300,
            .Effects = {Effect::Escudo(200, 180)}}}};
    // Shares its recipe with CrisisPlating, in the same order, and is likewise told apart only by
    // name or address.
    shelf[BalancedGuard] = {
        .Name = "Guarda Equilibrada", .Category = Defense, .Tier = 3, .CombineCost = 220,
        .Components = {&shelf[BalancedArmor], &shelf[TenacityPlate]},
        .BonusMaxHp = 350, .BonusArmor = 25, .BonusIsolation = 25, .TenacityPct = 10,
        .Passives = {{
            .Name = "Contragolpe", .Trigger = OnTakeDamage, .Target = Victim, .CooldownTicks = 300,
            .Effects = {Effect::Dano(70, DamageType::Energy), Effect::Lentidao(30, 60)}}}};
    shelf[BoneArmor] = {
        .Name = "Armadura Óssea", .Category = Defense, .Tier = 3, .CombineCost = 220,
        .Components = {&shelf[BalancedArmor], &shelf[ChainMail]},
        .BonusMaxHp = 300, .BonusArmor = 30, .BonusIsolation = 20,
        .Passives = {{
            .Name = "Espinhos Ósseos", .Trigger = OnTakeDamage, .Target = Victim,
            .CooldownTicks = 120,
            .Effects = {Effect::Dano(50, DamageType::True)}}}};
    // The passive waits for low health, so it sets the ThresholdPct that its OnTakeDamage
    // neighbours omit.
    shelf[IronFort] = {
        .Name = "Fortaleza de Ferro", .Category = Defense, .Tier = 3, .CombineCost = 220,
        .Components = {&shelf[FortPlate], &shelf[WiseVeil]},
        .BonusMaxHp = 500, .BonusArmor = 28,
        .Passives = {{
            .Name = "Fortaleza", .Trigger = OnLowHealth, .ThresholdPct = 30, .Target = Self,
            .CooldownTicks = 2400,
            .Effects = {Effect::Escudo(400, 300)}}}};
    // FortMagicArmor takes the same parts in reverse. At equal cost the first one wins, so this
    // item is built through MagicCloak and that one through FortPlate.
    shelf[MagicFort] = {
        .Name = "Fortaleza Isolante", .Category = Defense, .Tier = 3, .CombineCost = 220,
        .Components = {&shelf[MagicCloak], &shelf[FortPlate]},
        .BonusMaxHp = 480, .BonusIsolation = 35,
        .Passives = {{
            .Name = "Barreira Isolante", .Trigger = OnTakeDamage, .Target = Self,
            .CooldownTicks = 2700,
            .Effects = {Effect::Escudo(250, 200)}}}};
    shelf[TenacityArmor] = {
        .Name = "Armadura de Tenacidade", .Category = Defense, .Tier = 3, .CombineCost = 220,
        .Components = {&shelf[TenacityPlate], &shelf[WiseVeil]},
        .BonusMaxHp = 350, .BonusArmor = 18, .BonusIsolation = 18, .TenacityPct = 20,
        .Passives = {{
            .Name = "Resistência", .Trigger = OnTakeDamage, .Target = Self, .CooldownTicks = 2100,
            .Effects = {Effect::Escudo(180, 150)}}}};
}

// All four boots give 12 in BonusSpeedTenths, twice the 6 of BasicBoots, and differ in what the
// second part adds. Primary returns that second part, since 300 beats the 250 of BasicBoots, so it
// must not be used to detect that an item grew out of boots.
void StockMovementItems(ItemShelf& shelf) {
    // The fee carries much of the price: 400 + 250 + 300 = 950, the cheapest of the four.
    shelf[AssaultBoots] = {
        .Name = "Coturnos de Assalto", .Category = Movement, .Tier = 3, .CombineCost = 400,
        .Components = {&shelf[BasicBoots], &shelf[Dagger]},
        .AtkSpeedBonus = 6, .BonusSpeedTenths = 12};
    // The higher fee makes this the dearest pair, 470 + 250 + 300 = 1020, against 1000 for
    // ImpactBoots and PlatedBoots. Cloak's health is not kept; tenacity takes its place.
    shelf[StabilizedBoots] = {
        .Name = "Coturnos Estabilizados", .Category = Movement, .Tier = 3, .CombineCost = 470,
        .Components = {&shelf[BasicBoots], &shelf[Cloak]},
        .BonusSpeedTenths = 12, .TenacityPct = 25};
    shelf[ImpactBoots] = {
        .Name = "Coturnos de Impacto", .Category = Movement, .Tier = 3, .CombineCost = 450,
        .Components = {&shelf[BasicBoots], &shelf[SwordLong]},
        .BonusDamage = 22, .BonusSpeedTenths = 12};
    shelf[PlatedBoots] = {
        .Name = "Coturnos Reforcados", .Category = Movement, .Tier = 3, .CombineCost = 450,
        .Components = {&shelf[BasicBoots], &shelf[Plate]},
        .BonusArmor = 28, .BonusSpeedTenths = 12};
}

// Prices vary more here: FieldScanner and PulseWard cost 240 + 1380 = 1620, RavenousBite 1300 and
// the rest 1600. Being Utility is only half of what IsHuntItem asks; the stacking rule decides.
void StockUtilityItems(ItemShelf& shelf) {
    shelf[FieldScanner] = {
        .Name = "Escâner de Campo", .Category = Utility, .Tier = 3, .CombineCost = 240,
        .Components = {&shelf[FieldOptics], &shelf[PulseRelay]},
        .BonusDamage = 45, .BonusSpeedTenths = 6, .CdrPct = 12,
        .Passives = {{
            .Name = "Varredura", .Trigger = OnCast, .Target = Victim, .CooldownTicks = 300,
            .Effects = {Effect::Revelar(120)}}}};
    // The same parts as FieldScanner, listed the other way round. That order is what makes this
    // one build through PulseRelay and FieldScanner through FieldOptics.
    shelf[PulseWard] = {
        .Name = "Sentinela de Pulso", .Category = Utility, .Tier = 3, .CombineCost = 240,
        .Components = {&shelf[PulseRelay], &shelf[FieldOptics]},
        .BonusMaxHp = 280, .BonusSpeedTenths = 5, .CdrPct = 8,
        .Passives = {{
            .Name = "Alerta", .Trigger = OnTakeDamage, .Target = Self, .CooldownTicks = 600,
            .Effects = {Effect::Acelerar(30, 90)}}}};
    // The only finished item that satisfies IsHuntItem. Primary returns ArmorPenBlade, 690 against
    // 390, although the hunting passive and stacking come from RelentlessEdge, so follow
    // Components, not Primary, to trace the hunt line. Full stacks amount to 25 × 4 = 100 damage
    // and 25 × 12 = 300 health.
    shelf[RavenousBite] = {
        .Name = "Predador de Campo", .Category = Utility, .Tier = 3, .CombineCost = 220,
        .Components = {&shelf[RelentlessEdge], &shelf[ArmorPenBlade]},
        .BonusDamage = 60, .BonusSpeedTenths = 4, .CdrPct = 8,
        .Passives = {{
            .Name = "Rastreio", .Trigger = OnHit, .Target = Victim, .CooldownTicks = 45,
            .Effects = {Effect::Continuo(18, 60, 30, DamageType::True)}}},
        .Stacking = ItemStacking{
            .Name = "Recompensa", .Trigger = OnMonsterKill, .MaxStacks = 25, .PerStackDamage = 4,
            .PerStackMaxHp = 12}};
    // One active carries both effects, so they share the trigger, the radius of 9 and the cooldown
    // of 2100 ticks.
    shelf[EchoAmplifier] = {
        .Name = "Emissor de Interferência", .Category = Utility, .Tier = 3, .CombineCost = 220,
        .Components = {&shelf[InductionBlade], &shelf[CycleCapacitor]},
        .CdrPct = 12, .BonusPotencia = 40, .BonusCarga = 200,
        .Active = ItemActive{
            .Name = "Interferência", .Trigger = InimigosPerto, .Target = InimigosNoRaio,
            .Radius = Fix::FromInt(9), .Cooldown = 2100,
            .Effects = {Effect::Revelar(300), Effect::Lentidao(25, 150)}}};
    // The trigger concerns enemies but the effect goes to allies. ItemActive has a single Radius,
    // so the two distances cannot be set apart by changing this record.
    shelf[OrbitalBattery] = {
        .Name = "Baliza Orbital", .Category = Utility, .Tier = 3, .CombineCost = 220,
        .Components = {&shelf[PhaseEmitter], &shelf[PiercingEmitter]},
        .BonusMaxHp = 200, .BonusPotencia = 40,
        .Active = ItemActive{
            .Name = "Baliza", .Trigger = InimigosPerto, .Target = AliadosNoRaio,
            .Radius = Fix::FromInt(8), .Cooldown = 2700,
            .Effects = {Effect::Acelerar(35, 180)}}};
    // The radius of 6 equals the default and is written out because the target depends on it; a
    // change of the default would leave this item as it is. SobControle reads no ThresholdPct, so
    // none is given.
    shelf[FortMagicArmor] = {
        .Name = "Núcleo de Contenção", .Category = Utility, .Tier = 3, .CombineCost = 220,
        .Components = {&shelf[FortPlate], &shelf[MagicCloak]},
        .BonusMaxHp = 380, .BonusArmor = 20, .BonusIsolation = 20,
        .Active = ItemActive{
            .Name = "Contenção", .Trigger = SobControle, .Target = AliadosNoRaio,
            .Radius = Fix::FromInt(6), .Cooldown = 3000,
            .Effects = {Effect::Purificar(), Effect::Escudo(180, 240)}}};
}
// clang-format on

}  // namespace kvr::content
