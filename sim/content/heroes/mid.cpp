/*
 * Supplies the eight mid heroes as freshly built values. Every hero function is private to this
 * file and pairs a stat block with three abilities, the first of which has the longest cooldown of
 * its kit. Abilities with a common pattern go through builders such as Tiro, Area and
 * ControleSimples, while mixed ones spell out their effects through Cast. MidHeroes calls all of
 * them and fixes their order; nothing is cached or shared between calls.
 */
#include "sim/content/heroes/ability_builders.h"
#include "sim/content/heroes/role_tables.h"

namespace kvr::content {
namespace {

using enum AbilityIntent;
using enum TargetShape;

// clang-format off
HeroDef Estilhaco() {
    // All three abilities come from builders, so .power is the only strength value to tune and
    // there is no effect list to keep in step. The two Area specs must both give a .radius, while
    // the Tiro spec has none.
    return HeroDef({
        .Id = "estilhaco", .Name = "Estilhaço, Artilheira de Plasma", .Subtype = "explosão",
        .Corp = Corp::Helion, .Role = HeroRole::Mid, .DmgType = DamageType::Energy,
        .Hp = 560, .Dmg = 58, .AtkPeriod = 30, .rangeTenths = 52, .speedTenths = 30,
        .Armor = 12, .Mr = 10, .Carga = 420,
    }, {
        Area({.name = "Detonação", .cooldown = 1050, .range = 80, .radius = 45, .cost = 120,
              .power = 160}),
        Tiro({.name = "Descarga", .cooldown = 120, .range = 60, .cost = 55, .power = 85}),
        Area({.name = "Estouro", .cooldown = 330, .range = 60, .radius = 35, .cost = 90,
              .power = 70}),
    });
}

// Varredura Preditiva reaches across the map by shape, AllEnemyHeroes, along with a range of 999.
// Its spec gives no .radius or .power: the numbers for the marked ground sit inside
// MarcarChao(180, 30, 22), so that is the place to tune it. Its .intent is left out and so takes
// the default of the spec type.
HeroDef Defasagem() {
    return HeroDef({
        .Id = "defasagem", .Name = "Defasagem, Analista de Sinal", .Subtype = "controle",
        .Corp = Corp::Orfico, .Role = HeroRole::Mid, .DmgType = DamageType::Energy,
        .Hp = 580, .Dmg = 48, .AtkPeriod = 30, .rangeTenths = 50, .speedTenths = 30,
        .Armor = 14, .Mr = 12, .Carga = 420,
    }, {
        Cast(AllEnemyHeroes, {.name = "Varredura Preditiva", .cooldown = 1080, .range = 999,
             .cost = 130},
             {Effect::Revelar(120), Effect::MarcarChao(180, 30, 22)}),
        Area({.name = "Estouro de Dados", .cooldown = 300, .range = 60, .radius = 35, .cost = 80,
              .power = 60}),
        ControleSimples(CrowdControl::Root,
                        {.name = "Trava de Rede", .cooldown = 240, .range = 60, .cost = 50,
                         .power = 25, .duration = 90}),
    });
}

// Canhão de Trilho goes through TiroEmLinha, and its spec is the only one here with a .speed. Tiro
// Pesado uses the plain Tiro builder without it. Moving an ability from one builder to the other
// therefore means revisiting that field as well as .power.
HeroDef Risco() {
    return HeroDef({
        .Id = "risco", .Name = "Risco, Atiradora de Trilho", .Subtype = "perfuração",
        .Corp = Corp::Kessler, .Role = HeroRole::Mid, .DmgType = DamageType::Kinetic,
        .Hp = 620, .Dmg = 62, .AtkPeriod = 32, .rangeTenths = 56, .speedTenths = 29,
        .Armor = 12, .Mr = 10, .Carga = 400,
    }, {
        TiroEmLinha({.name = "Canhão de Trilho", .cooldown = 900, .range = 90, .cost = 110,
                     .power = 220, .speed = 55}),
        Tiro({.name = "Tiro Pesado", .cooldown = 110, .range = 60, .cost = 50, .power = 80}),
        ControleSimples(CrowdControl::Root,
                        {.name = "Estilhaço nos Pés", .cooldown = 240, .range = 60, .cost = 45,
                         .power = 20, .duration = 75}),
    });
}

// Fusão joins two intents with a bitwise or, Iniciar | Sustentar, so it counts as both an opener
// and a way to hold on; replacing the expression with one value drops the other role. The
// continuous damage, the armor bonus and the isolation bonus all carry 240 and should move
// together. Continuo names Energy outright, so it won't follow a change to .DmgType.
HeroDef Reator() {
    return HeroDef({
        .Id = "reator", .Name = "Reator, Operador de Núcleo", .Subtype = "battle mage",
        .Corp = Corp::Helion, .Role = HeroRole::Mid, .DmgType = DamageType::Energy,
        .Hp = 640, .Dmg = 52, .AtkPeriod = 30, .rangeTenths = 34, .speedTenths = 29,
        .Armor = 20, .Mr = 16, .Carga = 420,
    }, {
        Cast(SelfArea, {.name = "Fusão", .cooldown = 1020, .range = 35, .radius = 35, .cost = 110,
             .intent = Iniciar | Sustentar},
             {Effect::Dano(70), Effect::Continuo(14, 240, 30, DamageType::Energy),
              Effect::Atributo(StatKind::Armor, 25, 240),
              Effect::Atributo(StatKind::Isolation, 25, 240)}),
        Area({.name = "Descarga Curta", .cooldown = 210, .range = 35, .radius = 28, .cost = 60,
              .power = 55}),
        Cast(Self, {.name = "Purga Térmica", .cooldown = 420, .range = 3, .cost = 60,
             .intent = Fugir},
             {Effect::Purificar(), Effect::Acelerar(35, 90)}),
    });
}

// Apagão depends on Interferência, the only ability in this kit that applies marks. Removing its
// Marcar(1, 240, 3) would leave DanoPorMarca(130, 50) with nothing from this hero to count. The
// setup is an area cast while the finisher takes a single EnemyHero, so marks may land on targets
// that Apagão can't choose.
HeroDef Vazio() {
    return HeroDef({
        .Id = "vazio", .Name = "Vazio, Infiltrador de Rede", .Subtype = "assassino",
        .Corp = Corp::Orfico, .Role = HeroRole::Mid, .DmgType = DamageType::Energy,
        .Hp = 700, .Dmg = 62, .AtkPeriod = 28, .rangeTenths = 20, .speedTenths = 32,
        .Armor = 16, .Mr = 14, .Carga = 400,
    }, {
        Cast(EnemyHero, {.name = "Apagão", .cooldown = 900, .range = 45, .cost = 90,
             .intent = Executar},
             {Effect::Avanco(), Effect::DanoPorMarca(130, 50), Effect::Execucao(35)}),
        Cast(AreaAtEnemy, {.name = "Interferência", .cooldown = 240, .range = 50, .radius = 25,
             .cost = 50, .intent = LimparOnda},
             {Effect::Dano(60), Effect::Marcar(1, 240, 3)}),
        Cast(Self, {.name = "Fuga de Sinal", .cooldown = 390, .range = 3, .cost = 45,
             .intent = Fugir},
             {Effect::Acelerar(70, 90), Effect::AtravesseTerreno(45)}),
    });
}

// The boosts in Ordem de Serviço don't share one length: damage and attack speed carry 360, while
// Acelerar carries 180, half of that. Treat the shorter speed burst as a separate value when
// retuning. The shape is AlliesAround here but Ally in Recalibrar, which helps one target.
HeroDef Pauta() {
    return HeroDef({
        .Id = "pauta", .Name = "Pauta, Coordenadora de Turno", .Subtype = "facilitador",
        .Corp = Corp::Orfico, .Role = HeroRole::Mid, .DmgType = DamageType::Energy,
        .Hp = 600, .Dmg = 40, .AtkPeriod = 30, .rangeTenths = 46, .speedTenths = 30,
        .Armor = 18, .Mr = 18, .Carga = 440,
    }, {
        Cast(AlliesAround, {.name = "Ordem de Serviço", .cooldown = 1140, .range = 55, .cost = 120,
             .intent = Iniciar},
             {Effect::Atributo(StatKind::Damage, 45, 360),
              Effect::Atributo(StatKind::AttackSpeed, 8, 360), Effect::Acelerar(30, 180)}),
        Cast(Ally, {.name = "Recalibrar", .cooldown = 300, .range = 50, .cost = 60,
             .intent = Proteger},
             {Effect::Escudo(100, 180), Effect::Purificar()}),
        ControleSimples(CrowdControl::Silence,
                        {.name = "Trava de Foco", .cooldown = 420, .range = 50, .cost = 60,
                         .power = 30, .duration = 60}),
    });
}

// Two abilities look alike but are tuned in different places. Vazamento, built by ChaoNegado, is
// set by .power and .duration in its spec, while Comporta is a Cast whose damage and slow live in
// the effect list. The Energy argument to ChaoNegado is written separately from .DmgType and must
// be changed with it.
HeroDef Represa() {
    return HeroDef({
        .Id = "represa", .Name = "Represa, Engenheira de Contenção", .Subtype = "território",
        .Corp = Corp::Helion, .Role = HeroRole::Mid, .DmgType = DamageType::Energy,
        .Hp = 600, .Dmg = 46, .AtkPeriod = 30, .rangeTenths = 50, .speedTenths = 29,
        .Armor = 16, .Mr = 14, .Carga = 440,
    }, {
        ChaoNegado(DamageType::Energy,
                   {.name = "Vazamento", .cooldown = 1020, .range = 70, .radius = 36, .cost = 115,
                    .power = 22, .duration = 300}),
        Cast(AreaAtEnemy, {.name = "Comporta", .cooldown = 330, .range = 60, .radius = 30,
             .cost = 70, .intent = Negar},
             {Effect::Dano(50), Effect::Lentidao(45, 120)}),
        ControleSimples(CrowdControl::Root,
                        {.name = "Amarra", .cooldown = 270, .range = 60, .cost = 55, .power = 25,
                         .duration = 75}),
    });
}

// Bombardeio has no Dano entry; its whole effect is MarcarChao(190, 36, 30). The last 30 and the
// .radius of 30 are separate literals, so changing one leaves the other behind. Tiro de Ajuste
// combines Assediar | Visao because it both deals damage and reveals.
HeroDef Obus() {
    return HeroDef({
        .Id = "obus", .Name = "Obus, Artilheira de Sítio", .Subtype = "artilharia",
        .Corp = Corp::Kessler, .Role = HeroRole::Mid, .DmgType = DamageType::Kinetic,
        .Hp = 560, .Dmg = 58, .AtkPeriod = 34, .rangeTenths = 62, .speedTenths = 28,
        .Armor = 12, .Mr = 12, .Carga = 420,
    }, {
        Cast(AreaAtEnemy, {.name = "Bombardeio", .cooldown = 1080, .range = 95, .radius = 30,
             .cost = 120, .intent = Assediar},
             {Effect::MarcarChao(190, 36, 30)}),
        Cast(AreaAtEnemy, {.name = "Tiro de Ajuste", .cooldown = 240, .range = 80, .radius = 22,
             .cost = 55, .intent = Assediar | Visao},
             {Effect::Dano(65), Effect::Revelar(90)}),
        Cast(Self, {.name = "Recuo de Bateria", .cooldown = 420, .range = 3, .cost = 50,
             .intent = Fugir},
             {Effect::Acelerar(45, 90), Effect::Escudo(70, 90)}),
    });
}
// clang-format on

}  // namespace

// Estilhaco is the role's default by being first, so put a new hero at the end unless that default
// is meant to change. The braces go through an initializer list, from which the vector copies its
// elements, so HeroDef has to stay copyable.
std::vector<HeroDef> MidHeroes() {
    return {Estilhaco(), Defasagem(), Risco(), Reator(), Vazio(), Pauta(), Represa(), Obus()};
}

}  // namespace kvr::content
