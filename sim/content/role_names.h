// The roles' names as team text, profiles, replays and the catalogue write them.
#pragma once

#include <string_view>

#include "sim/engine/enums.h"

namespace kvr {

// "Top", "Mid", "Bot", "Support" or "Jungle"; "None" for anything else.
constexpr std::string_view ToString(HeroRole role) {
    switch (role) {
        case HeroRole::Top: return "Top";
        case HeroRole::Mid: return "Mid";
        case HeroRole::Bot: return "Bot";
        case HeroRole::Support: return "Support";
        case HeroRole::Jungle: return "Jungle";
        default: return "None";
    }
}

}  // namespace kvr
