// The six weights through which a player tunes how a hero behaves.
#pragma once

#include "sim/engine/enums.h"

namespace kvr {

// Weights run from 0 to 100, 50 being neutral; whoever reads them from outside checks that.
struct HeroPersonality {
    int Aggression = 50;
    int Farming = 50;
    int Killing = 50;
    int Teamplay = 50;
    int Objectives = 50;
    int Caution = 50;

    bool operator==(const HeroPersonality&) const = default;

    static constexpr HeroPersonality Default(HeroRole role) {
        // clang-format off
        switch (role) {
            //                              Agg Farm Kill Team Obj Caution
            case HeroRole::Top:     return {45, 70,  35,  30,  40, 55};
            case HeroRole::Mid:     return {55, 55,  60,  45,  55, 45};
            case HeroRole::Bot:     return {40, 75,  55,  35,  45, 55};
            case HeroRole::Support: return {35, 20,  30,  85,  55, 60};
            case HeroRole::Jungle:  return {60, 50,  60,  50,  65, 45};
            default:                return {};
        }
        // clang-format on
    }
};

}  // namespace kvr
