// The vocabulary in which kits and spells are written: a row of numbers becomes an Ability.
#pragma once

#include <string_view>
#include <vector>

#include "sim/engine/ability.h"

namespace kvr::content {

// Times are in ticks, distances in tenths of a map unit.
struct AbilityRow {
    std::string_view name;
    int cooldown = 0;
    int range = 0;
    int radius = 0;
    int cost = 0;
    int power = 0;     // of the builder's damage or shield
    int duration = 0;  // of the builder's control, shield, taunt or zone
    int speed = 0;     // of a missile, a second
    int minTargets = 1;
    int charges = 1;
    AbilityIntent intent = AbilityIntent::Nenhuma;  // Nenhuma deduces it from the effects
};

// Any shape with any effects, for what the common patterns below do not cover.
Ability Cast(TargetShape shape, const AbilityRow& row, std::vector<Effect> effects);

Ability Tiro(const AbilityRow& row);
Ability Area(const AbilityRow& row);
Ability AreaAtordoante(const AbilityRow& row);
Ability Investida(const AbilityRow& row);
Ability Execucao(const AbilityRow& row);
Ability ControleSimples(CrowdControl cc, const AbilityRow& row);
Ability EscudoAliado(const AbilityRow& row);
Ability ProvocarArea(const AbilityRow& row);
Ability TiroEmLinha(const AbilityRow& row);
Ability MissilDeMapa(AbilityRow row);  // reaches across the map, whatever the row's range
Ability ChaoNegado(DamageType tipo, const AbilityRow& row);

}  // namespace kvr::content
