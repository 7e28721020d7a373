/*
 * Describes the top heroes, mostly close-range fighters and tanks, as self-contained values. Each
 * private function fills in the stats and three abilities, using a builder where one spec says
 * enough and Cast where several effects must travel together. Some kits have abilities that
 * prepare one another, so their effect lists should be read as a set. TopHeroes then puts the
 * finished definitions in order for the rest of the program.
 */
#include "sim/content/heroes/ability_builders.h"
#include "sim/content/heroes/role_tables.h"

namespace kvr::content {
namespace {

using enum AbilityIntent;
using enum TargetShape;

// clang-format off
HeroDef Brecha() {
    // AreaAtordoante needs both .power and .duration, since it covers damage and a stun in one
    // spec, while the plain Area below takes only .power. Ability names aren't unique: Avanço also
    // appears in Rebarba's kit with other numbers, so it won't do as a key.
    return HeroDef({
        .Id = "brecha", .Name = "Brecha, Capataz de Frente", .Subtype = "lutador",
        .Corp = Corp::Vantor, .Role = HeroRole::Top, .DmgType = DamageType::Kinetic,
        .Hp = 780, .Dmg = 46, .AtkPeriod = 24, .rangeTenths = 16, .speedTenths = 29,
        .Armor = 30, .Mr = 20, .Carga = 300,
    }, {
        AreaAtordoante({.name = "Carga de Demolição", .cooldown = 1050, .range = 50, .radius = 40,
                        .cost = 100, .power = 60, .duration = 60}),
        Investida({.name = "Avanço", .cooldown = 300, .range = 70, .cost = 45, .power = 40}),
        Area({.name = "Giro de Broca", .cooldown = 210, .range = 25, .radius = 30, .cost = 40,
              .power = 55}),
    });
}

// Corte Profundo puts its direct damage ahead of Execucao, as the other lists with both do. Its
// Continuo call passes a fifth argument, 60, that the other calls leave to the default, so copying
// a shorter call over it would lose that setting.
HeroDef Rebarba() {
    return HeroDef({
        .Id = "rebarba", .Name = "Rebarba, Serrador", .Subtype = "sustento",
        .Corp = Corp::Vantor, .Role = HeroRole::Top, .DmgType = DamageType::Kinetic,
        .Hp = 720, .Dmg = 52, .AtkPeriod = 22, .rangeTenths = 16, .speedTenths = 31,
        .Armor = 22, .Mr = 15, .Carga = 280, .LifestealPct = 12,
    }, {
        Cast(Enemy, {.name = "Corte Profundo", .cooldown = 960, .range = 60, .cost = 90},
             {Effect::Dano(110), Effect::Execucao(30),
              Effect::Continuo(14, 150, 30, DamageType::Kinetic, 60)}),
        Investida({.name = "Avanço", .cooldown = 270, .range = 70, .cost = 45, .power = 45}),
        Area({.name = "Giro de Serra", .cooldown = 210, .range = 25, .radius = 30, .cost = 40,
              .power = 50}),
    });
}

// Three builders, three ways of tuning: ChaoNegado takes a damage type plus .power and .duration,
// ProvocarArea takes .duration without .power, and ControleSimples takes the kind of control
// first. The Energy given to ChaoNegado doesn't follow .DmgType.
HeroDef Fornalha() {
    return HeroDef({
        .Id = "fornalha", .Name = "Fornalha, Operadora de Alto-Forno", .Subtype = "tanque-provoque",
        .Corp = Corp::Helion, .Role = HeroRole::Top, .DmgType = DamageType::Energy,
        .Hp = 850, .Dmg = 35, .AtkPeriod = 26, .rangeTenths = 16, .speedTenths = 28,
        .Armor = 40, .Mr = 30, .Carga = 320,
    }, {
        ChaoNegado(DamageType::Energy,
                   {.name = "Escória Incandescente", .cooldown = 1020, .range = 50, .radius = 32,
                    .cost = 110, .power = 22, .duration = 240}),
        ProvocarArea({.name = "Sirene de Contenção", .cooldown = 900, .range = 45, .radius = 45,
                      .cost = 80, .duration = 75}),
        ControleSimples(CrowdControl::Slow,
                        {.name = "Grampo Térmico", .cooldown = 300, .range = 45, .cost = 45,
                         .power = 20, .duration = 90}),
    });
}

// Encalço is the kit's only source of marks, and Sentença turns them into damage through
// DanoPorMarca(70, 55, DamageType::True). The explicit type matters: the hero is Kinetic, and
// without that argument the finisher would fall back to the default type. Sentença reaches only 30
// against Encalço's 60, so the dash is also what brings the finisher into range.
HeroDef Talho() {
    return HeroDef({
        .Id = "talho", .Name = "Talho, Duelista de Turno", .Subtype = "duelista",
        .Corp = Corp::Kessler, .Role = HeroRole::Top, .DmgType = DamageType::Kinetic,
        .Hp = 740, .Dmg = 50, .AtkPeriod = 21, .rangeTenths = 16, .speedTenths = 30,
        .Armor = 26, .Mr = 18, .Carga = 300, .LifestealPct = 8,
    }, {
        Cast(Enemy, {.name = "Sentença", .cooldown = 900, .range = 30, .cost = 90,
             .intent = Executar},
             {Effect::DanoPorMarca(70, 55, DamageType::True), Effect::Execucao(25)}),
        Cast(Enemy, {.name = "Encalço", .cooldown = 240, .range = 60, .cost = 45,
             .intent = Perseguir},
             {Effect::Avanco(), Effect::Dano(40), Effect::Marcar(1, 300, 3),
              Effect::Acelerar(30, 90)}),
        Cast(Self, {.name = "Aparo", .cooldown = 330, .range = 3, .cost = 55, .intent = Sustentar},
             {Effect::Escudo(120, 120), Effect::Atributo(StatKind::Armor, 25, 120)}),
    });
}

// Peso Morto carries the slow in two entries, Controle(CrowdControl::Slow, 120) and Lentidao(55,
// 120). Only the second has a strength, and both hold 120, so change the lengths as a pair. The
// damage bonus in the same list carries 300 and outlasts them.
HeroDef Bigorna() {
    return HeroDef({
        .Id = "bigorna", .Name = "Bigorna, Britadeira de Frente", .Subtype = "juggernaut",
        .Corp = Corp::Vantor, .Role = HeroRole::Top, .DmgType = DamageType::Kinetic,
        .Hp = 880, .Dmg = 54, .AtkPeriod = 26, .rangeTenths = 16, .speedTenths = 26,
        .Armor = 34, .Mr = 24, .Carga = 300, .LifestealPct = 10,
    }, {
        Cast(SelfArea, {.name = "Peso Morto", .cooldown = 1020, .range = 40, .radius = 40,
             .cost = 110, .intent = Iniciar},
             {Effect::Dano(90), Effect::Controle(CrowdControl::Slow, 120),
              Effect::Lentidao(55, 120), Effect::Atributo(StatKind::Damage, 40, 300)}),
        Cast(EnemyHero, {.name = "Arrasto", .cooldown = 300, .range = 45, .cost = 50,
             .intent = Iniciar},
             {Effect::Puxar(25), Effect::Dano(45)}),
        Area({.name = "Marreta", .cooldown = 210, .range = 25, .radius = 30, .cost = 40,
              .power = 60}),
    });
}

// Contenção Total is both Proteger and Interromper, joined by a bitwise or, as its push and stun
// can shield allies or break an enemy action. Cobertura is the only ally-targeted ability in this
// file, so changing its shape to Self would take away this hero's way to help others.
HeroDef Anteparo() {
    return HeroDef({
        .Id = "anteparo", .Name = "Anteparo, Escudeiro de Turno", .Subtype = "guardião",
        .Corp = Corp::Vantor, .Role = HeroRole::Top, .DmgType = DamageType::Kinetic,
        .Hp = 960, .Dmg = 38, .AtkPeriod = 32, .rangeTenths = 20, .speedTenths = 27,
        .Armor = 42, .Mr = 34, .Carga = 340,
    }, {
        Cast(SelfArea, {.name = "Contenção Total", .cooldown = 1080, .range = 45, .radius = 45,
             .cost = 110, .intent = Proteger | Interromper},
             {Effect::Empurrar(45), Effect::Controle(CrowdControl::Stun, 45), Effect::Dano(40)}),
        Cast(Ally, {.name = "Cobertura", .cooldown = 300, .range = 55, .cost = 60,
             .intent = Proteger},
             {Effect::Escudo(140, 240), Effect::Acelerar(25, 90)}),
        ControleSimples(CrowdControl::Root,
                        {.name = "Gancho de Aço", .cooldown = 270, .range = 45, .cost = 50,
                         .power = 20, .duration = 75}),
    });
}

// Dissolução strips defences with negative amounts, -30 to Armor and -30 to Isolation; a positive
// sign would harden the target. Both reductions and the continuous damage carry 180 and belong
// together. Continuo and the Dano in Corrosivo name DamageType::True, so they don't follow the
// hero's Energy type, while the plain Dano(60) leaves the type unstated.
HeroDef Acido() {
    return HeroDef({
        .Id = "acido", .Name = "Ácido, Desmancha-Casco", .Subtype = "antitanque",
        .Corp = Corp::Meridiano, .Role = HeroRole::Top, .DmgType = DamageType::Energy,
        .Hp = 700, .Dmg = 44, .AtkPeriod = 20, .rangeTenths = 16, .speedTenths = 29,
        .Armor = 24, .Mr = 20, .Carga = 320,
    }, {
        Cast(Enemy, {.name = "Dissolução", .cooldown = 960, .range = 35, .cost = 95,
             .intent = Assediar},
             {Effect::Dano(60), Effect::Continuo(20, 180, 30, DamageType::True),
              Effect::Atributo(StatKind::Armor, -30, 180),
              Effect::Atributo(StatKind::Isolation, -30, 180), Effect::DanoPorVidaMaxima(4)}),
        Cast(Enemy, {.name = "Corrosivo", .cooldown = 180, .range = 35, .cost = 35},
             {Effect::Dano(35, DamageType::True), Effect::Marcar(1, 240, 4)}),
        ControleSimples(CrowdControl::Blind,
                        {.name = "Vapor", .cooldown = 420, .range = 35, .cost = 55, .power = 20,
                         .duration = 60}),
    });
}

// Turno Extra holds two equal Invocar entries, one per summon, so both need editing to keep the
// pair alike. The attack speed bonus shares their 720. The intent Estrutura sets this ability
// apart from the Self casts meant for escape, such as Recuo Calculado, which uses Fugir.
HeroDef Cupim() {
    return HeroDef({
        .Id = "cupim", .Name = "Cupim, Capataz de Demolição", .Subtype = "estrutura",
        .Corp = Corp::Vantor, .Role = HeroRole::Top, .DmgType = DamageType::Kinetic,
        .Hp = 780, .Dmg = 48, .AtkPeriod = 23, .rangeTenths = 16, .speedTenths = 30,
        .Armor = 28, .Mr = 20, .Carga = 300,
    }, {
        Cast(Self, {.name = "Turno Extra", .cooldown = 1020, .range = 10, .cost = 100,
             .intent = Estrutura},
             {Effect::Invocar(300, 34, 720), Effect::Invocar(300, 34, 720),
              Effect::Atributo(StatKind::AttackSpeed, 8, 720)}),
        Cast(Self, {.name = "Recuo Calculado", .cooldown = 360, .range = 10, .cost = 50,
             .intent = Fugir},
             {Effect::Acelerar(55, 120), Effect::Escudo(90, 120)}),
        Area({.name = "Britagem", .cooldown = 210, .range = 25, .radius = 30, .cost = 40,
              .power = 55}),
    });
}
// clang-format on

}  // namespace

// Brecha comes first and is the default for the role. Reordering this line is a change of
// behaviour, not of style, because the draws follow it. The functions have internal linkage, so
// another role's file may reuse a name, but only heroes listed here are returned.
std::vector<HeroDef> TopHeroes() {
    return {Brecha(), Rebarba(), Fornalha(), Talho(), Bigorna(), Anteparo(), Acido(), Cupim()};
}

}  // namespace kvr::content
