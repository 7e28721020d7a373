// Small add-ons to one operator's behaviour: each trades one habit for another.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sim/content/hero_intent.h"

namespace kvr {

struct TacticalModule {
    std::string_view Id;
    std::string_view Name;
    std::string_view Description;

    int FightBias = 0;
    int PushBias = 0;
    int GankBias = 0;
    int AmbushBias = 0;
    int RoamBias = 0;
    int EscortBias = 0;
    int SaveBias = 0;
    int ObjectiveBias = 0;
    int EconomyBias = 0;
    int SafetyBias = 0;

    int RetreatHpDelta = 0;   // added to the health percentage at which the hero goes home
    int GankRadiusDelta = 0;  // map units added to the gank radius
    int ShopGoldDelta = 0;    // added to the gold at which the hero goes shopping

    // What the module adds to the score of an intent.
    int Bias(HeroIntent intent) const;
};

class TacticalModuleCatalog {
public:
    static constexpr std::size_t MaxPerOperator = 2;

    static std::span<const TacticalModule> All();

    // Ids are compared exactly.
    static const TacticalModule* Find(std::string_view id);

    // An operator's modules, in the order given. Throws for too many, repeated or unknown ids.
    static std::vector<const TacticalModule*> Resolve(std::span<const std::string> ids);
};

}  // namespace kvr
