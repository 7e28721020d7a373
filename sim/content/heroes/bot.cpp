/*
 * Defines the heroes of the Bot role, one function for each, and lists them for the roster. Each
 * function pairs a sheet with a kit of three abilities, written with the ready-made builders where
 * one fits and with Cast where effects are mixed. Designated initialisers must follow the order of
 * the struct's fields, and those left out keep their defaults, so an absent LifestealPct means
 * none.
 */
#include "sim/content/heroes/ability_builders.h"
#include "sim/content/heroes/role_tables.h"

namespace kvr::content {
namespace {

using enum AbilityIntent;
using enum TargetShape;

// clang-format off
HeroDef Agulha() {
    // The missile gives no range because MissilDeMapa sets it. The other two abilities reach 55
    // tenths, the same as the basic attack.
    return HeroDef({
        .Id = "agulha", .Name = "Agulha, Franco-atiradora", .Subtype = "explosão",
        .Corp = Corp::Kessler, .Role = HeroRole::Bot, .DmgType = DamageType::Kinetic,
        .Hp = 540, .Dmg = 40, .AtkPeriod = 18, .rangeTenths = 55, .speedTenths = 28,
        .Armor = 12, .Mr = 10, .Carga = 260,
    }, {
        MissilDeMapa({.name = "Tiro Orbital", .cooldown = 1080, .cost = 120, .power = 150,
                      .speed = 90}),
        Execucao({.name = "Rajada Mortal", .cooldown = 420, .range = 55, .cost = 60, .power = 90}),
        ControleSimples(CrowdControl::Slow,
                        {.name = "Tiro Debilitante", .cooldown = 270, .range = 55, .cost = 45,
                         .power = 25, .duration = 90}),
    });
}

// "sustento" has no entry in the subtype bonuses, so this hero gets no critical chance or
// penetration. Its period of 15 ticks is the shortest in this list: 34 damage every 15 ticks is
// about 2.27 a tick, against 2.22 for Agulha's 40 every 18.
HeroDef Repetidor() {
    return HeroDef({
        .Id = "repetidor", .Name = "Repetidor, Metralhador", .Subtype = "sustento",
        .Corp = Corp::Kessler, .Role = HeroRole::Bot, .DmgType = DamageType::Kinetic,
        .Hp = 560, .Dmg = 34, .AtkPeriod = 15, .rangeTenths = 50, .speedTenths = 28,
        .Armor = 12, .Mr = 10, .Carga = 240, .LifestealPct = 10,
    }, {
        Execucao({.name = "Fúria de Cadência", .cooldown = 900, .range = 50, .cost = 90,
                  .power = 80}),
        Tiro({.name = "Tiro Perfurante", .cooldown = 130, .range = 50, .cost = 45, .power = 55}),
        ControleSimples(CrowdControl::Slow,
                        {.name = "Rajada Curta", .cooldown = 270, .range = 50, .cost = 45,
                         .power = 20, .duration = 90}),
    });
}

// The first two abilities go through Cast, so their damage stands in the effects and not in the
// row's power, which Cast would ignore.
HeroDef Corrosao() {
    return HeroDef({
        .Id = "corrosao", .Name = "Corrosão, Química de Campo", .Subtype = "utilidade",
        .Corp = Corp::Meridiano, .Role = HeroRole::Bot, .DmgType = DamageType::Energy,
        .Hp = 560, .Dmg = 42, .AtkPeriod = 18, .rangeTenths = 52, .speedTenths = 29,
        .Armor = 14, .Mr = 12, .Carga = 260,
    }, {
        Cast(AreaAtEnemy, {.name = "Névoa Ácida", .cooldown = 900, .range = 70, .radius = 40,
             .cost = 100},
             {Effect::Dano(70), Effect::Continuo(12, 150, 30, DamageType::True),
              Effect::CortaCura(40, 150), Effect::Atributo(StatKind::Armor, -18, 150)}),
        Cast(AreaAtEnemy, {.name = "Clarão Químico", .cooldown = 420, .range = 52, .radius = 30,
             .cost = 60},
             {Effect::Controle(CrowdControl::Blind, 90), Effect::Dano(30)}),
        ControleSimples(CrowdControl::Root,
                        {.name = "Rede Adesiva", .cooldown = 240, .range = 52, .cost = 45,
                         .power = 15, .duration = 75}),
    });
}

// The kit works as a pair: Perfurar lays the marks and Fim de Linha deals damage by them, so
// changing one affects the other. With cooldowns of 150 and 900 ticks, Perfurar can come up about
// six times between two uses of Fim de Linha. Two rows name their intent, which keeps it from
// being deduced from the effects.
HeroDef Broca() {
    return HeroDef({
        .Id = "broca", .Name = "Broca, Perfuradora de Casco", .Subtype = "antitanque",
        .Corp = Corp::Kessler, .Role = HeroRole::Bot, .DmgType = DamageType::Kinetic,
        .Hp = 540, .Dmg = 36, .AtkPeriod = 16, .rangeTenths = 50, .speedTenths = 28,
        .Armor = 12, .Mr = 10, .Carga = 260,
    }, {
        Cast(Enemy, {.name = "Fim de Linha", .cooldown = 900, .range = 50, .cost = 90,
             .intent = Executar},
             {Effect::DanoPorMarca(50, 55, DamageType::True),
              Effect::Atributo(StatKind::Armor, -25, 180)}),
        Cast(Enemy, {.name = "Perfurar", .cooldown = 150, .range = 50, .cost = 40},
             {Effect::Dano(45), Effect::Marcar(1, 300, 4)}),
        Cast(Self, {.name = "Passo Curto", .cooldown = 330, .range = 3, .cost = 45,
             .intent = Fugir},
             {Effect::Acelerar(50, 75)}),
    });
}

// "móvel" earns no subtype bonus, so CritChancePct and with it CritDamagePct are zero in the
// definition. The critical chance that Reposição grants does not change that CritDamagePct, which
// is derived once, at construction.
HeroDef Lasca() {
    return HeroDef({
        .Id = "lasca", .Name = "Lasca, Franco-atiradora de Assalto", .Subtype = "móvel",
        .Corp = Corp::Helion, .Role = HeroRole::Bot, .DmgType = DamageType::Energy,
        .Hp = 560, .Dmg = 38, .AtkPeriod = 17, .rangeTenths = 42, .speedTenths = 30,
        .Armor = 14, .Mr = 12, .Carga = 260, .LifestealPct = 8,
    }, {
        Cast(Enemy, {.name = "Reposição", .cooldown = 840, .range = 45, .cost = 90,
             .intent = Perseguir},
             {Effect::Avanco(), Effect::Dano(90), Effect::Atributo(StatKind::AttackSpeed, 10, 300),
              Effect::Atributo(StatKind::CritChance, 20, 300)}),
        Tiro({.name = "Tiro Curto", .cooldown = 140, .range = 42, .cost = 40, .power = 55}),
        Cast(Self, {.name = "Rolamento", .cooldown = 300, .range = 3, .cost = 45, .intent = Fugir},
             {Effect::Acelerar(60, 60), Effect::Escudo(60, 60)}),
    });
}
// clang-format on

}  // namespace

// Agulha must stay first to remain the role's default. Every hero here must also carry
// HeroRole::Bot, since the roster finds a role's heroes by that field and needs them side by side.
std::vector<HeroDef> BotHeroes() {
    return {Agulha(), Repetidor(), Corrosao(), Broca(), Lasca()};
}

}  // namespace kvr::content
