/*
 * Defines the support heroes, whose kits lean on allies: shields, heals, cleanses and stat boosts
 * sit beside a few control abilities. Each private function returns a complete HeroDef, and
 * SupportHeroes lists them in a set order. The target shape given to Cast decides who receives an
 * effect list, so the same kind of effect can serve one ally or the whole group. Keep .Role equal
 * to the list a hero is placed in, since each states the role separately.
 */
#include "sim/content/heroes/ability_builders.h"
#include "sim/content/heroes/role_tables.h"

namespace kvr::content {
namespace {

using enum AbilityIntent;
using enum TargetShape;

// clang-format off
HeroDef Sutura() {
    // This is the one hero here that sets .HealPower; the others leave the field out and get its
    // default. Protocolo de Resgate heals 140 across AlliesAround, whereas Estabilizador heals 70
    // on one Ally and also cleanses, so the stronger number belongs to the wider shape.
    return HeroDef({
        .Id = "sutura", .Name = "Sutura, Médica de Campo", .Subtype = "cura",
        .Corp = Corp::Meridiano, .Role = HeroRole::Support, .DmgType = DamageType::Energy,
        .Hp = 620, .Dmg = 20, .AtkPeriod = 30, .rangeTenths = 36, .speedTenths = 31,
        .Armor = 20, .Mr = 20, .Carga = 380, .HealPower = 45,
    }, {
        Cast(AlliesAround, {.name = "Protocolo de Resgate", .cooldown = 1200, .range = 60,
             .cost = 120},
             {Effect::Cura(140), Effect::Atributo(StatKind::AttackSpeed, 6, 300),
              Effect::Atributo(StatKind::Damage, 25, 300)}),
        Cast(Ally, {.name = "Estabilizador", .cooldown = 480, .range = 50, .cost = 80},
             {Effect::Purificar(), Effect::Cura(70)}),
        Cast(Ally, {.name = "Selante", .cooldown = 330, .range = 50, .cost = 65},
             {Effect::Escudo(90, 240), Effect::Acelerar(35, 120), Effect::SegundaVida(200)}),
    });
}

// Anteparo costs 200, more than twice the 90 of the kit's longest-cooldown ability. Its two
// effects are of different lengths: the shield carries 75 and the immunity 60, which leaves a
// short tail where only the shield remains.
HeroDef Baluarte() {
    return HeroDef({
        .Id = "baluarte", .Name = "Baluarte, Escolta Blindada", .Subtype = "tanque-provoque",
        .Corp = Corp::Vantor, .Role = HeroRole::Support, .DmgType = DamageType::Kinetic,
        .Hp = 1000, .Dmg = 33, .AtkPeriod = 34, .rangeTenths = 22, .speedTenths = 29,
        .Armor = 44, .Mr = 32, .Carga = 340,
    }, {
        ProvocarArea({.name = "Chamado de Contenção", .cooldown = 900, .range = 60, .radius = 60,
                      .cost = 90, .duration = 75}),
        Cast(Ally, {.name = "Anteparo", .cooldown = 300, .range = 50, .cost = 200},
             {Effect::Escudo(160, 75), Effect::TornarImune(60)}),
        Cast(EnemyHero, {.name = "Cabo de Aço", .cooldown = 240, .range = 40, .cost = 50},
             {Effect::Empurrar(45), Effect::Dano(30), Effect::Lentidao(40, 90)}),
    });
}

// Bloqueio Sanitário sets .minTargets to 2, the only spec here to do so, because its shape takes
// in every visible enemy and a lone target would be a poor use of a 1200 cooldown. Its silence
// carries 90 and its healing cut 240, so the second long outlasts the first.
HeroDef Quarentena() {
    return HeroDef({
        .Id = "quarentena", .Name = "Quarentena, Oficial de Contágio", .Subtype = "controle",
        .Corp = Corp::Meridiano, .Role = HeroRole::Support, .DmgType = DamageType::Energy,
        .Hp = 640, .Dmg = 28, .AtkPeriod = 30, .rangeTenths = 40, .speedTenths = 30,
        .Armor = 20, .Mr = 24, .Carga = 380,
    }, {
        Cast(AllVisibleEnemies, {.name = "Bloqueio Sanitário", .cooldown = 1200, .range = 999,
             .cost = 130, .minTargets = 2},
             {Effect::Dano(50), Effect::Controle(CrowdControl::Silence, 90),
              Effect::CortaCura(50, 240)}),
        EscudoAliado({.name = "Anteparo Estéril", .cooldown = 330, .range = 50, .cost = 60,
                      .power = 80, .duration = 240}),
        Cast(EnemyHero, {.name = "Coágulo", .cooldown = 240, .range = 50, .cost = 50},
             {Effect::Puxar(30), Effect::Controle(CrowdControl::Root, 60), Effect::Dano(25)}),
    });
}

// Abrir Caminho takes an EnemyHero and Sinal de Avanço takes AlliesAround, yet both have the
// intent Iniciar: one opens the fight, the other brings the group along. The speed and shield of
// Sinal de Avanço share 150, so keep them equal if the push is to end as one.
HeroDef Cunha() {
    return HeroDef({
        .Id = "cunha", .Name = "Cunha, Batedora de Escolta", .Subtype = "iniciador",
        .Corp = Corp::Vantor, .Role = HeroRole::Support, .DmgType = DamageType::Kinetic,
        .Hp = 880, .Dmg = 32, .AtkPeriod = 28, .rangeTenths = 18, .speedTenths = 30,
        .Armor = 36, .Mr = 30, .Carga = 340,
    }, {
        Cast(EnemyHero, {.name = "Abrir Caminho", .cooldown = 960, .range = 55, .cost = 95,
             .intent = Iniciar},
             {Effect::Avanco(), Effect::Controle(CrowdControl::Stun, 60), Effect::Dano(50),
              Effect::Puxar(25)}),
        Cast(AlliesAround, {.name = "Sinal de Avanço", .cooldown = 420, .range = 50, .cost = 60,
             .intent = Iniciar},
             {Effect::Acelerar(40, 150), Effect::Escudo(70, 150)}),
        ControleSimples(CrowdControl::Slow,
                        {.name = "Barra de Ferro", .cooldown = 270, .range = 40, .cost = 45,
                         .power = 20, .duration = 90}),
    });
}

// Rendimento Máximo gives one ally four boosts, each carrying 300; a fifth should use the same
// value to stay in the window. Ajuste Fino differs, with 180 for the shield and 90 for the speed.
HeroDef Regua() {
    return HeroDef({
        .Id = "regua", .Name = "Régua, Analista de Rendimento", .Subtype = "amplificador",
        .Corp = Corp::Orfico, .Role = HeroRole::Support, .DmgType = DamageType::Energy,
        .Hp = 620, .Dmg = 26, .AtkPeriod = 30, .rangeTenths = 44, .speedTenths = 30,
        .Armor = 20, .Mr = 22, .Carga = 400,
    }, {
        Cast(Ally, {.name = "Rendimento Máximo", .cooldown = 1140, .range = 50, .cost = 120,
             .intent = Iniciar},
             {Effect::Atributo(StatKind::Damage, 70, 300),
              Effect::Atributo(StatKind::AttackSpeed, 12, 300),
              Effect::Atributo(StatKind::CritChance, 15, 300), Effect::Acelerar(35, 300)}),
        Cast(Ally, {.name = "Ajuste Fino", .cooldown = 300, .range = 50, .cost = 55,
             .intent = Proteger},
             {Effect::Escudo(95, 180), Effect::Acelerar(25, 90)}),
        ControleSimples(CrowdControl::Blind,
                        {.name = "Desvio de Mira", .cooldown = 390, .range = 45, .cost = 55,
                         .power = 15, .duration = 75}),
    });
}
// clang-format on

}  // namespace

// Five heroes are listed, with Sutura first and so the default. A new support needs both its
// function above and an entry here.
std::vector<HeroDef> SupportHeroes() {
    return {Sutura(), Baluarte(), Quarentena(), Cunha(), Regua()};
}

}  // namespace kvr::content
