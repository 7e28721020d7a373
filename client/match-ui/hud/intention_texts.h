// What a hero is trying to do, and to whom, in the player's words.
#pragma once

#include <string>
#include <string_view>

#include "sim/content/hero_intent.h"

namespace kvr {

// A raw label is a HeroIntent's name or its number.
class IntencaoUI {
public:
    static std::string Nome(HeroIntent intent);
    static std::string Nome(std::string_view raw);
    static std::string Explicacao(std::string_view raw);

    // `tipo` is the name of a UnitType.
    static std::string NomeAlvo(std::string_view tipo, std::string_view nome);
};

}  // namespace kvr
