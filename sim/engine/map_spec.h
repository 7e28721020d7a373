// The geometric facts of the map a match is played on: bases, fountains, pits, grid parameters.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "sim/engine/enums.h"
#include "sim/engine/sim_vec2.h"

namespace kvr {

struct MapDefinition;

// The reflection across the diagonal x + y = size, which carries one base onto the other.
constexpr SimVec2 MirrorAcross(Fix size, SimVec2 p) {
    return {size - p.Y, size - p.X};
}

struct MapSpec {
    MapSpec(std::string id, int navigationVersion, int navigationCellSize, Fix navigationClearance,
            Fix size, int baseInset, SimVec2 baronPit, SimVec2 dragonPit);

    static MapSpec FromDefinition(const MapDefinition& def, SimVec2 objetivoA, SimVec2 objetivoB);

    SimVec2 Base(TeamSide side) const { return side == TeamSide::Team1 ? Team1Base : Team2Base; }
    SimVec2 Fountain(TeamSide side) const {
        return side == TeamSide::Team1 ? Team1Fountain : Team2Fountain;
    }
    Fix FountainRadius() const { return Fix::FromInt(SeparateFountains ? 6 : 9); }

    // Structures and objectives are solid discs on maps with separate fountains; otherwise zero.
    Fix Footprint(UnitType type) const {
        return SeparateFountains ? Footprints[static_cast<std::size_t>(type)] : Fix::Zero;
    }

    // Slots 0 to 4 are Top, Mid, Bot, Support and Jungle.
    SimVec2 HeroSpawn(TeamSide side, int slot) const;

    std::string Id;
    int NavigationVersion;
    int NavigationCellSize;
    Fix NavigationClearance;
    Fix Size;
    SimVec2 Team1Base;
    SimVec2 Team2Base;
    SimVec2 Team1Fountain;
    SimVec2 Team2Fountain;
    // The fountains stand apart from the bases and defend themselves, and structures are solid.
    bool SeparateFountains = false;
    SimVec2 BaronPit;
    SimVec2 DragonPit;

private:
    static constexpr auto Footprints = [] {
        std::array<Fix, static_cast<std::size_t>(UnitType::Buff) + 1> byType{};
        byType[static_cast<std::size_t>(UnitType::Tower)] = Fix::Ratio(18, 10);
        byType[static_cast<std::size_t>(UnitType::Inhibitor)] = Fix::One;
        byType[static_cast<std::size_t>(UnitType::Nexus)] = Fix::FromInt(3);
        byType[static_cast<std::size_t>(UnitType::Dragon)] = Fix::Ratio(6, 10);
        byType[static_cast<std::size_t>(UnitType::Demon)] = Fix::Ratio(6, 10);
        return byType;
    }();
};

}  // namespace kvr
