// The names under which replays and reports carry unit types and outcomes.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "sim/engine/enums.h"

namespace kvr {

// A name's index is the value of its UnitType, so both lists must keep the same order.
inline constexpr std::array<std::string_view, 9> UnitTypeNames = {
    "Minion", "Tower", "Inhibitor", "Nexus", "Dragon", "Demon", "Hero", "JungleCamp", "Buff"};

// A value beyond the table makes at() throw std::out_of_range.
constexpr std::string_view ToString(UnitType type) {
    return UnitTypeNames.at(static_cast<std::size_t>(type));
}

// The match is exact and case-sensitive: "Hero" is found at index 6, while "hero" or an empty name
// gives nullopt.
constexpr std::optional<UnitType> ParseUnitType(std::string_view name) {
    for (std::size_t i = 0; i < UnitTypeNames.size(); ++i) {
        if (UnitTypeNames[i] == name) return static_cast<UnitType>(i);
    }
    return std::nullopt;
}

constexpr std::string_view ToString(MatchOutcome outcome) {
    if (outcome == MatchOutcome::Ongoing) return "Ongoing";
    return outcome == MatchOutcome::Team1Wins ? "Team1Wins" : "Team2Wins";
}

}  // namespace kvr
