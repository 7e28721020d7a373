// The orders that a player can give the whole squad.
#pragma once

#include <span>
#include <string_view>

#include "sim/content/hero_intent.h"
#include "sim/engine/enums.h"

namespace kvr {

struct TeamDoctrine {
    struct IntentBias {
        HeroIntent intent;
        int bias;
    };

    std::string_view Id;
    std::string_view Name;
    std::string_view Description;
    int GroupRadiusDelta = 0;  // map units added to the radius of "gathered at the objective"
    bool PrioritizeAlliedCarry = false;
    bool PrioritizeEnemyCarry = false;
    std::span<const IntentBias> biases = {};

    // What the doctrine adds to the score of an intent.
    int Bias(HeroIntent intent) const;

    // Ranks among endangered allies and among gank prey: the higher goes first.
    int AllyTargetPriority(HeroRole role) const;
    int EnemyTargetPriority(HeroRole role) const;
};

class TeamDoctrines {
public:
    static const TeamDoctrine AutonomiaOperacional;  // the default; changes nothing
    static const TeamDoctrine ConvergenciaTatica;
    static const TeamDoctrine PressaoFracionada;
    static const TeamDoctrine CustodiaDoAtivo;
    static const TeamDoctrine CorteDeComando;

    static std::span<const TeamDoctrine* const> All();

    // Ids are compared exactly.
    static const TeamDoctrine* Find(std::string_view id);

    // The default for an id that names nothing.
    static const TeamDoctrine& Resolve(std::string_view id);
};

}  // namespace kvr
