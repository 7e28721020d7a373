// The enumerations that the whole engine shares. Replays store their values.
#pragma once

namespace kvr {

enum class TeamSide { Team1, Team2, Neutral };
enum class MatchOutcome { Ongoing, Team1Wins, Team2Wins };
enum class UnitType { Minion, Tower, Inhibitor, Nexus, Dragon, Demon, Hero, JungleCamp, Buff };
enum class HeroRole { None, Top, Mid, Bot, Support, Jungle };
enum class MinionKind { Melee, Caster, Cannon, Super };
enum class DamageType { Kinetic, Energy, True };
enum class CrowdControl { Stun, Slow, Root, Silence, Blind };

// What killing a neutral unit grants, as the unit shows it and as its camp site stores it.
enum class NeutralReward { None, Farm, BlueBuff, RedBuff, Dragon, Demon };
enum class RewardKind { Farm, BlueBuff, RedBuff, DragonObj, DemonObj };

inline constexpr TeamSide PlayingSides[] = {TeamSide::Team1, TeamSide::Team2};

// For arrays that hold something of each playing side.
constexpr int SideIndex(TeamSide side) {
    return side == TeamSide::Team1 ? 0 : 1;
}

constexpr TeamSide Opponent(TeamSide side) {
    return side == TeamSide::Team1 ? TeamSide::Team2 : TeamSide::Team1;
}

constexpr bool IsStructure(UnitType type) {
    return type == UnitType::Tower || type == UnitType::Inhibitor || type == UnitType::Nexus;
}

constexpr bool IsObjective(UnitType type) {
    return type == UnitType::Dragon || type == UnitType::Demon;
}

constexpr bool IsCampOrObjective(UnitType type) {
    return IsObjective(type) || type == UnitType::JungleCamp || type == UnitType::Buff;
}

}  // namespace kvr
