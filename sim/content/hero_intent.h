// What a hero is trying to do, as its decision AI last chose.
#pragma once

#include <optional>
#include <string_view>

namespace kvr {

enum class HeroIntent {
    Idle,
    Retreat,
    DefendNexus,
    SaveAlly,
    DefendTower,
    Objective,
    TakeBuff,
    Ambush,
    Gank,
    Kite,
    Dodge,
    Shop,
    Fight,
    Roam,
    EscortCarry,
    JungleFarm,
    PushLane,
};

inline constexpr int HeroIntentCount = static_cast<int>(HeroIntent::PushLane) + 1;

// The enumerator's name, which is also the label of a replay's intent events.
std::string_view ToString(HeroIntent intent);
std::optional<HeroIntent> ParseHeroIntent(std::string_view name);

}  // namespace kvr
