/*
 * Converts hero intents to their names and back through one table indexed by the enumerator's
 * value.
 */
#include "sim/content/hero_intent.h"

#include <algorithm>
#include <array>

namespace kvr {
namespace {

// Must follow the enum's order: a name left out still compiles, shifts the later ones and leaves
// an empty view at the end.
constexpr std::array<std::string_view, HeroIntentCount> IntentNames{
    "Idle",     "Retreat", "DefendNexus", "SaveAlly",   "DefendTower", "Objective",
    "TakeBuff", "Ambush",  "Gank",        "Kite",       "Dodge",       "Shop",
    "Fight",    "Roam",    "EscortCarry", "JungleFarm", "PushLane"};

}  // namespace

std::string_view ToString(HeroIntent intent) {
    const auto index = static_cast<std::size_t>(intent);
    return index < IntentNames.size() ? IntentNames[index] : "";
}

std::optional<HeroIntent> ParseHeroIntent(std::string_view name) {
    const auto found = std::ranges::find(IntentNames, name);
    if (found == IntentNames.end()) return std::nullopt;
    return static_cast<HeroIntent>(found - IntentNames.begin());
}

}  // namespace kvr
