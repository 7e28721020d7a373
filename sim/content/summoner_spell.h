// Summoner spells ("protocols" in the menus): a fourth ability with a long cooldown.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "sim/engine/ability.h"
#include "sim/engine/enums.h"

namespace kvr {

// Every call builds a new ability, so that no two heroes share a cooldown.
class SummonerSpell {
public:
    static Ability Golpear();
    static Ability Piscar();
    static Ability Ignicao();
    static Ability Purificar();

    static std::vector<Ability> Todos();
    static Ability ParaPapel(HeroRole role);

    // Names are compared exactly.
    static std::optional<Ability> Find(std::string_view name);
};

}  // namespace kvr
