/*
 * Turns rows of plain numbers into abilities. Each builder fixes a target shape and a list of
 * effects, takes power and duration from the row, and passes the rest to Cast, which converts
 * distances from tenths and makes the Ability.
 */
#include "sim/content/heroes/ability_builders.h"

#include <string>
#include <utility>

namespace kvr::content {
namespace {

using enum TargetShape;

// In tenths like any row's range, so 99.9 map units.
constexpr int MapWideRange = 999;
constexpr int ExecutePctOfMissingHp = 30;

Fix R(int tenths) {
    return Fix::Ratio(tenths, 10);
}

}  // namespace

// Ignores the row's power and duration: callers must put them into the effects themselves. Times
// pass unchanged, while a range of 55 becomes 5.5.
Ability Cast(TargetShape shape, const AbilityRow& row, std::vector<Effect> effects) {
    return Ability({.name = std::string(row.name),
                    .shape = shape,
                    .cooldown = row.cooldown,
                    .range = R(row.range),
                    .effects = std::move(effects),
                    .radius = R(row.radius),
                    .custoDeCarga = row.cost,
                    .minTargets = row.minTargets,
                    .projectileSpeed = R(row.speed),
                    .maxCharges = row.charges,
                    .intent = row.intent});
}

Ability Tiro(const AbilityRow& row) {
    return Cast(Enemy, row, {Effect::Dano(row.power)});
}

Ability Area(const AbilityRow& row) {
    return Cast(AreaAtEnemy, row, {Effect::Dano(row.power)});
}

Ability AreaAtordoante(const AbilityRow& row) {
    return Cast(AreaAtEnemy, row,
                {Effect::Controle(CrowdControl::Stun, row.duration), Effect::Dano(row.power)});
}

Ability Investida(const AbilityRow& row) {
    return Cast(Enemy, row, {Effect::Avanco(), Effect::Dano(row.power)});
}

Ability Execucao(const AbilityRow& row) {
    return Cast(Enemy, row, {Effect::Dano(row.power), Effect::Execucao(ExecutePctOfMissingHp)});
}

// Targets enemy heroes only, unlike the builders that use Enemy.
Ability ControleSimples(CrowdControl cc, const AbilityRow& row) {
    return Cast(EnemyHero, row, {Effect::Controle(cc, row.duration), Effect::Dano(row.power)});
}

Ability EscudoAliado(const AbilityRow& row) {
    return Cast(Ally, row, {Effect::Escudo(row.power, row.duration)});
}

Ability ProvocarArea(const AbilityRow& row) {
    return Cast(SelfArea, row, {Effect::Provocar(row.duration)});
}

Ability TiroEmLinha(const AbilityRow& row) {
    return Cast(LineSkillshot, row, {Effect::Dano(row.power)});
}

// Takes the row by value because it overwrites the range.
Ability MissilDeMapa(AbilityRow row) {
    row.range = MapWideRange;
    return Cast(GlobalMissile, row, {Effect::Dano(row.power)});
}

// Deals no damage of its own, only through the zone. The radius serves twice: converted for the
// ability, and still in tenths for the zone.
Ability ChaoNegado(DamageType tipo, const AbilityRow& row) {
    return Cast(AreaAtEnemy, row,
                {Effect::MarcarChao(row.power, /*atraso=*/0, row.radius, tipo, row.duration)});
}

}  // namespace kvr::content
