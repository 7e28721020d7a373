/*
 * Builds each spell from a fixed recipe of target, numbers and effects, picks a default for a
 * role, and looks spells up by name.
 */
#include "sim/content/summoner_spell.h"

#include <utility>

#include "sim/content/heroes/ability_builders.h"

namespace kvr {

using content::Cast;

Ability SummonerSpell::Golpear() {
    return Cast(TargetShape::Monster, {.name = "Golpear", .cooldown = 2100, .range = 45},
                {Effect::Dano(420, DamageType::True)});
}

Ability SummonerSpell::Piscar() {
    return Cast(TargetShape::Enemy, {.name = "Piscar", .cooldown = 2700, .range = 60},
                {Effect::Avanco()});
}

Ability SummonerSpell::Ignicao() {
    return Cast(TargetShape::EnemyHero, {.name = "Ignição", .cooldown = 1800, .range = 35},
                {Effect::Continuo(16, 150, 30, DamageType::True), Effect::CortaCura(50, 150)});
}

Ability SummonerSpell::Purificar() {
    return Cast(TargetShape::Self, {.name = "Purificar", .cooldown = 2400, .range = 1},
                {Effect::Purificar()});
}

std::vector<Ability> SummonerSpell::Todos() {
    return {Golpear(), Piscar(), Ignicao(), Purificar()};
}

Ability SummonerSpell::ParaPapel(HeroRole role) {
    switch (role) {
        case HeroRole::Top: return Ignicao();
        case HeroRole::Support: return Purificar();
        case HeroRole::Jungle: return Golpear();
        // Mid and Bot, and also None, get Piscar.
        default: return Piscar();
    }
}

std::optional<Ability> SummonerSpell::Find(std::string_view name) {
    for (Ability& spell : Todos()) {
        // The vector is a temporary that belongs to this loop alone, so moving the spell out
        // leaves no other holder with an emptied one. Names must match to the accent, as in
        // "Ignição".
        if (spell.Name == name) return std::move(spell);
    }
    return std::nullopt;
}

}  // namespace kvr
