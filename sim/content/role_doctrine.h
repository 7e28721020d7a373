// The standing orders that a player can give one operator: three for each role.
#pragma once

#include <span>
#include <string_view>

#include "sim/content/hero_intent.h"
#include "sim/engine/enums.h"

namespace kvr {

struct RoleDoctrine {
    std::string_view Id;
    HeroRole Role = HeroRole::None;
    std::string_view Name;
    std::string_view Description;

    int PressureBias = 0;
    int HuntBias = 0;
    int TeamBias = 0;
    int ObjectiveBias = 0;
    int EconomyBias = 0;
    int SafetyBias = 0;
    int RetreatHpDelta = 0;  // added to the health percentage at which the hero goes home

    bool CanGank = false;
    bool CanRoam = false;
    bool CanSoloObjective = false;
    bool RequiresAllyToFight = false;  // read for Bot heroes only

    // What the doctrine adds to the score of an intent.
    int Bias(HeroIntent intent) const;
};

// Ids are compared exactly; whoever reads them from outside text trims them first.
class RoleDoctrines {
public:
    static std::span<const RoleDoctrine> All();
    static std::span<const RoleDoctrine> For(HeroRole role);

    // The role's default. Throws for anything but the five real roles.
    static const RoleDoctrine& Padrao(HeroRole role);

    static const RoleDoctrine* Find(std::string_view id);
    static const RoleDoctrine* Find(HeroRole role, std::string_view id);

    // The default for an empty id. Throws for an id that the role does not have.
    static const RoleDoctrine& Resolve(HeroRole role, std::string_view id);
};

}  // namespace kvr
