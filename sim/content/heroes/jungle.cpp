/*
 * Builds the jungle role's hero definitions as plain data, with no parameters and no stored state.
 * Each function in the unnamed namespace returns one HeroDef made from two braced groups: the
 * hero's own stats, then three abilities. An ability comes either from Cast, which takes a target
 * shape, a spec and an explicit effect list, or from a ready-made builder such as Area or
 * Investida, which is tuned through the spec alone. JungleHeroes gathers the results and is the
 * sole way out of the file, so a hero left off its list can't be reached.
 */
#include "sim/content/heroes/ability_builders.h"
#include "sim/content/heroes/role_tables.h"

namespace kvr::content {
namespace {

using enum AbilityIntent;
using enum TargetShape;

// clang-format off
HeroDef Estilete() {
    // The kit hangs together through marks: Aproximação and Coronhada both add Marcar(1, 240, 3),
    // and Golpe de Misericórdia draws on them with DanoPorMarca(80, 45). The two Marcar calls are
    // separate literals, so change both or the abilities will feed the finisher differently. The
    // specs use designated initializers, which C++ accepts in declaration order only; a new field
    // can't be slotted in just anywhere.
    return HeroDef({
        .Id = "estilete", .Name = "Estilete, Infiltrador", .Subtype = "explosão",
        .Corp = Corp::Kessler, .Role = HeroRole::Jungle, .DmgType = DamageType::Kinetic,
        .Hp = 640, .Dmg = 48, .AtkPeriod = 22, .rangeTenths = 16, .speedTenths = 33,
        .Armor = 22, .Mr = 15, .Carga = 300,
    }, {
        Cast(Enemy, {.name = "Golpe de Misericórdia", .cooldown = 960, .range = 60, .cost = 90},
             {Effect::DanoPorMarca(80, 45), Effect::Execucao(30), Effect::ResetarRecargas()}),
        Cast(Enemy, {.name = "Aproximação", .cooldown = 270, .range = 70, .cost = 45},
             {Effect::Avanco(), Effect::Dano(45), Effect::Marcar(1, 240, 3)}),
        Cast(EnemyHero, {.name = "Coronhada", .cooldown = 420, .range = 30, .cost = 60},
             {Effect::Controle(CrowdControl::Stun, 45), Effect::Dano(30),
              Effect::Marcar(1, 240, 3)}),
    });
}

// Metabolizar uses the free function Execucao, which returns a whole ability from one spec. That
// is not Effect::Execucao, which is one entry in a Cast effect list, so the two can't be swapped
// for each other.
HeroDef Enxerto() {
    return HeroDef({
        .Id = "enxerto", .Name = "Enxerto, Operador Aumentado", .Subtype = "sustento",
        .Corp = Corp::Meridiano, .Role = HeroRole::Jungle, .DmgType = DamageType::Kinetic,
        .Hp = 760, .Dmg = 44, .AtkPeriod = 22, .rangeTenths = 16, .speedTenths = 32,
        .Armor = 25, .Mr = 18, .Carga = 300, .LifestealPct = 14,
    }, {
        Execucao({.name = "Metabolizar", .cooldown = 900, .range = 50, .cost = 90, .power = 100}),
        Investida({.name = "Arranque", .cooldown = 270, .range = 70, .cost = 45, .power = 40}),
        ControleSimples(CrowdControl::Slow,
                        {.name = "Espasmo", .cooldown = 300, .range = 40, .cost = 50, .power = 20,
                         .duration = 90}),
    });
}

// Enxame lists Invocar(260, 26, 600) twice on purpose of count: each entry is its own effect, so
// dropping one as a duplicate halves the swarm. To retune it, edit both entries. Mina de
// Proximidade is the one ability here that sets .charges.
HeroDef Pastor() {
    return HeroDef({
        .Id = "pastor", .Name = "Pastor, Controlador de Drones", .Subtype = "controle",
        .Corp = Corp::Orfico, .Role = HeroRole::Jungle, .DmgType = DamageType::Energy,
        .Hp = 700, .Dmg = 42, .AtkPeriod = 22, .rangeTenths = 16, .speedTenths = 32,
        .Armor = 24, .Mr = 18, .Carga = 300,
    }, {
        Cast(Self, {.name = "Enxame", .cooldown = 1020, .range = 10, .cost = 100},
             {Effect::Invocar(260, 26, 600), Effect::Invocar(260, 26, 600)}),
        Cast(AreaAtEnemy, {.name = "Mina de Proximidade", .cooldown = 420, .range = 60,
             .radius = 30, .cost = 60, .charges = 2},
             {Effect::Controle(CrowdControl::Root, 60), Effect::Dano(45)}),
        Investida({.name = "Impulso", .cooldown = 270, .range = 70, .cost = 45, .power = 45}),
    });
}

// Cerco is cast on EnemyHero, a narrower shape than the Enemy used by Estilete's approach, so
// widening it changes which targets qualify and not just how strong it is. Tornozeleira has no
// effect list; its slow is set by .power and .duration.
HeroDef Alcateia() {
    return HeroDef({
        .Id = "alcateia", .Name = "Alcateia, Batedora de Perímetro", .Subtype = "ganker",
        .Corp = Corp::Vantor, .Role = HeroRole::Jungle, .DmgType = DamageType::Kinetic,
        .Hp = 680, .Dmg = 46, .AtkPeriod = 22, .rangeTenths = 16, .speedTenths = 34,
        .Armor = 24, .Mr = 18, .Carga = 300,
    }, {
        Cast(EnemyHero, {.name = "Cerco", .cooldown = 900, .range = 55, .cost = 90,
             .intent = Iniciar},
             {Effect::Avanco(), Effect::Controle(CrowdControl::Stun, 60), Effect::Dano(80),
              Effect::Revelar(150)}),
        Cast(Self, {.name = "Faro", .cooldown = 300, .range = 10, .cost = 40, .intent = Perseguir},
             {Effect::Acelerar(45, 150)}),
        ControleSimples(CrowdControl::Slow,
                        {.name = "Tornozeleira", .cooldown = 240, .range = 40, .cost = 45,
                         .power = 30, .duration = 90}),
    });
}

// The three effects of Turno Dobrado carry the same 420, which keeps the boost one window. Change
// them together, or part of it will outlast the rest. Rendimento mixes a Cura without a duration
// and an armor bonus that has one, 180.
HeroDef Moenda() {
    return HeroDef({
        .Id = "moenda", .Name = "Moenda, Operadora de Extração", .Subtype = "farmador",
        .Corp = Corp::Vantor, .Role = HeroRole::Jungle, .DmgType = DamageType::Kinetic,
        .Hp = 720, .Dmg = 40, .AtkPeriod = 20, .rangeTenths = 16, .speedTenths = 31,
        .Armor = 26, .Mr = 20, .Carga = 300, .LifestealPct = 12,
    }, {
        Cast(Self, {.name = "Turno Dobrado", .cooldown = 1020, .range = 10, .cost = 100,
             .intent = Perseguir},
             {Effect::Atributo(StatKind::AttackSpeed, 14, 420),
              Effect::Atributo(StatKind::Damage, 55, 420), Effect::Acelerar(25, 420)}),
        Area({.name = "Trituração", .cooldown = 180, .range = 25, .radius = 28, .cost = 40,
              .power = 55}),
        Cast(Self, {.name = "Rendimento", .cooldown = 480, .range = 3, .cost = 55,
             .intent = Sustentar},
             {Effect::Cura(140), Effect::Atributo(StatKind::Armor, 20, 180)}),
    });
}

// Alarme passes no .power, as ProvocarArea is given only reach, cost and .duration here. In Casco
// de Turno the shield and the armor bonus share 180, so lengthening one alone splits the defence
// into two stages.
HeroDef Bastiao() {
    return HeroDef({
        .Id = "bastiao", .Name = "Bastião, Unidade de Choque", .Subtype = "tanque",
        .Corp = Corp::Vantor, .Role = HeroRole::Jungle, .DmgType = DamageType::Kinetic,
        .Hp = 920, .Dmg = 42, .AtkPeriod = 26, .rangeTenths = 16, .speedTenths = 30,
        .Armor = 36, .Mr = 34, .Carga = 320,
    }, {
        Cast(EnemyHero, {.name = "Investida Pesada", .cooldown = 960, .range = 60, .cost = 95,
             .intent = Iniciar},
             {Effect::Avanco(), Effect::Controle(CrowdControl::Stun, 60), Effect::Dano(60),
              Effect::Puxar(20)}),
        ProvocarArea({.name = "Alarme", .cooldown = 780, .range = 45, .radius = 40, .cost = 75,
                      .duration = 60}),
        Cast(Self, {.name = "Casco de Turno", .cooldown = 330, .range = 3, .cost = 55,
             .intent = Sustentar},
             {Effect::Escudo(160, 180), Effect::Atributo(StatKind::Armor, 25, 180)}),
    });
}

// ChaoNegado takes its damage type as an argument and repeats the Energy of .DmgType above. The
// two are independent, so turning this hero Kinetic means editing both places.
HeroDef Ancora() {
    return HeroDef({
        .Id = "ancora", .Name = "Âncora, Fiscal de Poço", .Subtype = "objetivo",
        .Corp = Corp::Helion, .Role = HeroRole::Jungle, .DmgType = DamageType::Energy,
        .Hp = 760, .Dmg = 42, .AtkPeriod = 22, .rangeTenths = 16, .speedTenths = 30,
        .Armor = 28, .Mr = 24, .Carga = 320,
    }, {
        ChaoNegado(DamageType::Energy,
                   {.name = "Interdição", .cooldown = 1020, .range = 45, .radius = 34, .cost = 105,
                    .power = 24, .duration = 270}),
        Cast(AreaAtEnemy, {.name = "Lacre", .cooldown = 330, .range = 45, .radius = 28, .cost = 60,
             .intent = Negar},
             {Effect::Dano(55), Effect::CortaCura(50, 180), Effect::Lentidao(40, 90)}),
        ControleSimples(CrowdControl::Root,
                        {.name = "Grade", .cooldown = 300, .range = 45, .cost = 50, .power = 25,
                         .duration = 75}),
    });
}

// Sabotagem weakens its target through a negative amount, Atributo(StatKind::Damage, -35, 180);
// losing the sign would strengthen the enemy instead. Rota Fantasma pairs the AllEnemyHeroes shape
// with a range of 999, far beyond the next longest range in this file, 70.
HeroDef Vazamento() {
    return HeroDef({
        .Id = "vazamento", .Name = "Vazamento, Corsário de Setor", .Subtype = "invasor",
        .Corp = Corp::Orfico, .Role = HeroRole::Jungle, .DmgType = DamageType::Energy,
        .Hp = 660, .Dmg = 48, .AtkPeriod = 22, .rangeTenths = 16, .speedTenths = 33,
        .Armor = 22, .Mr = 18, .Carga = 320,
    }, {
        Cast(AllEnemyHeroes, {.name = "Rota Fantasma", .cooldown = 1080, .range = 999, .cost = 110,
             .intent = Visao},
             {Effect::Revelar(180), Effect::MarcarChao(120, 36, 20)}),
        Cast(Enemy, {.name = "Desvio", .cooldown = 270, .range = 65, .cost = 45,
             .intent = Perseguir},
             {Effect::Avanco(), Effect::Dano(50), Effect::Acelerar(40, 90),
              Effect::TornarInvisivel(60)}),
        Cast(EnemyHero, {.name = "Sabotagem", .cooldown = 360, .range = 45, .cost = 55,
             .intent = Desengajar},
             {Effect::Dano(35), Effect::Atributo(StatKind::Damage, -35, 180),
              Effect::Lentidao(35, 90)}),
    });
}
// clang-format on

}  // namespace

// Position matters: Estilete is the role's default because it stands first, and moving any entry
// changes the order the draws see. Each call builds the eight definitions again and returns a
// vector the caller owns, so edits to one result don't reach the next.
std::vector<HeroDef> JungleHeroes() {
    return {Estilete(), Enxerto(), Pastor(), Alcateia(),
            Moenda(),   Bastiao(), Ancora(), Vazamento()};
}

}  // namespace kvr::content
